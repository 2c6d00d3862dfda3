#include "room/TheRoom.h"

#include "common/Pref.h"
#include "common/StringUtils.h"
#include "common/Strings.h"
#include "room/Main.h"
#include "room/RoomHost.h"
#include "room/RoomMessageFields.h"

namespace {

constexpr quint32 kErrorColour = 0x0000FF;
constexpr quint32 kPingColour = 0xFF0000;
constexpr quint32 kAuthColour = 0xFF8C00;

}  // namespace

void TheRoom::ReceivedFilePiece(const ByteBlock& m) { FileData(m); }

void TheRoom::ReceivedFileNotFound(const ByteBlock& m) {
  FileNotFound(decodeServerText(RoomMessageFields::LengthPrefixed(m, 12)));
}

void TheRoom::ReceivedMediaAddress(const ByteBlock& m) {
  const bool wasEmpty = serverhttp.isEmpty();
  serverhttp = decodeServerText(RoomMessageFields::ZeroEnded(m, 12));
  if (!serverhttp.isEmpty() && !serverhttp.endsWith(u'/')) serverhttp += u'/';
  const RoomHost& host = RoomHosting::Host();
  if (host.RequestPicture) host.RequestPicture(*this, QStringLiteral("favicon.ico"), false, QString());
  // The default room script is fetched when the address first arrives.
  if (wasEmpty && !serverhttp.isEmpty() && host.requestDefaultRoomScript) host.requestDefaultRoomScript(*this, {});
}

void TheRoom::ReceivedNavigationError(const ByteBlock& m) {
  navInProgress = false;
  outchatNav = false;
  logmsg(LogNavigationError(m.Int32Value(8)), kErrorColour);
}

void TheRoom::ReceivedServerDown(const ByteBlock& m) {
  const qint64 reason = m.Int32Value(8);
  const QString text =
      LogServerDown(reason, m.Size() > 12 ? decodeServerText(RoomMessageFields::ZeroEnded(m, 12)) : QString());
  logmsg(text, kErrorColour);
  const RoomHost& host = RoomHosting::Host();
  if (host.ChangeTabStatus) host.ChangeTabStatus(*this, 3);
  const bool wasLoggedOn = fullyloggedin;
  disconnect();
  // Reasons after which the server may well come back: a communication
  // error, a shutdown, an unresponsive or a full server.
  const bool transient = reason == 2 || reason == 5 || reason == 6 || reason == 8;
  if ((wasLoggedOn || mARActive) && transient) {
    if (!AutoReconnectPending()) ScheduleAutoReconnect();
  } else {
    StopAutoReconnect();
  }
  // The box does not block: the handler ends as it is shown.
  if (!mARActive && host.ShowMessage) host.ShowMessage(text);
}

void TheRoom::ReceivedServerInfo(const ByteBlock& m) {
  serverflags = m.Int32Value(12);
  serverHasEntryPasswords = (serverflags & 0x8000) != 0;
  serverHasPropRanks = (serverflags & 0x10000) != 0;
  serverHasBigRoomData = (serverflags & 0x20000) != 0;
  servername = decodeServerText(RoomMessageFields::LengthPrefixed(m, 16));
  serverMedia = ServerMediaName(servername, Paddy, Pport);
  EnsureLogSlot();
  serverflags |= 0x4000;
  UpdateRoomTitles();
  if (alreadyAutoOp) return;
  bool otherTab = false;
  if (Main* main = Main::existing()) {
    for (const auto& room : main->roomarray)
      if (room && room.get() != this && room->IsConnected() && room->sentregi &&
          room->Paddy.compare(Paddy, Qt::CaseInsensitive) == 0 && room->Pport == Pport)
        otherTab = true;
  }
  // The saved password goes only to the host and port it was saved for.
  if ((currentUserStatus & 1) == 0 && !otherTab) Pref::AutoOperator(*this);
  if (const auto& button = RoomHosting::Host().ButtonEnabled) button(Strings::authoringmode(), isOperator());
  alreadyAutoOp = true;
}

void TheRoom::ReceivedAuthRequest(const ByteBlock& m) {
  Q_UNUSED(m);
  authInProgress = true;
  const RoomHost& host = RoomHosting::Host();
  if (!autoAuthAttempted) {
    autoAuthAttempted = true;
    if (Pref::AutoAuthenticate(*this))
      logmsg(Strings::authautomatic(), kAuthColour);
    else if (host.Authenticate)
      host.Authenticate(*this, 0);
  } else if (host.Authenticate) {
    host.Authenticate(*this, 1);
  }
}

void TheRoom::ReceivedPing(const ByteBlock& m) {
  Q_UNUSED(m);
  // The answer goes through the gate, which sends nothing before the first
  // room entry; the line says only what happened.
  if (sendPong()) logmsg(QStringLiteral("Ping recieved! sent pong"), kPingColour);
}

void TheRoom::ReceivedIgnored(const ByteBlock& m) { Q_UNUSED(m); }
