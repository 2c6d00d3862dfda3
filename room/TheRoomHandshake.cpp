#include "room/TheRoom.h"

#include "common/Strings.h"
#include "room/RoomHost.h"

void TheRoom::ReceivedGreeting(const ByteBlock& m) {
  Q_UNUSED(m);
  // Sends nothing when this connection has sent its logon already.
  sendRegistration();
}

void TheRoom::ReceivedExtendedInfo(const ByteBlock& m) {
  Q_UNUSED(m);
  // One toolbar serves every tab, so any room's message sets it.
  if (const auto& button = RoomHosting::Host().ButtonEnabled) button(Strings::authoringmode(), isOperator());
}
