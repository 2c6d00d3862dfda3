// Client commands on the room's spots and whole room descriptions: a fresh
// clickable area for a spot, spot selection and deletion, copying a room
// description and writing it back, and the live slide switch.
#include "common/Pref.h"
#include "common/Strings.h"
#include "graphics/MyPicture.h"
#include "room/ChatCommands.h"
#include "room/DoorInfo.h"
#include "room/Main.h"
#include "room/RoomHost.h"
#include "room/TheRoom.h"

namespace ChatCommands {

namespace {

constexpr quint32 kBlack = 0x000000;
constexpr quint32 kBlue = 0x0000FF;
constexpr quint32 kRed = 0xCC0000;
constexpr quint32 kGreen = 0x00CC00;

End restoredoor(Context& c) {
  TheRoom& room = c.room;
  const qint64 n = qint64(LeadingNumber(c.argument.trimmed()));
  if (n <= 0) {
    room.logmsg(
        QStringLiteral("Usage: ~restoredoor <doorID>  -- resets door's hotzone to a 4-point rect at room center"),
        kBlue);
    return End::AtOnce;
  }
  std::shared_ptr<DoorInfo> spot;
  for (const auto& candidate : room.door)
    if (candidate && candidate->id == n) {
      spot = candidate;
      break;
    }
  if (!spot) {
    room.logmsg(QStringLiteral("Door id %1 not found in this room.").arg(n), kRed);
    return End::AtOnce;
  }
  qint64 W = 512;
  qint64 H = 384;
  if (room.CurrentBG) {
    if (room.CurrentBG->Width() > 0) W = room.CurrentBG->Width();
    if (room.CurrentBG->Height() > 0) H = room.CurrentBG->Height();
  }
  qint64 w = 80;
  qint64 h = 60;
  if (W / 3 < 80) w = W / 3;
  if (H / 3 < 60) h = H / 3;
  if (w < 20) w = 20;
  if (h < 20) h = 20;
  spot->x = W / 2;
  spot->y = H / 2;
  spot->Points = {0, (0 - w) / 2, (0 - h) / 2, w / 2, (0 - h) / 2, w / 2, h / 2, (0 - w) / 2, h / 2};
  const QByteArray save = room.roomdataSEND(false, true);
  if (!save.isEmpty()) room.Write(save);
  room.logmsg(QStringLiteral("Door id %1 hotzone reset: 4-point rect %2x%3 centered at (%4,%5)")
                  .arg(n)
                  .arg(w)
                  .arg(h)
                  .arg(spot->x)
                  .arg(spot->y),
              kGreen);
  room.PAINTROOM();
  return End::Close;
}

End copyroom(Context& c) {
  TheRoom& room = c.room;
  if ((room.ROOMINFOflags & 1) == 1 || !room.ROOMINFOpassword.isEmpty()) {
    room.logmsg(Strings::theroomislocked(), kBlack);
    return End::Close;
  }
  room.sendSusrMsg(QStringLiteral("I've copied the room. Name: ") + room.ROOMINFOname + QStringLiteral(", ID: ") +
                   QString::number(room.ROOMINFOid));
  const QByteArray copy = room.roomdataSEND(false, true);
  if (Main* main = Main::existing()) {
    main->roomcopy = copy;
    main->roomcopyLittleEndian = room.servertype;
  }
  room.logmsg(QStringLiteral("Room data is %1 bytes.").arg(copy.size()), kBlack);
  return End::Close;
}

End pasteroom(Context& c) {
  TheRoom& room = c.room;
  const Main* main = Main::existing();
  if (!main || main->roomcopy.isEmpty()) return End::Close;
  // The description's numbers are in the byte order of the server it was
  // copied from; another server would read them wrongly.
  if (main->roomcopyLittleEndian != room.servertype) {
    room.logmsg(QStringLiteral("pasteroom: the copied room uses the other byte order; nothing sent."), kRed);
    return End::Close;
  }
  room.Write(main->roomcopy);
  return End::Close;
}

void selectSpot(TheRoom& room, qint64 index) {
  if (const auto& select = RoomHosting::Host().SetSelectedSpotIndex) select(index);
  room.PAINTROOM();
  room.opendoorinfo(index, false);
}

End selectdoorindex(Context& c) {
  const qint64 i = qint64(LeadingNumber(c.argument));
  const qint64 count = qint64(c.room.door.size());
  if (i >= 0 && i < count)
    selectSpot(c.room, i);
  else
    c.room.logmsg(QStringLiteral("selectdoorindex: index %1 out of range (doors=%2)").arg(i).arg(count), kRed);
  return End::Close;
}

End selectdoorid(Context& c) {
  const double target = LeadingNumber(c.argument);
  for (std::size_t i = 0; i < c.room.door.size(); ++i)
    if (c.room.door[i] && double(c.room.door[i]->id) == target) {
      selectSpot(c.room, qint64(i));
      break;
    }
  return End::Close;
}

End searchscripts(Context& c) {
  for (std::size_t i = 0; i < c.room.door.size(); ++i)
    if (c.room.door[i] && c.room.door[i]->script.contains(c.argument, Qt::CaseInsensitive)) {
      selectSpot(c.room, qint64(i));
      break;
    }
  return End::Close;
}

End deletedoorid(Context& c) {
  c.room.sendSpotDelete(qint64(LeadingNumber(c.argument)));
  return End::Close;
}

End deletedoorindex(Context& c) {
  const qint64 i = qint64(LeadingNumber(c.argument));
  if (i >= 0 && i < qint64(c.room.door.size()) && c.room.door[std::size_t(i)])
    c.room.sendSpotDelete(c.room.door[std::size_t(i)]->id);
  return End::Close;
}

End superslide(Context& c) {
  Pref::superslidelive = !Pref::superslidelive;
  c.room.logmsg(Pref::superslidelive
                    ? QStringLiteral("SuperSlide is ON... users will now see when you right click slide "
                                     "(warning you may lag other users or the server may automatically "
                                     "kill you for flooding!)")
                    : QStringLiteral("SuperSlide is OFF..."),
                kBlack);
  return End::Close;
}

}  // namespace

std::vector<Row> AuthoringRows() {
  return {
      {{QStringLiteral("restoredoor"), QStringLiteral("restoredoorid")}, Right::UserScripts, restoredoor},
      {{QStringLiteral("superslide")}, Right::None, superslide},
      {{QStringLiteral("copyroom")}, Right::Operator, copyroom},
      {{QStringLiteral("pasteroom")}, Right::Operator, pasteroom},
      {{QStringLiteral("selectdoorindex")}, Right::Operator, selectdoorindex},
      {{QStringLiteral("selectdoorid")}, Right::Operator, selectdoorid},
      {{QStringLiteral("searchscripts")}, Right::Operator, searchscripts},
      {{QStringLiteral("deletedoorid")}, Right::Operator, deletedoorid},
      {{QStringLiteral("deletedoorindex")}, Right::Operator, deletedoorindex},
  };
}

}  // namespace ChatCommands
