#include "ui/menus/Menu.h"

#include "common/Pref.h"
#include "common/Strings.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>

#include <algorithm>
#include <cstdint>
#include <utility>

namespace {

using K = MenuItem::Kind;
using Binding = MenuItem::CheckBinding;
constexpr bool on = true;
constexpr bool off = false;

const MenuRow kFileMenu[] = {
    {"FileMenu", "", Strings::file, "", off},
    {"FileNewConnection", "FileMenu", Strings::newconnection, "Ctrl+O", on},
    {"FileNewTab", "FileMenu", Strings::newtab, "Ctrl+T", on},
    {"FileReconnect", "FileMenu", Strings::reconnect, "Ctrl+Shift+R", off},
    {"FileAutoReconnect", "FileMenu", Strings::autoreconnect, "", on},
    {"FileAROff", "FileMenu/FileAutoReconnect", Strings::autoreconnect_off, "", on},
    {"FileAR1", "FileMenu/FileAutoReconnect", Strings::autoreconnect_1min, "", on},
    {"FileAR2", "FileMenu/FileAutoReconnect", Strings::autoreconnect_2min, "", on},
    {"FileAR5", "FileMenu/FileAutoReconnect", Strings::autoreconnect_5min, "", on},
    {"FileARSeparator", "FileMenu/FileAutoReconnect", "-", "", on},
    {"FileARTries3", "FileMenu/FileAutoReconnect", Strings::autoreconnect_tries3, "", on},
    {"FileARTries5", "FileMenu/FileAutoReconnect", Strings::autoreconnect_tries5, "", on},
    {"FileARTries10", "FileMenu/FileAutoReconnect", Strings::autoreconnect_tries10, "", on},
    {"FileDisconnect", "FileMenu", Strings::disconnect, "", off},
    {"FileCloseWindow", "FileMenu", Strings::closewindow, "Ctrl+W", off},
    {"FileCloseTab", "FileMenu", Strings::closetab, "Ctrl+Shift+W", off},
    {"UntitledMenu24", "FileMenu", "-", "", off},
    {"FilePropFile", "FileMenu", Strings::cachecontrol, "", on},
    {"PropsPurge", "FileMenu/FilePropFile", Strings::purgepropcache, "", on},
    {"PurgeMedia", "FileMenu/FilePropFile", Strings::purgemediacache, "", on},
    {"WebPurge", "FileMenu/FilePropFile", Strings::purgewebcache, "", on},
    {"UntitledMenu1", "FileMenu/FilePropFile", "-", "", on},
    {"FileRevealpropfile", "FileMenu/FilePropFile", Strings::mydocumentsquillhaven, "", on},
    {"FileImportPropFile", "FileMenu", Strings::importpropfile, "", on},
    {"ImportPropFileQuillhavenPropsbundle", "FileMenu/FileImportPropFile", "Quillhaven (Props.bundle)", "", on},
    {"FileImportVivivu", "FileMenu/FileImportPropFile", "The Vivivu (Vivivu.prp)", "", on},
    {"FileExport", "FileMenu", Strings::export_, "", on},
    {"ExportCurrentAvatar", "FileMenu/FileExport", Strings::currentavatar, "", on},
    {"ExportCurrentPropCategory", "FileMenu/FileExport", Strings::currentpropcategory, "", on},
    {"UntitledMenu23", "FileMenu", "-", "", off},
    {"FileSaveAvatartoBag", "FileMenu", Strings::saveavatartobag, "Ctrl+S", on},
    {"FileReloadCyborg", "FileMenu", Strings::reloadcyborg, "Ctrl+R", on},
    {"UntitledMenu22", "FileMenu", "-", "", on},
    {"FileQuit", "FileMenu", Strings::eexit, "", on, K::Quit},
};

// Soundvolume is an item array: its index is the volume level.
const MenuRow kEditMenu[] = {
    {"EditMenu", "", Strings::edit, "", off},
    {"EditUndo", "EditMenu", Strings::undo, "Ctrl+Z", on},
    {"UntitledMenu20", "EditMenu", "-", "", off},
    {"EditCut", "EditMenu", Strings::cut, "Ctrl+X", on},
    {"EditCopy", "EditMenu", Strings::copy, "Ctrl+C", on},
    {"EditPaste", "EditMenu", Strings::paste, "Ctrl+V", on},
    {"EditClear", "EditMenu", Strings::delete_, "", on},
    {"EditSelectall", "EditMenu", Strings::selectall, "Ctrl+A", on},
    {"UntitledMenu18", "EditMenu", "-", "", off},
    {"OptionsSoundVolume", "EditMenu", Strings::soundvolume, "", on},
    {"Soundvolume", "EditMenu/OptionsSoundVolume", Strings::off, "", on, K::Plain, true, 0},
    {"Soundvolume", "EditMenu/OptionsSoundVolume", "1", "", on, K::Plain, true, 1},
    {"Soundvolume", "EditMenu/OptionsSoundVolume", "2", "", on, K::Plain, true, 2},
    {"Soundvolume", "EditMenu/OptionsSoundVolume", "3", "", on, K::Plain, true, 3},
    {"Soundvolume", "EditMenu/OptionsSoundVolume", "4", "", on, K::Plain, true, 4},
    {"Soundvolume", "EditMenu/OptionsSoundVolume", "5", "", on, K::Plain, true, 5},
    {"Soundvolume", "EditMenu/OptionsSoundVolume", "6", "", on, K::Plain, true, 6},
    {"Soundvolume", "EditMenu/OptionsSoundVolume", "7", "", on, K::Plain, true, 7},
    {"Soundvolume", "EditMenu/OptionsSoundVolume", "8", "", on, K::Plain, true, 8},
    {"Soundvolume", "EditMenu/OptionsSoundVolume", "9", "", on, K::Plain, true, 9},
    {"Soundvolume", "EditMenu/OptionsSoundVolume", "10", "", on, K::Plain, true, 10},
    {"OptionsMuteSounds", "EditMenu", Strings::mutesounds, "Ctrl+Shift+M", on},
    {"OptionsSpeech", "EditMenu", Strings::speech, "", on},
    {"OptionsSpeechOn", "EditMenu/OptionsSpeech", Strings::speechOn, "", on},
    {"OptionsSpeechSettings", "EditMenu/OptionsSpeech", Strings::speechSettings, "", on},
    {"OptionsPreferences", "EditMenu", Strings::options, "", on, K::Prefs},
};

const MenuRow kViewMenu[] = {
    {"UntitledMenu10", "", Strings::view, "", off},
    {"OptionsToolbar", "UntitledMenu10", Strings::toolbar, "Ctrl+Shift+T", on},
    {"ViewCustomizeToolbar", "UntitledMenu10", Strings::customizetoolbar, "", on},
    {"ViewThemes", "UntitledMenu10", Strings::themes_menu, "", on},
    {"UntitledMenu12", "UntitledMenu10", "-", "", on},
    {"viewFullscreen", "UntitledMenu10", Strings::fullscreen, "", on},
    {"StringsviewZoom", "UntitledMenu10", Strings::zoom, "", on},
    {"ZoomLarger", "UntitledMenu10/StringsviewZoom", Strings::larger, "Ctrl+=", on},
    {"ZoomSmaller", "UntitledMenu10/StringsviewZoom", Strings::smaller, "Ctrl+-", on},
    {"UntitledSeparator", "UntitledMenu10/StringsviewZoom", "-", "", on},
    {"ZoomStringsreset", "UntitledMenu10/StringsviewZoom", Strings::reset, "Ctrl+0", on},
    {"ViewSnapWindowtoRoomSize", "UntitledMenu10", Strings::snaptoroomsize, "", on},
    {"UntitledSeparator5", "UntitledMenu10", "-", "", on},
    {"ViewTextSize", "UntitledMenu10", Strings::textsize, "", on},
    {"ViewMakeTextBigger", "UntitledMenu10/ViewTextSize", Strings::maketextbigger, "Ctrl+.", on},
    {"ViewMakeTextSmaller", "UntitledMenu10/ViewTextSize", Strings::maketextsmaller, "", on},
    {"UntitledSeparator3", "UntitledMenu10/ViewTextSize", "-", "", on},
    {"ViewMakeTextNormalSize", "UntitledMenu10/ViewTextSize", Strings::reset, "Ctrl+/", on},
    {"ViewShowDoors", "UntitledMenu10", Strings::showdoors, "Ctrl+Shift+D", on},
    {"ViewShowNames", "UntitledMenu10", Strings::shownames, "Ctrl+N", on},
    {"AvatarsChangeAvatarName", "UntitledMenu10", Strings::changeusername, "", on},
};

const MenuRow kHistoryMenu[] = {
    {"HistoryMenu", "", Strings::history, "", on},
    {"OptionsBack", "HistoryMenu", Strings::goback, "Ctrl+[", off},
    {"OptionsForth", "HistoryMenu", Strings::goforward, "Ctrl+]", off},
    {"HistoryHome", "HistoryMenu", Strings::home, "Ctrl+Shift+H", on},
    {"UntitledSeparator1", "HistoryMenu", "-", "", on},
    {"HistoryItem", "HistoryMenu", "", "", off, K::Plain, true, 0},
};

const MenuRow kBookmarksMenu[] = {
    {"UntitledMenu9", "", Strings::bookmarks, "", off},
    {"BookMarksAddtoBookmarks", "UntitledMenu9", Strings::addtobookmarks, "Ctrl+B", off},
    {"BookmarksEditBookmarks", "UntitledMenu9", Strings::editbookmarks, "", on},
    {"HelpVivivuDirectory", "UntitledMenu9", Strings::livedirectory, "", on},
    {"sep", "UntitledMenu9", "-", "", on},
    {"StringsbookmarksAutoUpdateBookmarks", "UntitledMenu9", Strings::bookmarksAutoUpdateBookmarks, "", on},
};

const MenuRow kWindowMenu[] = {
    {"WindowMenu", "", Strings::tools, "", on},
    {"OptionsFindUsers", "WindowMenu", Strings::userlist, "Ctrl+F", on},
    {"OptionsGotoRoom", "WindowMenu", Strings::roomlist, "Ctrl+G", on},
    {"OptionsTranslate", "WindowMenu", Strings::translate_menu, "", on},
    {"UntitledSeparator4", "WindowMenu", "-", "", on},
    {"OptionsChatLog", "WindowMenu", Strings::log, "Ctrl+L", on},
    {"OptionsClassicChatLog", "WindowMenu", Strings::chatLogMenuClassic, "", on},
    {"OptionsDraw", "WindowMenu", Strings::draw, "Ctrl+D", on},
    {"OptionsPropWindow", "WindowMenu", Strings::propwindow, "Ctrl+P", on},
    {"CyborgParent", "WindowMenu", "Cyborg", "", on},
    {"FileEditCyborg", "WindowMenu/CyborgParent", Strings::editcyborg, "Ctrl+E", on},
    {"CyborgSyntaxColors", "WindowMenu/CyborgParent", "Syntax Colors", "", on},
    {"CyborgDarkMode", "WindowMenu/CyborgParent", "Dark Mode", "", on},
    {"WindowSmiley", "WindowMenu", Strings::smileyfaces, "Ctrl+Shift+F", on},
    {"OptionsSoundsWindow", "WindowMenu", Strings::sounds, "Ctrl+Shift+S", on},
    {"WindowAvatarMacros", "WindowMenu", Strings::avatarmacros, "", on},
    {"WindowDecorations", "WindowMenu", Strings::nickdecorations, "", on},
    {"WindowDecorationBag", "WindowMenu", Strings::decorationbag, "", on},
    {"WindowChatLogArchive", "WindowMenu", Strings::chatlogarchive, "", on},
    {"UntitledSeparator0", "WindowMenu", "-", "", on},
    {"OptionsOperator", "WindowMenu", Strings::operator_, "Ctrl+Alt+W", on},
};

// Declared with empty captions: the application puts a captioned one on the
// bar when the user has operator status.
const MenuRow kOperatorMenu[] = {
    {"oper", "", "", "", off},
    {"OperatorNewRoom", "oper", "", "", off},
    {"OperatorRoomInfo", "oper", "", "", off},
    {"UntitledMenu8", "oper", "-", "", off},
    {"OperatorNewDoor", "oper", "", "", off},
    {"OperatorDoorInfo", "oper", "", "", off},
    {"OperatorDoorLayers", "oper", "", "", off},
    {"DoorLayersMovetoBottom", "oper/OperatorDoorLayers", "", "", off},
    {"DoorLayersMoveBackwards", "oper/OperatorDoorLayers", "", "", off},
    {"DoorLayersMooveForwards", "oper/OperatorDoorLayers", "", "", off},
    {"DoorLayersMovetoTop", "oper/OperatorDoorLayers", "", "", off},
    {"OperatorRotateDoor", "oper", "", "", off},
    {"RotateDoorRight", "oper/OperatorRotateDoor", "", "", off},
    {"RotateDoorLeft", "oper/OperatorRotateDoor", "", "", off},
    {"UntitledMenu7", "oper", "-", "", off},
    {"OperatorAuthoring", "oper", "", "", off},
    {"OperatorDragImages", "oper", "", "", off},
    {"UntitledMenu6", "oper", "-", "", off},
    {"OperatorShowCoords", "oper", "", "", off},
};

// Hidden, and taken off the bar when the main window opens.
const MenuRow kPropEditorMenu[] = {
    {"PropEditorMacMenu", "", "Prop Editor", "", on, K::Plain, false},
    {"MacPEFileExportasPNG", "PropEditorMacMenu", Strings::export_, "", on},
    {"MacPEPropSep1", "PropEditorMacMenu", "-", "", on},
    {"MacPEImageImageSize", "PropEditorMacMenu", Strings::imagesize, "", on},
    {"MacPEImageAdjustmentsBrightnessContrast", "PropEditorMacMenu", Strings::brightness, "", on},
    {"MacPEAdjustmentsInvert", "PropEditorMacMenu", Strings::invert, "", on},
    {"MacPEPropSep2", "PropEditorMacMenu", "-", "", on},
    {"MacPEImageRotationRotateRight", "PropEditorMacMenu", Strings::rotateright, "", on},
    {"MacPEImageRotationRotateLeft", "PropEditorMacMenu", Strings::rotateleft, "", on},
    {"MacPEImageRotationFlipHorizontal", "PropEditorMacMenu", Strings::fliphorizontal, "", on},
    {"MacPEImageRotationFlipVertical", "PropEditorMacMenu", Strings::flipvertical, "", on},
    {"MacPEImageCropToSelection", "PropEditorMacMenu", Strings::crop, "", on},
    {"MacPEPropSep3", "PropEditorMacMenu", "-", "", on},
    {"MacPEViewCheckerBoard", "PropEditorMacMenu", Strings::checkerboard, "", on},
    {"MacPEBackgroundSolidColor", "PropEditorMacMenu", Strings::solidcolor, "", on},
};

const MenuRow kHelpMenu[] = {
    {"UntitledMenu0", "", Strings::help, "", off},
    {"AppleAboutQuillhaven", "UntitledMenu0", Strings::aboutquillhaven, "", on, K::Apple},
    {"HelpDocumentation", "UntitledMenu0", Strings::documentation, "", on},
    {"HelpReleaseNotes", "UntitledMenu0", Strings::releasenotes, "", on},
    {"HelpWhatsNew", "UntitledMenu0", Strings::whatsnew, "", on},
    {"HelpReportbug", "UntitledMenu0", Strings::reportbug, "", on},
    {"AppleCheckforUpdates", "UntitledMenu0", Strings::checkforupdates, "", on, K::Apple},
    {"VivivuHostingBrindlewoods", "UntitledMenu0", Strings::hostyourvivivu, "", on},
};

// The ticks that stand for settings. A window-open tick is written by its
// window, not by choosing the item.
std::vector<std::pair<const char*, Binding>> settingTicks() {
  return {
      {"FileAROff", Binding::Choice<std::int64_t>(Pref::autoReconnectMinutes, 0)},
      {"FileAR1", Binding::Choice<std::int64_t>(Pref::autoReconnectMinutes, 1)},
      {"FileAR2", Binding::Choice<std::int64_t>(Pref::autoReconnectMinutes, 2)},
      {"FileAR5", Binding::Choice<std::int64_t>(Pref::autoReconnectMinutes, 5)},
      {"FileARTries3", Binding::Choice<std::int64_t>(Pref::autoReconnectTries, 3)},
      {"FileARTries5", Binding::Choice<std::int64_t>(Pref::autoReconnectTries, 5)},
      {"FileARTries10", Binding::Choice<std::int64_t>(Pref::autoReconnectTries, 10)},
      {"OptionsSpeechOn", Binding::Flag(Pref::speechOn)},
      {"OptionsToolbar", Binding::Flag(Pref::toolbarShown)},
      {"ViewSnapWindowtoRoomSize", Binding::Flag(Pref::snapWindowToRoomSize)},
      {"ViewShowNames", Binding::Flag(Pref::showNames)},
      {"StringsbookmarksAutoUpdateBookmarks", Binding::Flag(Pref::autoUpdateBookmarks)},
      {"CyborgSyntaxColors", Binding::Flag(Pref::syntaxHighlight)},
      {"CyborgDarkMode", Binding::Flag(Pref::cyborgEditorDark)},
      {"OptionsChatLog", Binding::Flag(Pref::chatLogOpen, MenuItem::OnChoose::Nothing)},
      {"OptionsPropWindow", Binding::Flag(Pref::propWindowOpen, MenuItem::OnChoose::Nothing)},
  };
}

constexpr char kSoundvolume[] = "Soundvolume";
constexpr char kHistoryItem[] = "HistoryItem";

}  // namespace

