#pragma once
// Connects the rooms' message handlers to the windows above them: the boxes
// a server's messages open go through the alert service.
namespace RoomHookup {

// Installs the room host; the start-up calls it before any room connects.
void Install();

}  // namespace RoomHookup
