#pragma once
// The main menu bar, shared by the application and the main window: File,
// Edit, View, History, Bookmarks, Tools (named WindowMenu), Operator (named
// oper), Prop Editor and Help. It only declares items; the application and
// the main window bind handlers to them by name (MenuDispatch) and other code
// finds them by name. Ticks that stand for settings show and write those
// settings, so the settings can be loaded before the bar exists.
#include "ui/menus/MenuBar.h"

class Menu final : public MenuBar, public SharedMenuBar<Menu> {
 public:
  // Runs the nine builders in bar order, then ties the ticks to their settings.
  Menu();

  // ---- Builders, one per top-level menu, in bar order ----------------------
  void FileMenu();
  void EditMenu();
  void UntitledMenu10();  // View
  void HistoryMenu();
  void UntitledMenu9();  // Bookmarks
  void WindowMenu();     // captioned Tools
  void oper();           // Operator, declared with empty captions
  void PropEditorMacMenu();
  void UntitledMenu0();  // Help

  // ---- Changes that the application and the main window make ---------------

  // Positions that other code relies on.
  static constexpr int PastePosition = 4;         // in the Edit menu
  static constexpr int SoundVolumePosition = 8;   // in the Edit menu
  static constexpr int HistoryEntryPosition = 4;  // in the History menu

  // Takes the Operator menu off the bar (nothing when it is not on it) and
  // unticks Tools > Operator.
  void RemoveOperatorMenu();
  // Puts a new Operator menu, with the declared items, in front of the last
  // top-level menu (Help) unless one is on the bar, and ticks Tools > Operator.
  void InsertOperatorMenu();
  // Takes the Prop Editor menu off the bar: the last top-level menu of that
  // name, searching from the end.
  void RemovePropEditorMenu();

  // Takes the History menu's template entry (position 4) off at start.
  void RemoveHistoryTemplate();
  // Puts a history entry directly under the separator, newest first; an
  // older entry with the same tag goes. Each entry is a member of the item
  // array HistoryItem with an index of its own; the caption may be any text
  // a server gave.
  void AddHistoryEntry(const QString& caption, const QString& tag);

  // The Edit menu's position 4 reads "Paste image" and is named
  // EditPasteAvatar while the clipboard holds a picture, else "Paste" and
  // EditPaste.
  void UpdatePasteItem();

  // On a Windows major version below 6 the sound volume submenu gives way to
  // a plain Sounds item at position 8, ticked while sound is on. Nothing on
  // any later version.
  void UseSoundsItemForOlderSystems(int windowsMajorVersion);
};
