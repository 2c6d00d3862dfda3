#pragma once
// What the room's mouse handling needs of the mouse event and the desktop:
// the button and Alt state of the press being handled, the canvas cursors,
// the pop-up menus and the prop drags.
//
// Pop-ups are built anew at every opening as a plain list of entries and
// shown at the pointer; the chosen entry comes back as the stored entry, so
// two entries with the same text stay distinct, and the caller compares its
// text with the texts of the keys as they read now. Showing one runs a
// nested event loop: the caller re-reads the room's users and spots after
// it returns, and stops when the room is gone.
#include <QByteArray>
#include <QImage>
#include <QString>

#include <functional>
#include <memory>
#include <utility>
#include <vector>

class TheRoom;

namespace RoomInput {

// The press (or release) being handled: secondary button, Alt in the
// event's own modifiers. Set by the room view before it calls the room.
struct MouseEvent {
  bool contextual = false;
  bool alt = false;
};
[[nodiscard]] const MouseEvent& Current();
void SetCurrent(MouseEvent event);

// The main window's side of the gestures: its authoring mode (the item
// ticked, whichever room is shown), a menu item's tick, the system beep,
// the authoring selection and the repaint of the active room at once.
[[nodiscard]] bool MainAuthoring();
[[nodiscard]] bool Checked(const char* item);
void Beep();
void SetSelection(qint64 index);
void UpdateEnvironment();
// A canvas coordinate in room units: divided by the zoom, truncated.
[[nodiscard]] qint64 ToRoom(qint64 v, float zoom);

// The room canvas's cursors.
enum Cursor : int { Arrow, PointingFinger, OpenHand, Pencil, Eyedropper };
void SetBGcursor(Cursor cursor);

// One entry of a pop-up: "-" is a separator. A main-menu item placed as it
// is carries its name in `item`: its caption and tick come from the menu
// bar and picking it runs its command.
struct MenuEntry {
  MenuEntry() = default;
  // Not explicit: menus are written as lists of their texts.
  MenuEntry(QString entryText, bool tick = false, bool on = true, QString shortcutText = {})
      : text(std::move(entryText)), checked(tick), enabled(on), shortcut(std::move(shortcutText)) {}

  QString text;
  bool checked = false;
  bool enabled = true;
  QString shortcut;  // shown only
  QString item;
  std::vector<MenuEntry> children;
};
using Menu = std::vector<MenuEntry>;

// Shows the menu at the pointer; the chosen entry (also one of a
// submenu), or none.
const MenuEntry* PopUp(const Menu& menu);
// Tests answer pop-ups without a window: the chooser gets the menu and
// returns the entry to pick, or none.
using Chooser = std::function<const MenuEntry*(const Menu& menu)>;
void SetChooser(Chooser chooser);
// The entry with that text (searching submenus), or none: for choosers.
[[nodiscard]] const MenuEntry* Find(const Menu& menu, const QString& text);

// The picture size the prop bag window's last drag carried; 0: none.
inline qint64 mWinBagDragWidth = 0;
inline qint64 mWinBagDragHeight = 0;

// The private MIME type of the program's own prop drags: the 9-byte record
// (origin, id, checksum little-endian) travels with the drag itself.
inline constexpr char kPropMime[] = "application/x-quillhaven-prop";
// A prop record: origin byte, prop id, checksum.
[[nodiscard]] QByteArray PropRecord(quint8 origin, qint64 propId, quint32 checksum);
// Starts a prop drag from the room view with that record, the prop id as
// its text and the picture under a closed hand; returns when it ends.
void DragProp(const QImage& picture, qint64 propId, const QByteArray& record);

}  // namespace RoomInput
