// Menu bars shown in windows, offscreen: ticks follow the settings, choosing
// runs the window's or the application's binding, enabling is brought up to
// date before a menu opens and before a shortcut fires, and shortcuts stay in
// their own window.
#include "common/Pref.h"
#include "tests/support/EventLoopWait.h"
#include "ui/menus/AuthorMenu.h"
#include "ui/menus/CyborgMenu.h"
#include "ui/menus/Menu.h"
#include "ui/menus/MenuBarView.h"
#include "ui/menus/MenuDispatch.h"
#include "ui/menus/PropEditorMenu.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QTest>

#include <gtest/gtest.h>

namespace {

// A window with one text field that has the focus.
struct TestWindow {
  QMainWindow window;
  QLineEdit* field = new QLineEdit(&window);

  TestWindow() { window.setCentralWidget(field); }

  // Shows it and makes it the active window with the field focused.
  bool activate() {
    window.show();
    QApplication::setActiveWindow(&window);
    field->setFocus();
    return QTest::qWaitForWindowActive(&window) && EventLoopWait::until([this] { return field->hasFocus(); });
  }
};

// Presses a key as the user would, through the shortcut handling. Qt's test
// presses leave the modifiers of the last press recorded as held; a bare
// Shift press records none again, so later tests see no held keys.
void pressKey(QWidget* widget, Qt::Key key, Qt::KeyboardModifiers modifiers) {
  QTest::keyClick(widget, key, modifiers);
  QTest::keyClick(widget, Qt::Key_Shift);
}

class MenuBarViewTest : public ::testing::Test {
 protected:
  void SetUp() override { Pref::resetToInitialValues(); }
  void TearDown() override {
    Pref::resetToInitialValues();
    MenuDispatch::Bindings(nullptr) = MenuBindings();
    MenuDispatch::SetEnableStep(nullptr, {});
  }

