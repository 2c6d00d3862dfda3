#include "room/TheRoom.h"

#include "common/Clock.h"
#include "common/CrashRing.h"
#include "common/Pref.h"
#include "common/Strings.h"
#include "room/DoorInfo.h"
#include "room/RoomHost.h"
#include "room/RoomMessageFields.h"
#include "room/RuzuduZizodezizi.h"
#include "room/UserInfo.h"

#include <QColor>
#include <QTimer>

namespace {

// A user who logged on this shortly before entering came straight here.
constexpr qint64 kSignOnWindowTicks = 900;
constexpr int kAutolistDelayMs = 3000;
constexpr quint32 kEnterColour = 0x0000FF;

void playSound(const QString& name) {
  if (const auto& sound = RoomHosting::Host().PlayInternalSound) sound(name);
}

}  // namespace

void TheRoom::ReceivedRoomDescription(const ByteBlock& m) {
  // The description is read whole before the room is emptied, so a bad one
  // leaves the room as it was.
  const std::optional<RoomDescription> description = readRoomDescription(m);
  if (!description) return;
  // Other clients answer the capability announcement with theirs.
  sendBlow(0, false, currentUserId, {}, FourLetterCode("info"), QByteArray(1, char(Pref::BlowInfoFlags & 0xFF)));
  clearroom(true);
  if (!DONTsaveroomID) {
    while (RoomHistory.size() > RoomHistoryINDEX + 1) RoomHistory.removeLast();
    const QString key = Paddy + u':' + QString::number(Pport) + u'/' + QString::number(m.Int16Value(20));
    if (RoomHistory.isEmpty() || RoomHistory.last().compare(key, Qt::CaseInsensitive) != 0) {
      RoomHistory.append(key);
      RoomHistoryINDEX = RoomHistory.size() - 1;
    }
    if (isCurrentRoom()) backforthbuttonenabler();
  }
  DONTsaveroomID = false;
  roomdata(*description, true);
}

void TheRoom::ReceivedRoomDescriptionEnd(const ByteBlock& m) {
  Q_UNUSED(m);
  authInProgress = false;
  roomPropDropRank = 0;
  roomPropFreezeRank = 0;
  if (serverHasPropRanks) sendTalk(currentUserId, QStringLiteral("'propranks"));
  autouserlayer = false;
  roomloading = true;
  DaveveViridaz->triggerHotspotEvents(QStringLiteral("ROOMLOAD"));
  updateLater = false;
  roomloading = false;
  transfering = false;
  // A background still to come is painted over the room as it stands.
  if (!RequestPicture(ROOMINFObgname, true, customBGurl) && isCurrentRoom()) {
    PAINTrects.assign(1, 0);
    PAINTROOM();
  }
}

void TheRoom::ReceivedRoomList(const ByteBlock& m) {
  RoomlistDATA = m;
  if (!highlitedoor) return;
  const QString text = ReturnRoomName(highlitedoor);
  if (const auto& status = RoomHosting::Host().StatusMsg) status(text);
}

void TheRoom::ReceivedUserList(const ByteBlock& m) {
  UserlistDATA = m;
  PopulateOnlineFromUserList(UserlistDATA);
}

void TheRoom::ReceivedUserEntered(const ByteBlock& m) {
  const qint64 id = m.Int32Value(8);
  const qint64 now = Clock::Ticks();
  Globals::DebugLog(QStringLiteral("MSG_USERNEW: userID=") + QString::number(id) + QStringLiteral(" LastLogOnID=") +
                        QString::number(LastLogOnUserID) + QStringLiteral(" ticksDiff=") +
                        QString::number(now - LastLogOnTicks),
                    QColor(0x00, 0xFF, 0x00));
  if (id == LastLogOnUserID && now - LastLogOnTicks < kSignOnWindowTicks) {
    LastLogOnUserID = 0;
    LastLogOnTicks = 0;
    playSound(QStringLiteral("SignOn"));
  }
  const QString name = decodeServerText(RoomMessageFields::LengthPrefixed(m, 104));
  const qint64 propCount = std::clamp<qint64>(m.Int16Value(102), 0, 9);
  const ByteBlock props(m.StringValue(20, propCount * 8), m.LittleEndian);
  AppendRoomuser(name, id, m.Int16Value(18), m.Int16Value(16), m.Int16Value(96), m.Int16Value(94), props, true);
  if (Pref::enterleave) logmsg(name + u' ' + Strings::hasenteredtheroom(), kEnterColour);
  if (!user.empty()) {
    user.back()->PrepDrawEntity();
    PAINTROOM();
  }
  usercount();
  if (id == currentUserId) {
    const RoomHost& host = RoomHosting::Host();
    if (host.HistoryAdd)
      host.HistoryAdd(servername + QStringLiteral(" - ") + ROOMINFOname,
                      Paddy + u':' + QString::number(Pport) + u'/' + QString::number(ROOMINFOid));
    if (!fullyloggedin) {
      // The first room after the logon: the lists go out through the gate,
      // which opens here.
      fullyloggedin = true;
      retryregistration = true;
      AutoReconnectSucceeded();
      sendUserListRequest();
      sendRoomListRequest();
      DaveveViridaz->triggerEvents(QStringLiteral("SIGNON"));
      AutoResolveSelfNickConflict();
    } else if (host.requestDefaultRoomScript) {
      host.requestDefaultRoomScript(*this, QString::number(ROOMINFOid));
    }
    // The authoring window shows the new room, never a spot of the old one.
    if (host.DoorInfoOpen && host.DoorInfoOpen() && host.CloseDoorInfo) host.CloseDoorInfo();
    if (host.RoomInfoChecked && host.RoomInfoChecked()) DisplayRoomInfo();
    DaveveViridaz->triggerEvents(QStringLiteral("ENTER"));
  }
  // Every arrival fires USERENTER, the user's own included.
  tempInt = id;
  DaveveViridaz->triggerEvents(QStringLiteral("USERENTER"));
}

