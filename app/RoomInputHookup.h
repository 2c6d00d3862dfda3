#pragma once
// Connects the room's mouse handling to the main window: the menu items'
// ticks and tags that hold the gestures' modes and state, the Operator
// menu's title, the beep and the double-click test.
struct RoomHost;

namespace RoomInputHookup {

// Fills the room host's input members; RoomHookup installs the host.
void Install(RoomHost& host);

}  // namespace RoomInputHookup