  static QAction* actionOf(MenuBarView* view, const QString& name) {
    return view->ActionOf(view->Bar()->FindItem(name));
  }
  // Opens the menu as the user would and closes it again.
  static void open(QMenu* menu) {
    menu->popup(QPoint(0, 0));
    menu->hide();
  }
};

TEST_F(MenuBarViewTest, TicksShowTheSettingsAndChoosingWritesThem) {
  Pref::showNames = true;  // set before any menu exists, as loading the settings does
  Pref::soundVolumeLevel = 4;
  Menu bar;
  TestWindow main;
  MenuBarView* view = MenuBarView::Install(&main.window, &bar);
  ASSERT_NE(view, nullptr);
  QAction* showNames = actionOf(view, QStringLiteral("ViewShowNames"));
  EXPECT_TRUE(showNames->isChecked());
  EXPECT_TRUE(view->ActionOf(bar.FindItem(QStringLiteral("Soundvolume"), 4))->isChecked());

  // A change made elsewhere shows when the menu opens.
  Pref::showNames = false;
  open(view->MenuOf(&bar.ItemAt(u"UntitledMenu10")));
  EXPECT_FALSE(showNames->isChecked());

  showNames->trigger();
  EXPECT_TRUE(Pref::showNames);
  EXPECT_TRUE(showNames->isChecked());
  view->ActionOf(bar.FindItem(QStringLiteral("Soundvolume"), 9))->trigger();
  EXPECT_EQ(Pref::soundVolumeLevel, 9);
  EXPECT_FALSE(view->ActionOf(bar.FindItem(QStringLiteral("Soundvolume"), 4))->isChecked());
}

TEST_F(MenuBarViewTest, ChoosingRunsTheWindowsBindingElseTheApplications) {
  Menu bar;
  TestWindow main;
  MenuBarView* view = MenuBarView::Install(&main.window, &bar);
  QStringList ran;
  const auto record = [&ran](const char* what) {
    return [&ran, what](MenuItem&) {
      ran << QLatin1String(what);
      return false;  // the answer is not used
    };
  };
  MenuDispatch::Bindings(nullptr).Bind(QStringLiteral("FileRevealPropFile"), record("app:reveal"));
  MenuDispatch::Bindings(nullptr).Bind(QStringLiteral("optionsforth"), record("app:forth"));
  MenuDispatch::Bindings(nullptr).Bind(QStringLiteral("HistoryHome"), record("app:home"));
  MenuDispatch::Bindings(&main.window).Bind(QStringLiteral("historyhome"), record("window:home"));
  MenuDispatch::SetEnableStep(nullptr, [&bar] { bar.FindItem(QStringLiteral("OptionsForth"))->SetEnabled(true); });
  view->Refresh();
  for (const char* name : {"FileRevealpropfile", "OptionsForth", "HistoryHome"})
    actionOf(view, QLatin1String(name))->trigger();
  EXPECT_EQ(ran, (QStringList{"app:reveal", "app:forth", "window:home"}));
}

TEST_F(MenuBarViewTest, EnablingFollowsBindingsAndSteps) {
  Menu bar;
  TestWindow main;
  MenuBarView* view = MenuBarView::Install(&main.window, &bar);
  MenuDispatch::Bindings(nullptr).Bind(QStringLiteral("FileNewConnection"), [](MenuItem&) { return true; });
  MenuDispatch::Bindings(&main.window).Bind(QStringLiteral("FileReconnect"), [](MenuItem&) { return true; });
  bool connected = false;
  MenuDispatch::SetEnableStep(&main.window,
                              [&] { bar.FindItem(QStringLiteral("FileReconnect"))->SetEnabled(connected); });
  view->Refresh();
  struct Case {
    const char* name;
    bool enabled;
  };
  // Bound with AutoEnable on; unbound; bound with AutoEnable off; submenu
  // title; separator.
  for (const Case c : {Case{"FileNewConnection", true}, Case{"FileNewTab", false}, Case{"FileReconnect", false},
                       Case{"FileAutoReconnect", true}, Case{"FileARSeparator", false}})
    EXPECT_EQ(actionOf(view, QLatin1String(c.name))->isEnabled(), c.enabled) << c.name;
  connected = true;
  open(view->MenuOf(&bar.ItemAt(u"FileMenu")));
  EXPECT_TRUE(actionOf(view, QStringLiteral("FileReconnect"))->isEnabled());
}

TEST_F(MenuBarViewTest, AShortcutRefreshesEnablingBeforeItFires) {
  Menu bar;
  TestWindow main;
  MenuBarView* view = MenuBarView::Install(&main.window, &bar);
  int reconnects = 0;
  MenuDispatch::Bindings(&main.window).Bind(QStringLiteral("FileReconnect"), [&reconnects](MenuItem&) {
    ++reconnects;
    return true;
  });
  MenuDispatch::SetEnableStep(&main.window,
                              [&bar] { bar.FindItem(QStringLiteral("FileReconnect"))->SetEnabled(true); });
  ASSERT_TRUE(main.activate());
  EXPECT_FALSE(actionOf(view, QStringLiteral("FileReconnect"))->isEnabled());

  pressKey(main.field, Qt::Key_R, Qt::ControlModifier | Qt::ShiftModifier);
  EXPECT_EQ(reconnects, 1);
  EXPECT_TRUE(actionOf(view, QStringLiteral("FileReconnect"))->isEnabled());
}

TEST_F(MenuBarViewTest, ShortcutsStayInTheirWindow) {
  Menu mainBar;
  CyborgMenu editorBar;
  TestWindow main;
  TestWindow editor;
  MenuBarView::Install(&main.window, &mainBar);
  MenuBarView::Install(&editor.window, &editorBar);
  QStringList ran;
  MenuDispatch::Bindings(nullptr).Bind(QStringLiteral("FileSaveAvatartoBag"), [&ran](MenuItem&) {
    ran << QStringLiteral("save avatar");
    return true;
  });
  MenuDispatch::Bindings(&editor.window).Bind(QStringLiteral("FileSave"), [&ran](MenuItem&) {
    ran << QStringLiteral("save script");
    return true;
  });
  ASSERT_TRUE(editor.activate());
  pressKey(editor.field, Qt::Key_S, Qt::ControlModifier);
  EXPECT_EQ(ran, QStringList{"save script"});

  ASSERT_TRUE(main.activate());
  pressKey(main.field, Qt::Key_S, Qt::ControlModifier);
  EXPECT_EQ(ran, (QStringList{"save script", "save avatar"}));
}

TEST_F(MenuBarViewTest, StandardEditItemsActOnTheFocusedField) {
  AuthorMenu bar;
  TestWindow author;
  MenuBarView* view = MenuBarView::Install(&author.window, &bar);
  ASSERT_TRUE(author.activate());
  author.field->setText(QStringLiteral("hello"));
  view->Refresh();
  EXPECT_FALSE(actionOf(view, QStringLiteral("EditCut"))->isEnabled());  // nothing selected
  EXPECT_TRUE(actionOf(view, QStringLiteral("EditSelectAll"))->isEnabled());
  EXPECT_FALSE(actionOf(view, QStringLiteral("EditFind"))->isEnabled());  // no handler bound

  actionOf(view, QStringLiteral("EditSelectAll"))->trigger();
  open(view->MenuOf(&bar.ItemAt(u"EditMenu")));
  ASSERT_TRUE(actionOf(view, QStringLiteral("EditCut"))->isEnabled());
  actionOf(view, QStringLiteral("EditCut"))->trigger();
  EXPECT_EQ(QApplication::clipboard()->text(), QStringLiteral("hello"));
  EXPECT_TRUE(author.field->text().isEmpty());

  view->Refresh();
  ASSERT_TRUE(actionOf(view, QStringLiteral("EditUndo"))->isEnabled());
  actionOf(view, QStringLiteral("EditUndo"))->trigger();
  EXPECT_EQ(author.field->text(), QStringLiteral("hello"));
  QApplication::clipboard()->clear();
}

// The prop editor's edit commands are its window's: a focused field does
// not enable them, the window's own step does.
TEST_F(MenuBarViewTest, PropEditorCommandsWaitForTheirWindow) {
  PropEditorMenu bar;
  TestWindow editor;
  MenuBarView* view = MenuBarView::Install(&editor.window, &bar);
  ASSERT_TRUE(editor.activate());
  bool canCrop = false;
  MenuDispatch::Bindings(&editor.window).Bind(QStringLiteral("ImageCropToSelection"), [](MenuItem&) { return true; });
  MenuDispatch::Bindings(&editor.window).Bind(QStringLiteral("PropidMenu"), [](MenuItem&) { return true; });
  MenuDispatch::SetEnableStep(&editor.window,
                              [&] { bar.FindItem(QStringLiteral("ImageCropToSelection"))->SetEnabled(canCrop); });
  view->Refresh();
  EXPECT_FALSE(actionOf(view, QStringLiteral("ImageCropToSelection"))->isEnabled());
  EXPECT_FALSE(actionOf(view, QStringLiteral("ImageCanvasSize"))->isEnabled());  // nothing handles it
  canCrop = true;
  view->Refresh();
  EXPECT_TRUE(actionOf(view, QStringLiteral("ImageCropToSelection"))->isEnabled());

  // Prop ID is a command on the bar itself, with no menu.
  QAction* propid = actionOf(view, QStringLiteral("PropidMenu"));
  EXPECT_EQ(propid->menu(), nullptr);
  EXPECT_TRUE(view->Widget()->actions().contains(propid));
  EXPECT_TRUE(propid->isEnabled());
}

TEST_F(MenuBarViewTest, TheShownBarFollowsTheModel) {
  Menu bar;
  TestWindow main;
  MenuBarView* view = MenuBarView::Install(&main.window, &bar);
  const auto topCaptions = [view] {
    QStringList captions;
    for (QAction* action : view->Widget()->actions())
      if (action->isVisible()) captions << action->text();
    return captions;
  };
  EXPECT_EQ(topCaptions(), (QStringList{"File", "Edit", "View", "History", "Bookmarks", "Tools", "", "Help"}));
  // Menus open whatever their AutoEnable, before any enabling has run.
  // (Qt disables a hidden action: the Prop Editor menu.)
  for (QAction* menu : view->Widget()->actions())
    EXPECT_EQ(menu->isEnabled(), menu->isVisible()) << menu->text().toStdString();
  bar.RemoveOperatorMenu();
  bar.RemovePropEditorMenu();
  EXPECT_EQ(view->Widget()->actions().size(), 7);
  bar.InsertOperatorMenu();
  EXPECT_EQ(view->Widget()->actions().at(6), view->ActionOf(bar.FindItem(QStringLiteral("oper"))));

  // Server text in a caption shows literally: no mnemonic, no shortcut column.
  bar.RemoveHistoryTemplate();
  bar.AddHistoryEntry(QStringLiteral("Tom & Jerry\tRoom"), QStringLiteral("h:1/2"));
  QMenu* history = view->MenuOf(&bar.ItemAt(u"HistoryMenu"));
  ASSERT_EQ(history->actions().size(), 5);
  EXPECT_EQ(history->actions().at(Menu::HistoryEntryPosition)->text(), QStringLiteral("Tom && Jerry Room"));

  // Renaming keeps the action; a caption change shows at once.
  QAction* paste = actionOf(view, QStringLiteral("EditPaste"));
  bar.FindItem(QStringLiteral("EditPaste"))->SetName(QStringLiteral("EditPasteAvatar"));
  bar.FindItem(QStringLiteral("EditPasteAvatar"))->SetText(QStringLiteral("Paste image"));
  EXPECT_EQ(actionOf(view, QStringLiteral("editpasteavatar")), paste);
  EXPECT_EQ(paste->text(), QStringLiteral("Paste image"));

  // A window finds items in the bar it shows now; taking the bar away
  // leaves it without one.
  EXPECT_EQ(MenuBarView::FindItem(&main.window, QStringLiteral("fileclosewindow")),
            bar.FindItem(QStringLiteral("FileCloseWindow")));
  EXPECT_EQ(MenuBarView::Install(&main.window, nullptr), nullptr);
  EXPECT_EQ(MenuBarView::Of(&main.window), nullptr);
  EXPECT_EQ(MenuBarView::FindItem(&main.window, QStringLiteral("FileCloseWindow")), nullptr);
}

}  // namespace
