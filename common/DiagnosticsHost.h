#pragma once
// What the diagnostics need of the windows: the main window's debug switches
// and rooms, and the two debug consoles. The diagnostics live below the
// window layer and must not pull widgets in, so the windows layer installs
// these callbacks at start-up. Until it does (and in widget-free tests) the
// diagnostics behave as if no main window existed.
#include <QColor>
#include <QString>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

class TheRoom;

namespace Globals {

// The main window as the diagnostics see it.
struct MainWindowState {
  bool DebugEnabled = false;
  bool BetaDebugEnabled = false;
  // One entry per tab, an entry may be empty; null when the window has none.
  const std::vector<std::shared_ptr<TheRoom>>* roomarray = nullptr;
};

struct DiagnosticsHost {
  // The main window's state, or nothing when no main window exists. Must
  // never create the main window: logging runs during early start-up.
  std::function<std::optional<MainWindowState>()> mainWindow;
  // The debug console's plain line and its categorized line.
  std::function<void(const QString& text, const QColor& colour)> debugConsoleLog;
  std::function<void(qint64 category, const QString& text, const QColor& colour)>
      debugConsoleLogCat;
  // The beta debug console's line.
  std::function<void(const QString& text, const QColor& colour)> betaConsoleLog;
};

// Replaces the callbacks; an empty member means "no such window".
void SetDiagnosticsHost(DiagnosticsHost host);
[[nodiscard]] const DiagnosticsHost& CurrentDiagnosticsHost();

// The main window's state through the host; nothing without a main window.
[[nodiscard]] std::optional<MainWindowState> MainWindowNow();

// True when a main window exists with DebugEnabled or BetaDebugEnabled on.
[[nodiscard]] bool AnyDebugModeOn();

}  // namespace Globals
