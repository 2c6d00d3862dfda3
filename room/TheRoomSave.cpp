#include "room/TheRoom.h"

#include "common/CrashRing.h"
#include "common/DebugCategories.h"
#include "room/RoomHost.h"

#include <QColor>

void TheRoom::ReceivedRoomSaved(const ByteBlock& m) {
  // The room stays: occupants and what plays keep going; the description
  // that was saved replaces the room's information, loose props and paint.
  const QString previousBackground = ROOMINFObgfullname;
  clearroom(false);
  roomdata(m, false);
  const bool backgroundKept = ROOMINFObgfullname == previousBackground && mBgLoadedFor == ROOMINFObgfullname;
  if (backgroundKept) {
    Globals::DebugLogCat(Globals::DebugCat::IPT,
                         QStringLiteral("[ROOMSET] background kept: ") + ROOMINFObgname +
                             QStringLiteral("; ROOMREADY only for new or changed spots:"),
                         QColor(0x00, 0x88, 0x00));
    if (isCurrentRoom()) PAINTrects.assign(1, 0);
    return;
  }
  mBgLoadedFor.clear();
  const RoomHost& host = RoomHosting::Host();
  const bool loaded = host.RequestPicture ? host.RequestPicture(*this, ROOMINFObgname, true, customBGurl) : false;
  if (!loaded && isCurrentRoom()) PAINTrects.assign(1, 0);
}