void TheRoom::ReceivedRoomUsers(const ByteBlock& m) {
  transfering = true;
  processroomusers(ByteBlock(m.Bytes().mid(12), m.LittleEndian), m.Int32Value(8));
}

void TheRoom::ReceivedUserStatus(const ByteBlock& m) {
  currentUserId = m.Int32Value(8);
  const qint64 flags = m.Int16Value(12);
  if (pwSent || (flags & 0x2000) != 0) currentUserStatus = flags;
  if ((currentUserStatus & 1) == 0) return;
  if (isCurrentRoom()) {
    if (const auto& menu = RoomHosting::Host().OperatorMenu) menu(true);
    // Kept under the host and port this connection reached, never under
    // the name the server announces for itself.
    if (!password.isEmpty()) Pref::AddAutoOperator(ConnectionKey(), password);
  }
  pwSent = false;
}

void TheRoom::ReceivedUserLoggedOn(const ByteBlock& m) {
  const qint64 id = m.Int32Value(8);
  const qint64 count = m.Int32Value(12);
  Globals::DebugLog(QStringLiteral("MSG_USERLOG: userID=") + QString::number(id) + QStringLiteral(" serverUsers=") +
                        QString::number(count),
                    QColor(0x00, 0xFF, 0x00));
  LastLogOnUserID = id;
  MarkUserOnline(id);
  LastLogOnTicks = Clock::Ticks();
  serverusercount = count;
  tempInt = id;
  DaveveViridaz->triggerEvents(QStringLiteral("USERSIGNON"));
  if ((currentUserStatus & 1) != 0 && Pref::autolist) {
    mAutolistQueue.push_back(id);
    // The room may be gone when the call comes.
    std::weak_ptr<TheRoom> weak = weak_from_this();
    QTimer::singleShot(kAutolistDelayMs, this, [weak] {
      if (const std::shared_ptr<TheRoom> room = weak.lock()) room->FireAutolistDelayed();
    });
  } else {
    usercount();
  }
}

void TheRoom::spotMessage(const ByteBlock& m, qint64 lockState) {
  const qint64 roomId = m.Int16Value(12);
  const qint64 spotId = m.Int16Value(14);
  if (roomId != ROOMINFOid) return;
  setdoorstate(roomId, spotId, lockState, false);
  if (const auto spot = ServerSpot(roomId, spotId)) spot->NoteServerState(lockState);
}

// The server's word on a spot also becomes the spot's served version, so a
// later save's echo is merged against it.
void TheRoom::ReceivedSpotState(const ByteBlock& m) {
  const qint64 roomId = m.Int16Value(12);
  const qint64 spotId = m.Int16Value(14);
  const qint64 state = m.Int16Value(16);
  setdoorstate(roomId, spotId, state, false);
  if (const auto spot = ServerSpot(roomId, spotId)) spot->NoteServerState(state);
}

void TheRoom::ReceivedSpotMove(const ByteBlock& m) {
  const qint64 roomId = m.Int16Value(12);
  const qint64 spotId = m.Int16Value(14);
  spotmove(roomId, spotId, m.Int16Value(18), m.Int16Value(16));
  if (const auto spot = ServerSpot(roomId, spotId)) spot->NoteServerLoc();
}

void TheRoom::ReceivedSpotPictureMove(const ByteBlock& m) {
  const qint64 roomId = m.Int16Value(12);
  const qint64 spotId = m.Int16Value(14);
  setpicloc(roomId, spotId, -1, m.Int16Value(16), m.Int16Value(18));
  if (const auto spot = ServerSpot(roomId, spotId)) spot->NoteServerPicLoc();
}

void TheRoom::ReceivedDoorLock(const ByteBlock& m) {
  runscriptLOCK();
  spotMessage(m, 1);
  playSound(QStringLiteral("DoorClose"));
}

void TheRoom::ReceivedDoorUnlock(const ByteBlock& m) {
  runscriptUNLOCK();
  spotMessage(m, 0);
  playSound(QStringLiteral("DoorOpen"));
}

void TheRoom::ReceivedDraw(const ByteBlock& m) { drawCMD(m); }
