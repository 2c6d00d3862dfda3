// Client commands for navigation, server messages, the room's clean-up and
// the avatar's props, and the words accepted without effect.
#include "room/ChatCommands.h"
#include "room/TheRoom.h"

namespace ChatCommands {

namespace {

constexpr quint32 kBlack = 0x000000;
constexpr quint32 kBlue = 0x0000FF;
constexpr qint64 kClearAllPaint = 3;
constexpr qint64 kEveryLooseProp = -1;

End nothing(Context&) { return End::Close; }

End gotoRoom(Context& c) {
  c.room.gotoroom(qint64(LeadingNumber(c.argument)), false);
  return End::Close;
}

End gmsg(Context& c) {
  c.room.sendGlobalMsg(c.argument);
  return End::Close;
}

End rmsg(Context& c) {
  c.room.sendRoomMsg(c.argument);
  return End::Close;
}

End roomid(Context& c) {
  c.room.logmsg(QString::number(c.room.ROOMINFOid), kBlue);
  return End::Close;
}

End http(Context& c) {
  c.room.logmsg(c.room.serverhttp, kBlack);
  return End::Close;
}

End clean(Context& c) {
  c.room.sendDrawClear(kClearAllPaint);
  c.room.sendPropDelete(kEveryLooseProp);
  return End::Close;
}

End av(Context& c) {
  c.room.Setprops(TheRoom::IDstring2DATA(c.argument), true);
  return End::Close;
}

}  // namespace

std::vector<Row> NavigationRows() {
  return {
      {{QStringLiteral("debug"), QStringLiteral("dump"), QStringLiteral("crash"), QStringLiteral("realcrash"),
        QStringLiteral("simoom"), QStringLiteral("crashtest"), QStringLiteral("sorvelta"), QStringLiteral("betadebug")},
       Right::None,
       nothing},
      {{QStringLiteral("goto")}, Right::UserScripts, gotoRoom},
      {{QStringLiteral("gmsg")}, Right::UserScripts, gmsg},
      {{QStringLiteral("rmsg")}, Right::UserScripts, rmsg},
      {{QStringLiteral("roomid")}, Right::UserScripts, roomid},
      {{QStringLiteral("http")}, Right::None, http},
      {{QStringLiteral("clean")}, Right::UserScripts, clean},
      {{QStringLiteral("av")}, Right::None, av},
  };
}

}  // namespace ChatCommands
