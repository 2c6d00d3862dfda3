#include "windows/DiagnosticsHookup.h"

#include "app/Main.h"
#include "common/DiagnosticsHost.h"
#include "protocol/PacketLog.h"
#include "ui/ChatLog.h"
#include "windows/BetaDebugConsole.h"
#include "windows/DebugConsole.h"
#include "windows/ScriptErrors.h"

namespace DiagnosticsHookup {

void Install() {
  Globals::DiagnosticsHost host;
  host.mainWindow = []() -> std::optional<Globals::MainWindowState> {
    // existing(): logging must never create the main window.
    const Main* main = Main::existing();
    if (!main) return std::nullopt;
    return Globals::MainWindowState{main->DebugEnabled, main->BetaDebugEnabled, &main->roomarray};
  };
  host.debugConsoleLog = [](const QString& text, const QColor& colour) {
    DebugConsole::instance()->Log(text, colour);
  };
  host.debugConsoleLogCat = [](qint64 category, const QString& text, const QColor& colour) {
    DebugConsole::instance()->LogCat(category, text, colour);
  };
  host.betaConsoleLog = [](const QString& text, const QColor& colour) {
    BetaDebugConsole::instance()->Log(text, colour);
  };
  Globals::SetDiagnosticsHost(std::move(host));
  PacketLog::SetSink([](const QString& label, quint32 colour, const QString& text) {
    ScriptErrors::instance()->edtScriptErrorssLog->logchat(label, colour, text, false);
  });
}

}  // namespace DiagnosticsHookup