Menu::Menu() {
  FileMenu();
  EditMenu();
  UntitledMenu10();
  HistoryMenu();
  UntitledMenu9();
  WindowMenu();
  oper();
  PropEditorMacMenu();
  UntitledMenu0();
  for (auto& [name, binding] : settingTicks()) RequireItem(QLatin1String(name)).BindCheck(binding);
  for (int level = 0; level <= 10; ++level)
    RequireItem(QLatin1String(kSoundvolume), level)
        .BindCheck(Binding::Choice<std::int64_t>(Pref::soundVolumeLevel, level));
}

void Menu::FileMenu() { Build(kFileMenu); }
void Menu::EditMenu() { Build(kEditMenu); }
void Menu::UntitledMenu10() { Build(kViewMenu); }
void Menu::HistoryMenu() { Build(kHistoryMenu); }
void Menu::UntitledMenu9() { Build(kBookmarksMenu); }
void Menu::WindowMenu() { Build(kWindowMenu); }
void Menu::oper() { Build(kOperatorMenu); }
void Menu::PropEditorMacMenu() { Build(kPropEditorMenu); }
void Menu::UntitledMenu0() { Build(kHelpMenu); }

// The Tools menu's Operator item is ticked while the Operator menu is on the bar.
void Menu::RemoveOperatorMenu() {
  if (MenuItem* menu = Child(QStringLiteral("oper"))) menu->Close();
  RequireItem(QStringLiteral("OptionsOperator")).SetChecked(false);
}

