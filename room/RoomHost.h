#pragma once
// What the room's message handlers need of the layers above the room: the
// tab bar, the status line and history menu, the toolbar, the menus, the
// login dialog, internal sounds and the room media downloads. The room must
// not include them, so the application installs these callbacks at start-up
// and tests install recording fakes. An empty member does nothing.
//
// None of them may run a nested event loop: a box is shown and the call
// returns. After a call the room re-checks that it still exists.
#include <QString>

#include <functional>

class TheRoom;

struct RoomHost {
  // The numbered status of the room's tab: 1 connected, 3 connection lost,
  // 4 the server said goodbye.
  std::function<void(TheRoom& room, qint64 status)> ChangeTabStatus;
  // A message box that does not block: the alert service shows it.
  std::function<void(const QString& text)> ShowMessage;
  // The main window's status line.
  std::function<void(const QString& text)> StatusMsg;
  // A visited room for the history menu.
  std::function<void(const QString& label, const QString& address)> HistoryAdd;
  // Enables or disables the toolbar button of that name.
  std::function<void(const QString& name, bool enabled)> ButtonEnabled;
  // The Operator menu: whether its item is ticked, and putting it on the
  // menu bar or taking it off.
  std::function<bool()> OperatorChecked;
  // True while the main window is in authoring mode.
  std::function<bool()> isAuthoring;
  std::function<void(bool open)> OperatorMenu;
  // The login dialog of the room: 0 shown, 1 shown with its error state,
  // 2 closed.
  std::function<void(TheRoom& room, int how)> Authenticate;
  // An internal sound by name ("SignOn", "DoorClose", ...).
  std::function<void(const QString& name)> PlayInternalSound;
  // Room media: a picture request (true when it was loaded at once), the
  // server's default room script.
  std::function<bool(TheRoom& room, const QString& name, bool background, const QString& customUrl)> RequestPicture;
  std::function<void(TheRoom& room, const QString& roomText)> requestDefaultRoomScript;
  // Plays a sound of the room's server media folder (a missing one is asked
  // for when `fetchIfMissing`).
  std::function<void(TheRoom& room, const QString& name, bool repeat, bool asMidi, bool fetchIfMissing)> playsound;
  // Reads text aloud (the speech bridge); `interrupt` cuts off what is
  // being read.
  std::function<void(const QString& text, bool interrupt)> SpeakText;
  // The main window's occupant count text.
  std::function<void(const QString& text)> UserCountText;
};

namespace RoomHosting {

// Replaces the callbacks.
void SetRoomHost(RoomHost host);
[[nodiscard]] const RoomHost& Host();

}  // namespace RoomHosting
