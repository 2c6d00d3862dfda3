#include "room/TheRoom.h"

#include "room/Main.h"

#include <QTimer>

namespace {
// A server accepts at most this many tabs of the same user at once.
constexpr int kMaxConnectionsPerServer = 3;
}  // namespace

void TheRoom::StopAutoReconnect() {
  mARActive = false;
  mARTries = 0;
  if (mARTimer) mARTimer->stop();
}

void TheRoom::Connected() {
  // Rooms count as the same server when their sockets were told the same
  // address (after a lookup, the address the name resolved to) and the same
  // port, whatever state they are in now.
  int others = 0;
  if (Main* main = Main::existing()) {
    for (const auto& room : main->roomarray)
      if (room && room.get() != this && room->Address == Address && room->Pport == Pport) ++others;
  }
  if (others >= kMaxConnectionsPerServer) {
    Disconnect();
    logmsg(QStringLiteral("Sorry only 3 connections at maximum are allowed to the same server."), 0xFF0000);
    return;
  }
}