void Menu::InsertOperatorMenu() {
  if (!Child(QStringLiteral("oper"))) BuildAt(std::max(0, Count() - 1), kOperatorMenu);
  RequireItem(QStringLiteral("OptionsOperator")).SetChecked(true);
}

void Menu::RemovePropEditorMenu() {
  for (int i = Count() - 1; i >= 0; --i) {
    if (Item(i)->Name().compare(QLatin1String("PropEditorMacMenu"), Qt::CaseInsensitive) == 0) {
      Remove(i);
      return;
    }
  }
}

void Menu::RemoveHistoryTemplate() {
  MenuItem& history = ItemAt(u"HistoryMenu");
  if (history.Count() > HistoryEntryPosition) history.Remove(HistoryEntryPosition);
}

void Menu::AddHistoryEntry(const QString& caption, const QString& tag) {
  MenuItem& history = ItemAt(u"HistoryMenu");
  const QLatin1String entryName(kHistoryItem);
  int nextIndex = 0;
  for (int i = history.Count() - 1; i >= 0; --i) {
    const MenuItem* entry = history.Item(i);
    if (entry->Name().compare(entryName, Qt::CaseInsensitive) != 0) continue;
    if (entry->Tag().toString() == tag)
      history.Remove(i);
    else
      nextIndex = std::max(nextIndex, entry->Index() + 1);
  }
  auto entry = std::make_unique<MenuItem>();
  entry->SetName(entryName);
  entry->SetIndex(nextIndex);
  entry->SetText(caption);
  entry->SetTag(tag);
  history.Insert(std::min(HistoryEntryPosition, history.Count()), std::move(entry));
}

