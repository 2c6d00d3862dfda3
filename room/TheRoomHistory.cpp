// The room's side of its history of visited places.
#include "common/Strings.h"
#include "room/RoomHost.h"
#include "room/TheRoom.h"

void TheRoom::backforthbuttonenabler() const {
  const auto& button = RoomHosting::Host().ButtonEnabled;
  if (!button) return;
  button(Strings::goback(), RoomHistoryINDEX - 1 > 0);
  button(Strings::goforward(), qint64(RoomHistory.size()) - 1 >= RoomHistoryINDEX + 1);
}
