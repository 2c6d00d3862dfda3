// Every item of every menu bar, as the windows and the rest of the program
// rely on them: place, name, caption, shortcut, automatic enabling and
// visibility, in the order in which they stand.
#include "ui/menus/AuthorMenu.h"
#include "ui/menus/CyborgMenu.h"
#include "ui/menus/DirectoryMenu.h"
#include "ui/menus/Menu.h"
#include "ui/menus/PropEditorMenu.h"

#include <QKeySequence>
#include <QSet>

#include <gtest/gtest.h>

namespace {

// One line per item in menu order: "path[#index]|caption|shortcut|on or
// off[|hidden]", the path being the names from the bar down.
QStringList describe(MenuBar& bar) {
  QStringList lines;
  std::function<void(MenuItem&, const QString&)> walk = [&](MenuItem& parent, const QString& path) {
    for (int i = 0; i < parent.Count(); ++i) {
      MenuItem& item = *parent.Item(i);
      const QString here = path.isEmpty() ? item.Name() : path + u'/' + item.Name();
      QString line = here + (item.Index() >= 0 ? QStringLiteral("#%1").arg(item.Index()) : QString()) + u'|' +
                     item.Text() + u'|' + item.CommandKey() + u'|' +
                     (item.AutoEnable() ? QStringLiteral("on") : QStringLiteral("off"));
      if (!item.Visible()) line += QStringLiteral("|hidden");
      lines << line;
      walk(item, here);
    }
  };
  walk(bar, QString());
  return lines;
}

QStringList lines(std::initializer_list<const char*> rows) {
  QStringList out;
  for (const char* row : rows) out << QString::fromUtf8(row);
  return out;
}

const QStringList kMainBar = lines({
    "FileMenu|File||off",
    "FileMenu/FileNewConnection|New Connection|Ctrl+O|on",
    "FileMenu/FileNewTab|New Tab|Ctrl+T|on",
    "FileMenu/FileReconnect|Reconnect|Ctrl+Shift+R|off",
    "FileMenu/FileAutoReconnect|Auto-reconnect||on",
    "FileMenu/FileAutoReconnect/FileAROff|Off||on",
    "FileMenu/FileAutoReconnect/FileAR1|Every minute||on",
    "FileMenu/FileAutoReconnect/FileAR2|Every 2 minutes||on",
    "FileMenu/FileAutoReconnect/FileAR5|Every 5 minutes||on",
    "FileMenu/FileAutoReconnect/FileARSeparator|-||on",
    "FileMenu/FileAutoReconnect/FileARTries3|Up to 3 tries||on",
    "FileMenu/FileAutoReconnect/FileARTries5|Up to 5 tries||on",
    "FileMenu/FileAutoReconnect/FileARTries10|Up to 10 tries||on",
    "FileMenu/FileDisconnect|Disconnect||off",
    "FileMenu/FileCloseWindow|Close Window|Ctrl+W|off",
    "FileMenu/FileCloseTab|Close Tab|Ctrl+Shift+W|off",
    "FileMenu/UntitledMenu24|-||off",
    "FileMenu/FilePropFile|Cache Control||on",
    "FileMenu/FilePropFile/PropsPurge|Purge Prop Cache||on",
    "FileMenu/FilePropFile/PurgeMedia|Purge Media Cache||on",
    "FileMenu/FilePropFile/WebPurge|Purge Web Cache||on",
    "FileMenu/FilePropFile/UntitledMenu1|-||on",
    "FileMenu/FilePropFile/FileRevealpropfile|My Documents/Quillhaven||on",
    "FileMenu/FileImportPropFile|Import Prop File||on",
    "FileMenu/FileImportPropFile/ImportPropFileQuillhavenPropsbundle|Quillhaven (Props.bundle)||on",
    "FileMenu/FileImportPropFile/FileImportVivivu|The Vivivu (Vivivu.prp)||on",
    "FileMenu/FileExport|Export||on",
    "FileMenu/FileExport/ExportCurrentAvatar|Current Avatar||on",
    "FileMenu/FileExport/ExportCurrentPropCategory|Current Prop Category||on",
    "FileMenu/UntitledMenu23|-||off",
    "FileMenu/FileSaveAvatartoBag|Save Avatar to Bag|Ctrl+S|on",
    "FileMenu/FileReloadCyborg|Reload Cyborg|Ctrl+R|on",
    "FileMenu/UntitledMenu22|-||on",
    "FileMenu/FileQuit|Exit||on",
    "EditMenu|Edit||off",
    "EditMenu/EditUndo|Undo|Ctrl+Z|on",
    "EditMenu/UntitledMenu20|-||off",
    "EditMenu/EditCut|Cut|Ctrl+X|on",
    "EditMenu/EditCopy|Copy|Ctrl+C|on",
    "EditMenu/EditPaste|Paste|Ctrl+V|on",
    "EditMenu/EditClear|Delete||on",
    "EditMenu/EditSelectall|Select All|Ctrl+A|on",
    "EditMenu/UntitledMenu18|-||off",
    "EditMenu/OptionsSoundVolume|Sound Volume||on",
    "EditMenu/OptionsSoundVolume/Soundvolume#0|Off||on",
    "EditMenu/OptionsSoundVolume/Soundvolume#1|1||on",
    "EditMenu/OptionsSoundVolume/Soundvolume#2|2||on",
    "EditMenu/OptionsSoundVolume/Soundvolume#3|3||on",
    "EditMenu/OptionsSoundVolume/Soundvolume#4|4||on",
    "EditMenu/OptionsSoundVolume/Soundvolume#5|5||on",
    "EditMenu/OptionsSoundVolume/Soundvolume#6|6||on",
    "EditMenu/OptionsSoundVolume/Soundvolume#7|7||on",
    "EditMenu/OptionsSoundVolume/Soundvolume#8|8||on",
    "EditMenu/OptionsSoundVolume/Soundvolume#9|9||on",
    "EditMenu/OptionsSoundVolume/Soundvolume#10|10||on",
    "EditMenu/OptionsMuteSounds|Mute / Unmute Sounds|Ctrl+Shift+M|on",
    "EditMenu/OptionsSpeech|Speech||on",
    "EditMenu/OptionsSpeech/OptionsSpeechOn|Speech On||on",
    "EditMenu/OptionsSpeech/OptionsSpeechSettings|Speech Settings...||on",
    "EditMenu/OptionsPreferences|Options||on",
    "UntitledMenu10|View||off",
    "UntitledMenu10/OptionsToolbar|Toolbar|Ctrl+Shift+T|on",
    "UntitledMenu10/ViewCustomizeToolbar|Customize Toolbar||on",
    "UntitledMenu10/ViewThemes|Themes…||on",
    "UntitledMenu10/UntitledMenu12|-||on",
    "UntitledMenu10/viewFullscreen|Fullscreen||on",
    "UntitledMenu10/StringsviewZoom|Zoom||on",
    "UntitledMenu10/StringsviewZoom/ZoomLarger|Larger|Ctrl+=|on",
    "UntitledMenu10/StringsviewZoom/ZoomSmaller|Smaller|Ctrl+-|on",
    "UntitledMenu10/StringsviewZoom/UntitledSeparator|-||on",
    "UntitledMenu10/StringsviewZoom/ZoomStringsreset|Reset|Ctrl+0|on",
    "UntitledMenu10/ViewSnapWindowtoRoomSize|Snap to Room Size||on",
    "UntitledMenu10/UntitledSeparator5|-||on",
    "UntitledMenu10/ViewTextSize|Text Size||on",
    "UntitledMenu10/ViewTextSize/ViewMakeTextBigger|Make Text Bigger|Ctrl+.|on",
    "UntitledMenu10/ViewTextSize/ViewMakeTextSmaller|Make Text Smaller||on",
    "UntitledMenu10/ViewTextSize/UntitledSeparator3|-||on",
    "UntitledMenu10/ViewTextSize/ViewMakeTextNormalSize|Reset|Ctrl+/|on",
    "UntitledMenu10/ViewShowDoors|Show Doors|Ctrl+Shift+D|on",
    "UntitledMenu10/ViewShowNames|Show Names|Ctrl+N|on",
    "UntitledMenu10/AvatarsChangeAvatarName|Change User Name||on",
    "HistoryMenu|History||on",
    "HistoryMenu/OptionsBack|Go Back|Ctrl+[|off",
    "HistoryMenu/OptionsForth|Go Forward|Ctrl+]|off",
    "HistoryMenu/HistoryHome|Home|Ctrl+Shift+H|on",
    "HistoryMenu/UntitledSeparator1|-||on",
    "HistoryMenu/HistoryItem#0|||off",
    "UntitledMenu9|Bookmarks||off",
    "UntitledMenu9/BookMarksAddtoBookmarks|Add to Bookmarks|Ctrl+B|off",
    "UntitledMenu9/BookmarksEditBookmarks|Edit Bookmarks||on",
    "UntitledMenu9/HelpVivivuDirectory|Live Directory||on",
    "UntitledMenu9/sep|-||on",
    "UntitledMenu9/StringsbookmarksAutoUpdateBookmarks|Auto-update Bookmarks||on",
    "WindowMenu|Tools||on",
    "WindowMenu/OptionsFindUsers|User List|Ctrl+F|on",
    "WindowMenu/OptionsGotoRoom|Room List|Ctrl+G|on",
    "WindowMenu/OptionsTranslate|Translate||on",
    "WindowMenu/UntitledSeparator4|-||on",
    "WindowMenu/OptionsChatLog|Log|Ctrl+L|on",
    "WindowMenu/OptionsClassicChatLog|Classic Chat Log||on",
    "WindowMenu/OptionsDraw|Draw|Ctrl+D|on",
    "WindowMenu/OptionsPropWindow|Prop Window|Ctrl+P|on",
    "WindowMenu/CyborgParent|Cyborg||on",
    "WindowMenu/CyborgParent/FileEditCyborg|Edit Cyborg|Ctrl+E|on",
    "WindowMenu/CyborgParent/CyborgSyntaxColors|Syntax Colors||on",
    "WindowMenu/CyborgParent/CyborgDarkMode|Dark Mode||on",
    "WindowMenu/WindowSmiley|Smiley Faces|Ctrl+Shift+F|on",
    "WindowMenu/OptionsSoundsWindow|Sounds|Ctrl+Shift+S|on",
    "WindowMenu/WindowAvatarMacros|Avatar Macros||on",
    "WindowMenu/WindowDecorations|Nick Decorations…||on",
    "WindowMenu/WindowDecorationBag|Decoration Bag…||on",
    "WindowMenu/WindowChatLogArchive|Chat Log Archive||on",
    "WindowMenu/UntitledSeparator0|-||on",
    "WindowMenu/OptionsOperator|Operator|Ctrl+Alt+W|on",
    "oper|||off",
    "oper/OperatorNewRoom|||off",
    "oper/OperatorRoomInfo|||off",
    "oper/UntitledMenu8|-||off",
    "oper/OperatorNewDoor|||off",
    "oper/OperatorDoorInfo|||off",
    "oper/OperatorDoorLayers|||off",
    "oper/OperatorDoorLayers/DoorLayersMovetoBottom|||off",
    "oper/OperatorDoorLayers/DoorLayersMoveBackwards|||off",
    "oper/OperatorDoorLayers/DoorLayersMooveForwards|||off",
    "oper/OperatorDoorLayers/DoorLayersMovetoTop|||off",
    "oper/OperatorRotateDoor|||off",
    "oper/OperatorRotateDoor/RotateDoorRight|||off",
    "oper/OperatorRotateDoor/RotateDoorLeft|||off",
    "oper/UntitledMenu7|-||off",
    "oper/OperatorAuthoring|||off",
    "oper/OperatorDragImages|||off",
    "oper/UntitledMenu6|-||off",
    "oper/OperatorShowCoords|||off",
    "PropEditorMacMenu|Prop Editor||on|hidden",
    "PropEditorMacMenu/MacPEFileExportasPNG|Export||on",
    "PropEditorMacMenu/MacPEPropSep1|-||on",
    "PropEditorMacMenu/MacPEImageImageSize|Image Size||on",
    "PropEditorMacMenu/MacPEImageAdjustmentsBrightnessContrast|Brightness||on",
    "PropEditorMacMenu/MacPEAdjustmentsInvert|Invert||on",
    "PropEditorMacMenu/MacPEPropSep2|-||on",
    "PropEditorMacMenu/MacPEImageRotationRotateRight|Rotate Right||on",
    "PropEditorMacMenu/MacPEImageRotationRotateLeft|Rotate Left||on",
    "PropEditorMacMenu/MacPEImageRotationFlipHorizontal|Flip Horizontal||on",
    "PropEditorMacMenu/MacPEImageRotationFlipVertical|Flip Vertical||on",
    "PropEditorMacMenu/MacPEImageCropToSelection|Crop||on",
    "PropEditorMacMenu/MacPEPropSep3|-||on",
    "PropEditorMacMenu/MacPEViewCheckerBoard|Checker Board||on",
    "PropEditorMacMenu/MacPEBackgroundSolidColor|Solid Color||on",
    "UntitledMenu0|Help||off",
    "UntitledMenu0/AppleAboutQuillhaven|About Quillhaven||on",
    "UntitledMenu0/HelpDocumentation|Documentation||on",
    "UntitledMenu0/HelpReleaseNotes|Release Notes||on",
    "UntitledMenu0/HelpWhatsNew|What's New...||on",
    "UntitledMenu0/HelpReportbug|Report a Bug…||on",
    "UntitledMenu0/AppleCheckforUpdates|Check for Updates||on",
    "UntitledMenu0/VivivuHostingBrindlewoods|Host your server!||on",
});

const QStringList kPropEditorBar = lines({
    "FileMenu|File||on",
    "FileMenu/FileExportasPNG|Export||on",
    "EditMenu|Edit||on",
    "EditMenu/EditUndo|Undo|Ctrl+Z|off",
    "EditMenu/UntitledMenu1|-||on",
    "EditMenu/EditCut|Cut|Ctrl+X|off",
    "EditMenu/EditCopy|Copy|Ctrl+C|off",
    "EditMenu/EditPaste|Paste|Ctrl+V|off",
    "EditMenu/EditClear|Delete||off",
    "EditMenu/UntitledMenu0|-||on",
    "EditMenu/EditSelectAll|Select All|Ctrl+A|off",
    "ImageMenu|Image||on",
    "ImageMenu/ImageAdjustments|Adjustments||on",
    "ImageMenu/ImageAdjustments/ImageAdjustmentsBrightnessContrast|||on",
    "ImageMenu/ImageAdjustments/AdjustmentsInvert|Invert|Ctrl+I|on",
    "ImageMenu/ImageImageSize|Image Size||on",
    "ImageMenu/ImageCanvasSize|Canvas Size||on",
    "ImageMenu/ImageImageRotation|Image Rotation||on",
    "ImageMenu/ImageImageRotation/ImageRotationRotateRight|Rotate Right||on",
    "ImageMenu/ImageImageRotation/ImageRotationRotateLeft|Rotate Left||on",
    "ImageMenu/ImageImageRotation/UntitledSeparator0|-||on",
    "ImageMenu/ImageImageRotation/ImageRotationFlipHorizontal|Flip Horizontal||on",
    "ImageMenu/ImageImageRotation/ImageRotationFlipVertical|Flip Vertical||on",
    "ImageMenu/ImageCropToSelection|Crop||off",
    "ViewMenu|View||on",
    "ViewMenu/ViewBackground|Background||on",
    "ViewMenu/ViewBackground/ViewCheckerBoard|Checker Board||on",
    "ViewMenu/ViewBackground/BackgroundSolidColor|Solid Color||on",
    "ViewMenu/ViewPalette|Color Picker Style||on",
    "ViewMenu/ViewPalette/ColorPickerAuto|Auto||on",
    "ViewMenu/ViewPalette/UntitledSeparator|-||on",
    "ViewMenu/ViewPalette/ColorPicker32bit|32 bit||on",
    "ViewMenu/ViewPalette/ColorPicker8bit|8 bit||on",
    "PropidMenu|Prop ID||on",
});

const QStringList kAuthorBar = lines({
    "EditMenu|Edit||on",
    "EditMenu/EditUndo|Undo|Ctrl+Z|on",
    "EditMenu/UntitledMenu1|-||on",
    "EditMenu/EditCut|Cut|Ctrl+X|on",
    "EditMenu/EditCopy|Copy|Ctrl+C|on",
    "EditMenu/EditPaste|Paste|Ctrl+V|on",
    "EditMenu/EditClear|Delete||on",
    "EditMenu/UntitledMenu0|-||on",
    "EditMenu/EditSelectAll|Select All|Ctrl+A|on",
    "EditMenu/UntitledSeparator|-||on",
    "EditMenu/EditFind|Find|Ctrl+F|on",
});

const QStringList kDirectoryBar = lines({
    "FileMenu|File||on",
    "FileMenu/FileRefreshIcons|Refresh Icons||off",
    "CategoryOptionsMenu|Categories||on",
    "CategoryOptionsMenu/CategoryOptionsUnrated|Unrated||on",
    "CategoryOptionsMenu/CategoryOptionsTeens|Teens||on",
    "CategoryOptionsMenu/CategoryOptionsAllAges|All Ages||on",
    "CategoryOptionsMenu/CategoryOptionsAdults|Adults||on",
    "CategoryOptionsMenu/CategoryOptionsProps|Props||on",
    "CategoryOptionsMenu/CategoryOptionsScripts|Scripts||on",
    "CategoryOptionsMenu/CategoryOptionsAnime|Anime||on",
    "CategoryOptionsMenu/CategoryOptionsOther|Other||on",
    "ViewMenu|View Size||on",
    "ViewMenu/ViewSmall|Small||on",
    "ViewMenu/ViewMedium|Medium||on",
    "ViewMenu/ViewLarge|Large||on",
    "PortalHelpMenu|Help||on",
    "PortalHelpMenu/PortalHelpWebSite|Get Your Server Listed||on",
});

// The Cyborg editor's Edit menu is the authoring one, except that Undo waits
// for the focused control to enable it.
const QStringList kCyborgBar = [] {
  QStringList bar = lines({
      "FileMenu|File||on",
      "FileMenu/FileCloseWindow|Close Window|Ctrl+W|on",
      "FileMenu/FileSave|Save|Ctrl+S|on",
  });
  for (const QString& row : kAuthorBar)
    bar << (row.startsWith(QLatin1String("EditMenu/EditUndo|")) ? QStringLiteral("EditMenu/EditUndo|Undo|Ctrl+Z|off")
                                                                : row);
  return bar;
}();

struct BarCase {
  const char* name;
  std::function<std::unique_ptr<MenuBar>()> make;
  const QStringList* expected;
};

class MenuBarsTest : public ::testing::TestWithParam<BarCase> {};

TEST_P(MenuBarsTest, EveryItemStandsAsDeclared) {
  const std::unique_ptr<MenuBar> bar = GetParam().make();
  const QStringList actual = describe(*bar);
  ASSERT_EQ(actual.size(), GetParam().expected->size());
  for (qsizetype i = 0; i < actual.size(); ++i) EXPECT_EQ(actual[i], GetParam().expected->at(i)) << "row " << i;
}

// Every shortcut names one key with its modifiers, and within one bar no
// two items share one.
TEST_P(MenuBarsTest, ShortcutsAreSingleDistinctKeys) {
  const std::unique_ptr<MenuBar> bar = GetParam().make();
  QSet<int> seen;
  bar->ForEachDescendant([&](MenuItem& item) {
    if (item.CommandKey().isEmpty()) return;
    const QKeySequence keys = QKeySequence::fromString(item.CommandKey(), QKeySequence::PortableText);
    ASSERT_EQ(keys.count(), 1) << item.Name().toStdString();
    EXPECT_NE(keys[0].key(), Qt::Key_unknown) << item.Name().toStdString();
    EXPECT_TRUE(keys[0].keyboardModifiers() & Qt::ControlModifier) << item.Name().toStdString();
    EXPECT_FALSE(seen.contains(keys[0].toCombined())) << item.Name().toStdString();
    seen.insert(keys[0].toCombined());
  });
}

INSTANTIATE_TEST_SUITE_P(
    Bars, MenuBarsTest,
    ::testing::Values(BarCase{"Main", [] { return std::unique_ptr<MenuBar>(new Menu); }, &kMainBar},
                      BarCase{"PropEditor", [] { return std::unique_ptr<MenuBar>(new PropEditorMenu); },
                              &kPropEditorBar},
                      BarCase{"Author", [] { return std::unique_ptr<MenuBar>(new AuthorMenu); }, &kAuthorBar},
                      BarCase{"Directory", [] { return std::unique_ptr<MenuBar>(new DirectoryMenu); }, &kDirectoryBar},
                      BarCase{"Cyborg", [] { return std::unique_ptr<MenuBar>(new CyborgMenu); }, &kCyborgBar}),
    [](const ::testing::TestParamInfo<BarCase>& info) { return std::string(info.param.name); });

// The quit, preferences and application-menu items stand where the bar declares them.
TEST(MenuBarsKinds, QuitPrefsAndApplicationItems) {
  Menu bar;
  QStringList special;
  bar.ForEachDescendant([&](MenuItem& item) {
    if (item.ItemKind() != MenuItem::Kind::Plain) special << item.Name() + u'=' + QString::number(int(item.ItemKind()));
  });
  EXPECT_EQ(special,
            (QStringList{"FileQuit=1", "OptionsPreferences=2", "AppleAboutQuillhaven=3", "AppleCheckforUpdates=3"}));
}

}  // namespace
