// Client commands on the connection and the user: the operator password,
// the packet log, the server's address, the worn prop ids, the keep-alive
// answer and the chat input's size.
#include "common/Pref.h"
#include "common/PrefEncoding.h"
#include "protocol/RivuroRovar.h"
#include "room/ChatCommands.h"
#include "room/RoomHost.h"
#include "room/TheRoom.h"

namespace ChatCommands {

namespace {

constexpr quint32 kBlack = 0x000000;
constexpr quint32 kBlue = 0x0000FF;
constexpr quint32 kGreen = 0x00CC00;
constexpr quint32 kOrange = 0xFF6600;
constexpr qint64 kSmallestInput = 9;
constexpr qint64 kLargestInput = 36;

// The password goes out enciphered; the typed line that held it is kept out
// of the input history by the chat input.
End operatorRequest(Context& c) {
  QByteArray bytes = c.argument.toUtf8();
  const QByteArray enciphered = RivuroRovar::EncryptString(bytes);
  c.room.password = QString::fromLatin1(enciphered);
  c.room.sendOperatorRequest(c.room.password);
  return End::Close;
}

End fixroomencoding(Context& c) {
  if (Pref::GetEncodingByName(c.room.serverTextEncoding).isUTF8() && !c.room.serverTextEncoding.isEmpty())
    c.room.aRoomConvertEncoding();
  else
    c.room.logmsg(QStringLiteral("Server must be set to utf8 with textcontrol first..."), kBlue);
  return End::Close;
}

End pktlog(Context& c) {
  if (c.room.logpackets != 0) {
    c.room.logpackets = 0;
    c.room.logmsg(QStringLiteral("Packet logging OFF"), kOrange);
  } else {
    c.room.logpackets = 1;
    c.room.logmsg(QStringLiteral("Packet logging ON"), kOrange);
  }
  return End::Close;
}

End address(Context& c) {
  c.room.logmsg(c.room.RemoteAddress(), kBlack);
  return End::Close;
}

End pid(Context& c) {
  c.room.logmsg(c.room.currentUser ? TheRoom::ID2String(c.room.currentUser) : QString(), kBlack);
  return End::Close;
}

End ping(Context& c) {
  c.room.sendPong();
  return End::Close;
}

End inputsize(Context& c) {
  const qint64 size = qint64(LeadingNumber(c.argument.trimmed()));
  if (size < kSmallestInput || size > kLargestInput) {
    c.room.logmsg(QStringLiteral("Usage: ~inputsize N  (N between 9 and 36)"), kBlue);
    return End::Close;
  }
  Pref::chatInputFontSize = size;
  if (const auto& apply = RoomHosting::Host().ApplyChatInputSize) apply();
  c.room.logmsg(QStringLiteral("Chat input size set to %1.").arg(size), kGreen);
  return End::Close;
}

}  // namespace

std::vector<Row> OperatorRows() {
  return {
      {{QStringLiteral("susr"), QStringLiteral("op")}, Right::None, operatorRequest},
      {{QStringLiteral("pktlog")}, Right::None, pktlog},
      {{QStringLiteral("fixroomencoding")}, Right::Operator, fixroomencoding},
      {{QStringLiteral("address")}, Right::None, address},
  };
}

std::vector<Row> UserRows() {
  return {
      {{QStringLiteral("pid")}, Right::None, pid},
      {{QStringLiteral("ping")}, Right::None, ping},
      {{QStringLiteral("inputsize")}, Right::None, inputsize},
  };
}

}  // namespace ChatCommands
