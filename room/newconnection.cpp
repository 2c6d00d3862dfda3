#include "room/Connection.h"

#include "common/KeyboardMap.h"
#include "common/Pref.h"
#include "common/Strings.h"
#include "common/VivivuUrl.h"
#include "net/AddressPolicy.h"
#include "platform/keyboard/Keyboard.h"
#include "room/Main.h"
#include "room/PerfLog.h"
#include "room/TheRoom.h"

namespace Globals {

namespace {

// How long a goodbye may take to leave before the socket is reused. The wait
// does not run the event loop, so nothing else (a closing tab, incoming
// messages) can run in the middle of opening a connection.
constexpr int kGoodbyeWaitMs = 50;

constexpr quint32 kAnnounceColour = 0x4DA6FF;

}  // namespace

void newconnection(bool newTab, bool announce, const QString& address, const QString& name,
                   const std::shared_ptr<TheRoom>& givenRoom) {
  std::shared_ptr<TheRoom> room = givenRoom;
  if (!room) {
    Main* main = Main::instance();
    if (Keyboard::AsyncKeyDown(Keys.Esc)) {
      if (main->currentroom)
        main->currentroom->logmsg(QStringLiteral("You've canceled the attempt to connect to ") + address);
      return;
    }
    if (newTab || Keyboard::AsyncControlKey()) main->ROOMappend(false);
    room = main->currentroom;
    if (!room) return;
    room->StopAutoReconnect();
  }

  if (room->IsConnected() && room->fullyloggedin) {
    room->sendBye();
    room->Flush();
    room->WaitForBytesWritten(kGoodbyeWaitMs);
  }

  room->fullyloggedin = false;
  room->servername.clear();
  room->logstreamDayLogStarted = -1;
  room->sessionNick = name.isEmpty() ? Pref::nametext() : name;
  room->ryit = false;
  if (room->HasWhisperTargets()) room->CancelWhisper();

  QString host;
  QString roomText;
  qint64 port = 0;
  parseVivivuUrl(address, host, port, roomText);
  room->userroomid = VivivuUrl::numberAtStart(roomText);
  room->Pport = port;

  // This only catches the host texts listed; the socket refuses every
  // address of the machine after the lookup.
  host = AddressPolicy::blockedHostReplacement(host);

  room->Paddy = host;
  room->Address = host;
  room->Port = room->Pport;
  if (announce) room->logmsg(Strings::connectingto() + QStringLiteral(": ") + room->Address, kAnnounceColour);

  room->retryregistration = false;
  PerfLog::ConnectStart(*room);
  room->ConnectDNS(true, port);
}

}  // namespace Globals
