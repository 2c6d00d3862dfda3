// What the room offers its script host beyond the event channel.
#include "room/TheRoom.h"

bool TheRoom::cyborgsAREon() const {
  if (currentUserStatus & 1) return true;
  return (serverflags & 2) != 0 && (ROOMINFOflags & 16) == 0;
}
