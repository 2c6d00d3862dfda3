// The menu model: finding items by name, the shared instances, and the
// changes the application and the main window make to the main bar.
#include "common/Pref.h"
#include "common/RuntimeException.h"
#include "ui/menus/DirectoryMenu.h"
#include "ui/menus/Menu.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QImage>

#include <gtest/gtest.h>

namespace {

QStringList namesUnder(MenuItem& parent) {
  QStringList names;
  for (int i = 0; i < parent.Count(); ++i) names << parent.Item(i)->Name();
  return names;
}

QStringList captionsUnder(MenuItem& parent) {
  QStringList captions;
  for (int i = 0; i < parent.Count(); ++i) captions << parent.Item(i)->Text();
  return captions;
}

class MenuModelTest : public ::testing::Test {
 protected:
  void SetUp() override { Pref::resetToInitialValues(); }
  void TearDown() override { Pref::resetToInitialValues(); }
  Menu bar;
};

TEST_F(MenuModelTest, LookupIgnoresCaseAtAnyDepth) {
  struct Case {
    const char* asked;
    const char* found;
  };
  for (const Case c : {Case{"optionsforth", "OptionsForth"}, Case{"FileRevealPropFile", "FileRevealpropfile"},
                       Case{"EDITSELECTALL", "EditSelectall"}, Case{"doorlayersmoovetotop", nullptr},
                       Case{"DoorLayersMooveForwards", "DoorLayersMooveForwards"}}) {
    MenuItem* item = bar.FindItem(QString::fromLatin1(c.asked));
    if (!c.found) {
      EXPECT_EQ(item, nullptr) << c.asked;
      continue;
    }
    ASSERT_NE(item, nullptr) << c.asked;
    EXPECT_EQ(item->Name(), QLatin1String(c.found));
  }
}

TEST_F(MenuModelTest, ItemArrayMembersByNameAndIndex) {
  ASSERT_NE(bar.FindItem(QStringLiteral("Soundvolume"), 7), nullptr);
  EXPECT_EQ(bar.FindItem(QStringLiteral("soundVOLUME"), 7)->Text(), QStringLiteral("7"));
  EXPECT_EQ(bar.FindItem(QStringLiteral("Soundvolume"), 11), nullptr);
  EXPECT_EQ(bar.FindItem(QStringLiteral("Soundvolume"))->Index(), 0);  // the first in menu order
}

TEST_F(MenuModelTest, RenameRekeysAndRemovalForgets) {
  MenuItem* paste = bar.FindItem(QStringLiteral("EditPaste"));
  paste->SetName(QStringLiteral("EditPasteAvatar"));
  EXPECT_EQ(bar.FindItem(QStringLiteral("EditPaste")), nullptr);
  EXPECT_EQ(bar.FindItem(QStringLiteral("editpasteavatar")), paste);

  bar.FindItem(QStringLiteral("FilePropFile"))->Close();
  for (const char* gone : {"FilePropFile", "PropsPurge", "FileRevealpropfile"})
    EXPECT_EQ(bar.FindItem(QLatin1String(gone)), nullptr) << gone;
  EXPECT_NE(bar.FindItem(QStringLiteral("FileImportPropFile")), nullptr);
}

TEST_F(MenuModelTest, PositionsOutOfRangeRaise) {
  MenuItem& edit = bar.ItemAt(u"EditMenu");
  EXPECT_THROW((void)edit.Item(edit.Count()), OutOfBoundsException);
  EXPECT_THROW(edit.Insert(edit.Count() + 1, std::make_unique<MenuItem>()), OutOfBoundsException);
  EXPECT_THROW(edit.Remove(-1), OutOfBoundsException);
  EXPECT_THROW((void)bar.ItemAt(u"EditMenu/NoSuchItem"), NilObjectException);
}

TEST_F(MenuModelTest, SettingTicksAreViewsOfTheSettings) {
  Pref::showNames = true;
  Pref::soundVolumeLevel = 3;
  Pref::autoReconnectMinutes = 2;
  EXPECT_TRUE(bar.FindItem(QStringLiteral("ViewShowNames"))->Checked());
  EXPECT_TRUE(bar.FindItem(QStringLiteral("Soundvolume"), 3)->Checked());
  EXPECT_FALSE(bar.FindItem(QStringLiteral("Soundvolume"), 10)->Checked());
  EXPECT_TRUE(bar.FindItem(QStringLiteral("FileAR2"))->Checked());
  EXPECT_FALSE(bar.FindItem(QStringLiteral("FileAROff"))->Checked());

  // Setting the tick from code writes the setting.
  bar.FindItem(QStringLiteral("Soundvolume"), 8)->SetChecked(true);
  EXPECT_EQ(Pref::soundVolumeLevel, 8);
  bar.FindItem(QStringLiteral("ViewShowNames"))->SetChecked(false);
  EXPECT_FALSE(Pref::showNames);
  // A tick of no setting is the item's own.
  MenuItem* authoring = bar.FindItem(QStringLiteral("OperatorAuthoring"));
  authoring->SetChecked(true);
  EXPECT_TRUE(authoring->Checked());
}

TEST_F(MenuModelTest, OperatorMenuComesOffAndGoesBackBeforeHelp) {
  bar.RemoveOperatorMenu();
  EXPECT_EQ(bar.FindItem(QStringLiteral("oper")), nullptr);
  EXPECT_EQ(bar.FindItem(QStringLiteral("OperatorShowCoords")), nullptr);
  bar.RemovePropEditorMenu();
  EXPECT_EQ(bar.FindItem(QStringLiteral("PropEditorMacMenu")), nullptr);
  EXPECT_EQ(namesUnder(bar), (QStringList{"FileMenu", "EditMenu", "UntitledMenu10", "HistoryMenu", "UntitledMenu9",
                                          "WindowMenu", "UntitledMenu0"}));

  bar.InsertOperatorMenu();
  bar.InsertOperatorMenu();  // once only
  EXPECT_EQ(namesUnder(bar), (QStringList{"FileMenu", "EditMenu", "UntitledMenu10", "HistoryMenu", "UntitledMenu9",
                                          "WindowMenu", "oper", "UntitledMenu0"}));
  int items = 0;
  bar.ItemAt(u"oper").ForEachDescendant([&items](MenuItem&) { ++items; });
  EXPECT_EQ(items, 18);
  EXPECT_NE(bar.FindItem(QStringLiteral("RotateDoorLeft")), nullptr);
  EXPECT_TRUE(bar.FindItem(QStringLiteral("OptionsOperator"))->Checked());
  bar.RemoveOperatorMenu();
  EXPECT_FALSE(bar.FindItem(QStringLiteral("OptionsOperator"))->Checked());
}

TEST_F(MenuModelTest, HistoryEntriesNewestFirstOnePerTag) {
  bar.RemoveHistoryTemplate();
  MenuItem& history = bar.ItemAt(u"HistoryMenu");
  EXPECT_EQ(history.Count(), 4);
  bar.AddHistoryEntry(QStringLiteral("Lobby"), QStringLiteral("a.example:9998/1"));
  bar.AddHistoryEntry(QStringLiteral("Tom & Jerry\tBar"), QStringLiteral("b.example:9998/2"));
  bar.AddHistoryEntry(QStringLiteral("Lobby again"), QStringLiteral("a.example:9998/1"));
  EXPECT_EQ(captionsUnder(history),
            (QStringList{"Go Back", "Go Forward", "Home", "-", "Lobby again", "Tom & Jerry\tBar"}));
  MenuItem* newest = history.Item(Menu::HistoryEntryPosition);
  EXPECT_EQ(newest->Tag().toString(), QStringLiteral("a.example:9998/1"));
  // Each entry keeps an index of its own, by which the handler tells them apart.
  EXPECT_EQ(bar.FindItem(QStringLiteral("HistoryItem"), newest->Index()), newest);
  EXPECT_NE(newest->Index(), history.Item(5)->Index());
}

TEST_F(MenuModelTest, PastePositionFollowsAPictureOnTheClipboard) {
  QClipboard* clipboard = QGuiApplication::clipboard();
  QImage picture(4, 4, QImage::Format_ARGB32_Premultiplied);
  picture.fill(Qt::red);
  clipboard->setImage(picture);
  bar.UpdatePasteItem();
  MenuItem* atFour = bar.ItemAt(u"EditMenu").Item(Menu::PastePosition);
  EXPECT_EQ(atFour->Text(), QStringLiteral("Paste image"));
  EXPECT_EQ(bar.FindItem(QStringLiteral("EditPasteAvatar")), atFour);
  EXPECT_EQ(bar.FindItem(QStringLiteral("EditPaste")), nullptr);

  clipboard->setText(QStringLiteral("words"));
  bar.UpdatePasteItem();
  EXPECT_EQ(atFour->Text(), QStringLiteral("Paste"));
  EXPECT_EQ(bar.FindItem(QStringLiteral("EditPaste")), atFour);
  clipboard->clear();
}

TEST_F(MenuModelTest, OlderSystemsGetAPlainSoundsItem) {
  bar.UseSoundsItemForOlderSystems(6);
  EXPECT_NE(bar.FindItem(QStringLiteral("Soundvolume"), 0), nullptr);

  bar.UseSoundsItemForOlderSystems(5);
  MenuItem* sounds = bar.ItemAt(u"EditMenu").Item(Menu::SoundVolumePosition);
  EXPECT_EQ(sounds->Name(), QStringLiteral("OptionsSoundVolume"));
  EXPECT_EQ(sounds->Text(), QStringLiteral("Sounds"));
  EXPECT_EQ(sounds->Count(), 0);
  for (int level = 0; level <= 10; ++level) EXPECT_EQ(bar.FindItem(QStringLiteral("Soundvolume"), level), nullptr);
  Pref::soundVolumeLevel = 0;
  EXPECT_FALSE(sounds->Checked());
  sounds->ApplyChoice();
  EXPECT_EQ(Pref::soundVolumeLevel, 10);
}

// A bar whose second row names a parent that does not exist.
class BrokenBar final : public MenuBar, public SharedMenuBar<BrokenBar> {
 public:
  BrokenBar() {
    static const MenuRow rows[] = {{"FileMenu", "", "File", "", true}, {"FileQuit", "NoSuchMenu", "Exit", "", true}};
    Build(rows);
  }
};

TEST(SharedMenuBar, AFailedBuildLeavesNoInstance) {
  EXPECT_THROW(BrokenBar::instance(), NilObjectException);
  EXPECT_EQ(BrokenBar::existing(), nullptr);
  EXPECT_THROW(BrokenBar::instance(), NilObjectException);  // starts over, fails again
}

TEST(SharedMenuBar, OneInstanceBuiltOnce) {
  DirectoryMenu* first = DirectoryMenu::instance();
  EXPECT_EQ(DirectoryMenu::instance(), first);
  EXPECT_EQ(DirectoryMenu::existing(), first);
  EXPECT_EQ(first->Count(), 4);
}

// The live directory's filter reads the category names the directory uses,
// which are English, whatever language the captions are in.
TEST(DirectoryMenuFilter, UncheckedCategoriesHideTheirServers) {
  Pref::resetToInitialValues();
  DirectoryMenu bar;
  EXPECT_FALSE(bar.FindItem(QStringLiteral("CategoryOptionsAdults"))->Checked());
  EXPECT_TRUE(bar.FindItem(QStringLiteral("CategoryOptionsTeens"))->Checked());
  bar.FindItem(QStringLiteral("CategoryOptionsAdults"))->SetText(QStringLiteral("Erwachsene"));
  struct Case {
    const char* category;
    bool shown;
  };
  for (const Case c :
       {Case{"Adults", false}, Case{"Props, Adults", false}, Case{"adults", true}, Case{"Teens", true}, Case{"", true}})
    EXPECT_EQ(bar.ShownCategory(QString::fromLatin1(c.category)), c.shown) << c.category;

  // Unticking a category hides it; "All Ages" and "Anime" match ignoring case.
  bar.FindItem(QStringLiteral("CategoryOptionsAllAges"))->ApplyChoice();
  bar.FindItem(QStringLiteral("CategoryOptionsAnime"))->ApplyChoice();
  bar.FindItem(QStringLiteral("CategoryOptionsTeens"))->ApplyChoice();
  for (const Case c : {Case{"all ages", false}, Case{"ANIME", false}, Case{"teens", true}, Case{"Teens", false}})
    EXPECT_EQ(bar.ShownCategory(QString::fromLatin1(c.category)), c.shown) << c.category;
  EXPECT_EQ(Pref::LiveDirectortCats, (1u << 1) | (1u << 7) | (1u << 5));

  // Adults is ticked only by its handler, after the age question.
  bar.FindItem(QStringLiteral("CategoryOptionsAdults"))->ApplyChoice();
  EXPECT_FALSE(bar.FindItem(QStringLiteral("CategoryOptionsAdults"))->Checked());
  Pref::resetToInitialValues();
}

TEST(DirectoryMenuFilter, RowSizeTicks) {
  Pref::resetToInitialValues();
  DirectoryMenu bar;
  struct Case {
    std::uint8_t size;
    const char* ticked;
  };
  for (const Case c : {Case{25, "ViewSmall"}, Case{100, "ViewLarge"}, Case{50, "ViewMedium"}, Case{0, "ViewMedium"},
                       Case{77, "ViewMedium"}}) {
    Pref::LiveDirectorySize = c.size;
    for (const char* view : {"ViewSmall", "ViewMedium", "ViewLarge"})
      EXPECT_EQ(bar.FindItem(QLatin1String(view))->Checked(), qstrcmp(view, c.ticked) == 0) << int(c.size) << view;
  }
  bar.FindItem(QStringLiteral("ViewMedium"))->ApplyChoice();
  EXPECT_EQ(Pref::LiveDirectorySize, 50);
  bar.FindItem(QStringLiteral("ViewLarge"))->ApplyChoice();
  EXPECT_EQ(Pref::LiveDirectorySize, 100);
  Pref::resetToInitialValues();
}

}  // namespace
