#include "room/TheRoom.h"

#include "common/Clock.h"
#include "common/CrashRing.h"
#include "common/DebugCategories.h"
#include "common/Globals.h"
#include "common/Pref.h"
#include "common/SocketErrorMessages.h"
#include "common/Strings.h"
#include "net/SocketErrors.h"
#include "room/IdlePingTimer.h"
#include "room/Main.h"
#include "room/RoomHost.h"

#include <QColor>
#include <QTimer>

namespace {

// A server accepts at most this many tabs of the same user at once.
constexpr int kMaxConnectionsPerServer = 3;
// The connection history keeps this many entries besides the newest.
constexpr qsizetype kHistoryKept = 21;

constexpr quint32 kConnectedColour = 0x4DA6FF;
constexpr quint32 kErrorColour = 0x0000FF;
constexpr quint32 kRefusalColour = 0xFF0000;

void logNet(const QString& text) { Globals::DebugLogCat(Globals::DebugCat::NET, text, QColor(0x00, 0xFF, 0x00)); }

}  // namespace

void TheRoom::Connected() {
  logNet(QStringLiteral("TheRoom.Connected: ENTER"));
  roomids.clear();
  already.clear();
  alreadyDL.clear();
  quepids.clear();
  jsonSupport = false;
  vivivuToken.clear();
  vivivuTokenPrefixes.clear();
  serverhttp.clear();
  DownloadsHault();

  logNet(QStringLiteral("TheRoom.Connected: step B (helptag/cache)"));
  alreadyAutoOp = false;
  autoAuthAttempted = false;
  authInProgress = false;
  requestroomlistONCE = false;
  RoomlistDATA.reset();
  UserlistDATA.reset();
  error = false;

  logNet(QStringLiteral("TheRoom.Connected: step C (UI sync)"));
  if (isCurrentRoom()) {
    if (const auto& menu = RoomHosting::Host().OperatorMenu) menu(false);
    multiWhisperOn = false;
  }

  logNet(QStringLiteral("TheRoom.Connected: step D (counter loop)"));
  comsmenuvalues = 0;
  currentUserStatus = 0;
  fullyloggedin = false;
  serverhttp.clear();

  // Rooms count as the same server when their sockets were told the same
  // address (after a lookup, the address the name resolved to) and the same
  // port, whatever state they are in now.
  int others = 0;
  if (Main* main = Main::existing()) {
    for (const auto& room : main->roomarray)
      if (room && room.get() != this && room->Address == Address && room->Pport == Pport) ++others;
  }
  if (others >= kMaxConnectionsPerServer) {
    disconnect();
    logmsg(QStringLiteral("Sorry only 3 connections at maximum are allowed to the same server."), kRefusalColour);
    return;
  }
  connectedHistoryAndStatus();
}

void TheRoom::connectedHistoryAndStatus() {
  logstreamDayLogStarted = -1;
  logNet(QStringLiteral("TheRoom.Connected: step E (history)"));
  // The host as the user asked for it, so a name stays a name.
  const QString entry = Paddy + u':' + QString::number(Pport);
  QStringList& history = Pref::connecthistory;
  for (qsizetype i = history.size() - 1; i >= 0; --i)
    if (history.at(i).compare(entry, Qt::CaseInsensitive) == 0) history.removeAt(i);
  while (history.size() > kHistoryKept) history.removeLast();
  history.insert(0, entry);

  logNet(QStringLiteral("TheRoom.Connected: step F (logmsg+tab status)"));
  logmsg(Strings::connected(), kConnectedColour);
  if (const auto& tab = RoomHosting::Host().ChangeTabStatus) tab(*this, 1);
  logNet(QStringLiteral("TheRoom.Connected: EXIT"));
}

void TheRoom::Event_Error(qint64 code) {
  if (mDestroyed) return;
  const bool wasLoggedOn = fullyloggedin;
  QString age = QStringLiteral("never");
  if (Globals::LastResolverChildUs > 0)
    age =
        QString::number(qint64((Clock::Microseconds() - Globals::LastResolverChildUs) / 1000)) + QStringLiteral(" ms");
  logNet(QStringLiteral("server socket error code=") + QString::number(code) + QStringLiteral(" connected=") +
         (IsConnected() ? QStringLiteral("True") : QStringLiteral("False")) + QStringLiteral(" lastNameLookup=") + age);
  if (const auto& tab = RoomHosting::Host().ChangeTabStatus) tab(*this, 3);
  logmsg(Globals::errormsg(code), kErrorColour);
  disconnect();

  if (code == SocketErrors::ConnectionLost) {
    if (authInProgress) {
      authInProgress = false;
      if (const auto& auth = RoomHosting::Host().Authenticate) auth(*this, 2);
      logmsg(Strings::authrejected(), kErrorColour);
      return;
    }
    // A server that closes the connection before the logon completed gets
    // one immediate second try; the flag is cleared by every new
    // connection and set by a completed logon.
    if (!retryregistration) {
      retryregistration = true;
      ConnectDNS(true, 0);
    }
  }
  if ((wasLoggedOn || mARActive) && !AutoReconnectPending()) ScheduleAutoReconnect();
}

void TheRoom::DataSent() {
  if (IdlePinger) IdlePinger->Reset();
}

bool TheRoom::IsMyOwnActiveConnection(qint64 userId) const {
  if (userId <= 0) return false;
  Main* main = Main::existing();
  if (!main) return false;
  for (const auto& room : main->roomarray)
    if (room && room.get() != this && room->currentUserId == userId) return true;
  return false;
}

void TheRoom::FireAutolistDelayed() {
  if (mAutolistQueue.empty()) return;
  const qint64 id = mAutolistQueue.front();
  mAutolistQueue.pop_front();
  if (currentUserId != 0 && id != 0) sendWhisper(currentUserId, id, QStringLiteral("`list -o -k"));
}
