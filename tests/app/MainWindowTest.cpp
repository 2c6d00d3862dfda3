// The main window's body: its one instance, its controls at their design
// places and anchors, the status line and the menu items reached by name.
#include "app/App.h"
#include "common/Pref.h"
#include "room/ChatEnvironment.h"
#include "room/KeyHolder.h"
#include "room/Main.h"
#include "room/TheRoom.h"
#include "services/audiodeclares.h"
#include "ui/ThemedBevelButton.h"
#include "ui/menus/MenuDispatch.h"
#include "ui/menus/MenuItem.h"
#include "ui/tabbar/CustomTabPanelTabs.h"
#include "ui/toolbar/MainToolbar.h"

#include <QLabel>
#include <QLineEdit>
#include <QScrollBar>

#include <gtest/gtest.h>

namespace {

constexpr QSize kDesign(512, 494);

// The content area at a size, with the anchors applied at once.
QWidget* contentAt(QSize size) {
  Main* main = Main::instance();
  main->show();
  QWidget* content = main->centralWidget();
  content->resize(size);
  return content;
}

struct Place {
  const char* name;
  QRect design;
  QRect wider;   // content 100 px wider
  QRect taller;  // content 100 px taller
};

class ControlPlaceTest : public ::testing::TestWithParam<Place> {};

TEST_P(ControlPlaceTest, DesignPlaceAndAnchors) {
  const Place& p = GetParam();
  QWidget* content = contentAt(kDesign);
  const auto* control = content->findChild<QWidget*>(QLatin1String(p.name));
  ASSERT_NE(control, nullptr) << p.name;
  EXPECT_EQ(control->geometry(), p.design) << p.name;
  contentAt(kDesign + QSize(100, 0));
  EXPECT_EQ(control->geometry(), p.wider) << p.name;
  contentAt(kDesign + QSize(0, 100));
  EXPECT_EQ(control->geometry(), p.taller) << p.name;
  contentAt(kDesign);
  EXPECT_EQ(control->geometry(), p.design) << p.name;
}

INSTANTIATE_TEST_SUITE_P(
    Main, ControlPlaceTest,
    ::testing::Values(Place{"MainToolbar1", {0, 0, 512, 42}, {0, 0, 612, 42}, {0, 0, 512, 42}},
                      Place{"CustomTabPanelTabs1", {0, 42, 512, 20}, {0, 42, 612, 20}, {0, 42, 512, 20}},
                      Place{"ChatEnvironment1", {0, 62, 512, 376}, {0, 62, 512, 376}, {0, 62, 512, 376}},
                      Place{"vBar", {524, 62, 16, 376}, {624, 62, 16, 376}, {524, 62, 16, 476}},
                      Place{"hBar", {0, 521, 512, 16}, {0, 521, 612, 16}, {0, 521, 512, 16}},
                      Place{"population", {10, 440, 106, 24}, {10, 440, 106, 24}, {10, 440, 106, 24}},
                      Place{"StaticText2", {116, 440, 280, 24}, {116, 440, 380, 24}, {116, 440, 280, 24}},
                      Place{"btnMultiWhisper", {400, 442, 75, 20}, {400, 442, 75, 20}, {400, 442, 75, 20}},
                      Place{"TextField2", {10, 464, 492, 24}, {10, 464, 592, 24}, {10, 464, 492, 24}},
                      Place{"btnTranslate", {450, 464, 26, 24}, {450, 464, 26, 24}, {450, 464, 26, 24}},
                      Place{"btnEmojiPicker", {478, 464, 26, 24}, {478, 464, 26, 24}, {478, 464, 26, 24}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(MainWindow, OneInstanceWhoseCurrentRoomIsOneOfItsRooms) {
  Main* main = Main::instance();
  EXPECT_EQ(Main::instance(), main);
  EXPECT_EQ(Main::existing(), main);
  ASSERT_FALSE(main->roomarray.empty());
  ASSERT_TRUE(main->currentroom);
  EXPECT_NE(std::find(main->roomarray.begin(), main->roomarray.end(), main->currentroom), main->roomarray.end());
  EXPECT_EQ(main->BaselineFieldHeight(), 24);
  EXPECT_TRUE(main->ShowScriptErrors);
}

TEST(MainWindow, SettingsAndControlsAsBuilt) {
  Main* main = Main::instance();
  EXPECT_EQ(main->minimumSize(), QSize(150, 200));
  EXPECT_EQ(main->maximumSize(), QSize(32000, 32000));
  EXPECT_TRUE(main->vBar->isHidden());
  EXPECT_TRUE(main->hBar->isHidden());
  EXPECT_EQ(main->vBar->maximum(), 100);
  EXPECT_EQ(main->vBar->singleStep(), 10);
  EXPECT_EQ(main->vBar->pageStep(), 20);
  EXPECT_EQ(main->btnMultiWhisper->Caption(), QStringLiteral("Group PM"));
  EXPECT_FALSE(main->btnMultiWhisper->isEnabled());
  EXPECT_EQ(main->btnMultiWhisper->ButtonType, 1);
  EXPECT_EQ(main->btnTranslate->toolTip(), QStringLiteral("Translate outgoing message"));
  EXPECT_TRUE(main->btnEmojiPicker->toolTip().isEmpty());
  EXPECT_EQ(main->keyholding->interval(), KeyHolder::kPeriodMs);
  EXPECT_TRUE(main->keyholding->isActive());
  EXPECT_EQ(main->MainToolbar1->iconSize, 32);
  // The window's design title, while the room has no server name.
  main->currentroom->servername.clear();
  main->currentroom->zoom = 1.0f;
  main->updatetitle();
  EXPECT_EQ(main->windowTitle(), QStringLiteral("Quillhaven v5"));
}

TEST(MainWindow, OnlyTheChatInputTakesFocus) {
  Main* main = Main::instance();
  const QList<QWidget*> controls{
      main->CustomTabPanelTabs1, main->MainToolbar1, main->ChatEnvironment1, main->vBar,           main->hBar,
      main->population,          main->StaticText2,  main->btnMultiWhisper,  main->btnEmojiPicker, main->btnTranslate};
  for (const QWidget* control : controls)
    EXPECT_EQ(control->focusPolicy(), Qt::NoFocus) << control->objectName().toStdString();
  EXPECT_TRUE(main->TextField2->focusPolicy() & Qt::TabFocus);
  EXPECT_TRUE(main->TextField2->text().isEmpty());
}

TEST(MainWindow, StatusMsgDoublesAmpersandsAndShowsOne) {
  Main* main = Main::instance();
  const struct {
    QString text;
    QString stored;
  } cases[] = {{QStringLiteral("Tom & Jerry"), QStringLiteral("Tom && Jerry")},
               {QStringLiteral("a && b"), QStringLiteral("a &&&& b")},
               {QStringLiteral("plain"), QStringLiteral("plain")}};
  for (const auto& c : cases) {
    main->setStatusMsg(c.text);
    EXPECT_EQ(main->StatusMsg(), c.text);
    EXPECT_EQ(main->StaticText2->text(), c.stored);
    EXPECT_EQ(main->StaticText2->toolTip(), c.text.toHtmlEscaped());
  }
  // Set directly, a doubled one reads back as one.
  main->StaticText2->setText(QStringLiteral("x && y"));
  EXPECT_EQ(main->StatusMsg(), QStringLiteral("x & y"));

  // Shown: the same pixels as a label that shows "Tom & Jerry" as it is.
  main->setStatusMsg(QStringLiteral("Tom & Jerry"));
  QLabel reference(main->StaticText2->parentWidget());
  reference.setTextFormat(Qt::PlainText);
  reference.setFont(main->StaticText2->font());
  reference.setPalette(main->StaticText2->palette());
  reference.setAlignment(main->StaticText2->alignment());
  reference.setGeometry(main->StaticText2->geometry());
  reference.setText(QStringLiteral("Tom & Jerry"));
  EXPECT_EQ(main->StaticText2->grab().toImage(), reference.grab().toImage());
  reference.setText(QStringLiteral("Tom && Jerry"));
  EXPECT_NE(main->StaticText2->grab().toImage(), reference.grab().toImage());
}

TEST(MainWindow, MenuItemsByNameAndIndex) {
  Main* main = Main::instance();
  ASSERT_NE(main->Soundvolume(0), nullptr);
  EXPECT_EQ(main->Soundvolume(0)->Text(), QStringLiteral("Off"));
  ASSERT_NE(main->Soundvolume(10), nullptr);
  EXPECT_EQ(main->Soundvolume(10)->Text(), QStringLiteral("10"));
  EXPECT_EQ(main->Soundvolume(11), nullptr);
  // Two levels down, found directly.
  ASSERT_NE(main->FileAROff(), nullptr);
  ASSERT_NE(main->FileAROff()->Parent(), nullptr);
  EXPECT_EQ(main->FileAROff()->Parent()->Name(), QStringLiteral("FileAutoReconnect"));
  EXPECT_EQ(main->FileQuit()->ItemKind(), MenuItem::Kind::Quit);

  App::opmenuclose();
  EXPECT_EQ(main->oper(), nullptr);
  EXPECT_EQ(main->OperatorDoorInfo(), nullptr);
  App::opmenuopen();
  EXPECT_NE(main->oper(), nullptr);
  EXPECT_NE(main->OperatorNewRoom(), nullptr);
  App::opmenuclose();
}

TEST(MainWindow, ChosenItemsReachTheWindowsActions) {
  Main* main = Main::instance();
  App::AddMenuHandlers();
  Pref::autoReconnectTries = 0;
  MenuDispatch::Choose(*main->FileARTries5(), main);
  EXPECT_EQ(Pref::autoReconnectTries, 5);
  MenuDispatch::Choose(*main->Soundvolume(7), main);
  EXPECT_EQ(audiodeclares::currentVolume(), 7);
  EXPECT_EQ(Pref::soundVolumeLevel, 7);
  // Mute remembers the level and brings it back.
  MenuDispatch::Choose(*main->OptionsMuteSounds(), main);
  EXPECT_EQ(audiodeclares::currentVolume(), 0);
  MenuDispatch::Choose(*main->OptionsMuteSounds(), main);
  EXPECT_EQ(audiodeclares::currentVolume(), 7);

  // The window binds none of the application's items, and neither binds
  // the edit items.
  const MenuBindings& window = MenuDispatch::Bindings(main);
  const MenuBindings& app = MenuDispatch::Bindings(nullptr);
  for (const char* name : {"FileQuit", "FileNewConnection", "EditCopy"})
    EXPECT_EQ(window.Find(QLatin1String(name)), nullptr) << name;
  EXPECT_NE(app.Find(QStringLiteral("filequit")), nullptr);
  EXPECT_EQ(app.Find(QStringLiteral("EditCopy")), nullptr);
  EXPECT_EQ(app.Find(QStringLiteral("FileARTries5")), nullptr);
}

TEST(MainWindow, NewTabsAreUntitledAndTheLastOneStays) {
  Main* main = Main::instance();
  main->ROOMappend(false);
  const std::size_t rooms = main->roomarray.size();
  ASSERT_GE(rooms, 2u);
  EXPECT_EQ(main->currentroom, main->roomarray.back());
  EXPECT_EQ(main->CustomTabPanelTabs1->value(), qint64(rooms) - 1);
  main->FileCloseTab_Action();
  EXPECT_EQ(main->roomarray.size(), rooms - 1);
  EXPECT_EQ(main->currentroom, main->roomarray.back());
  while (main->roomarray.size() > 1) main->FileCloseTab_Action();
  main->FileCloseTab_Action();
  EXPECT_EQ(main->roomarray.size(), 1u);
  EXPECT_EQ(main->currentroom, main->roomarray.front());
}

}  // namespace
