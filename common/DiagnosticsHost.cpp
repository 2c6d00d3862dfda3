#include "common/DiagnosticsHost.h"

namespace Globals {
namespace {

DiagnosticsHost& host() {
  static DiagnosticsHost h;
  return h;
}

}  // namespace

void SetDiagnosticsHost(DiagnosticsHost h) { host() = std::move(h); }

const DiagnosticsHost& CurrentDiagnosticsHost() { return host(); }

std::optional<MainWindowState> MainWindowNow() {
  const auto& h = host();
  if (!h.mainWindow) return std::nullopt;
  return h.mainWindow();
}

bool AnyDebugModeOn() {
  const auto state = MainWindowNow();
  return state && (state->DebugEnabled || state->BetaDebugEnabled);
}

}  // namespace Globals
