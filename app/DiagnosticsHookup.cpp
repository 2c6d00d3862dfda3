#include "app/DiagnosticsHookup.h"

#include "common/DiagnosticsHost.h"
#include "common/MemorySnapshot.h"
#include "net/HTTP11Socket.h"
#include "props/PropM.h"
#include "protocol/PacketLog.h"
#include "room/Main.h"
#include "room/PerfLog.h"
#include "room/TheRoom.h"
#include "ui/ChatLog.h"
#include "windows/BetaDebugConsole.h"
#include "windows/DebugConsole.h"
#include "windows/ScriptErrors.h"

namespace DiagnosticsHookup {
namespace {

// The rooms' share of the memory line, summed over the tabs; empty tabs
// count for nothing.
Globals::MemoryFigures::Rooms RoomFigures(const std::vector<std::shared_ptr<TheRoom>>& rooms) {
  Globals::MemoryFigures::Rooms r;
  const auto count = [](const auto& list) { return qint64(list.size()); };
  for (const auto& room : rooms) {
    if (!room) continue;
    ++r.tabs;
    r.usr += count(room->user);
    r.door += count(room->door);
    r.gif += count(room->doorAnimations);
    r.webp += count(room->doorWebPAnimations);
    r.dec += count(room->doorWebPDecoders);
    r.rdr += count(room->doorWebPCacheReaders);
    r.vid += count(room->doorVideoPlayers);
    r.web += count(room->createdWebViewHandles);
    r.filer += count(room->vivivufile);
  }
  return r;
}

}  // namespace

void Install() {
  Globals::DiagnosticsHost host;
  host.mainWindow = []() -> std::optional<Globals::MainWindowState> {
    // existing(): logging must never create the main window.
    const Main* main = Main::existing();
    if (!main) return std::nullopt;
    return Globals::MainWindowState{main->DebugEnabled, main->BetaDebugEnabled};
  };
  host.debugConsoleLog = [](const QString& text, const QColor& colour) { DebugConsole::instance()->Log(text, colour); };
  host.debugConsoleLogCat = [](qint64 category, const QString& text, const QColor& colour) {
    DebugConsole::instance()->LogCat(category, text, colour);
  };
  host.betaConsoleLog = [](const QString& text, const QColor& colour) {
    BetaDebugConsole::instance()->Log(text, colour);
  };
  host.stallReport = [](qint64 ms) { PerfLog::Stall(ms); };
  host.memoryFigures = [](Globals::MemoryFigures& f) {
    f.props = qint64(PropM::prop.size());
    f.held = HTTP11Socket::HeldCount();
    if (const Main* main = Main::existing()) f.rooms = RoomFigures(main->roomarray);
  };
  Globals::SetDiagnosticsHost(std::move(host));
  PacketLog::SetSink([](const QString& label, quint32 colour, const QString& text) {
    ScriptErrors::instance()->edtScriptErrorssLog->logchat(label, colour, text, false);
  });
}

}  // namespace DiagnosticsHookup