void Menu::UpdatePasteItem() {
  MenuItem* paste = ItemAt(u"EditMenu").Item(PastePosition);
  const QMimeData* clipboard = QGuiApplication::clipboard()->mimeData();
  if (clipboard && clipboard->hasImage()) {
    paste->SetText(Strings::pasteimage());
    paste->SetEnabled(true);
    paste->SetName(QStringLiteral("EditPasteAvatar"));
  } else {
    paste->SetText(Strings::paste());
    paste->SetName(QStringLiteral("EditPaste"));
  }
}

void Menu::UseSoundsItemForOlderSystems(int windowsMajorVersion) {
  if (windowsMajorVersion >= 6) return;
  for (int level = 0; MenuItem* member = FindItem(QLatin1String(kSoundvolume), level); ++level) member->Close();
  MenuItem& edit = ItemAt(u"EditMenu");
  if (MenuItem* volume = edit.Child(QStringLiteral("OptionsSoundVolume"))) volume->Close();
  auto sounds = std::make_unique<MenuItem>();
  sounds->SetName(QStringLiteral("OptionsSoundVolume"));
  sounds->SetAutoEnable(true);
  sounds->SetText(Strings::sounds());
  // Sound on is level 10, off level 0; a level not yet chosen plays.
  sounds->BindCheck({[] { return Pref::soundVolumeLevel != 0; },
                     [](bool play) { Pref::soundVolumeLevel = play ? 10 : 0; }, MenuItem::OnChoose::Toggle});
  edit.Insert(std::min(SoundVolumePosition, edit.Count()), std::move(sounds));
}
