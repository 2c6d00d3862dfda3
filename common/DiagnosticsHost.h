#pragma once
// What the diagnostics need of the layers above them: the main window's debug
// switches, the two debug consoles, the performance log's stall count and
// the figures of the memory line that only those layers can count. The
// diagnostics must not include them, so the application installs these
// callbacks at start-up and tests install fakes. Until then the diagnostics
// behave as if no main window existed.
#include <QColor>
#include <QString>

#include <functional>
#include <optional>

namespace Globals {

struct MemoryFigures;

// The main window as the diagnostics see it.
struct MainWindowState {
  bool DebugEnabled = false;
  bool BetaDebugEnabled = false;
};

struct DiagnosticsHost {
  // The main window's state, or nothing when no main window exists. Must
  // never create the main window: logging runs during early start-up.
  std::function<std::optional<MainWindowState>()> mainWindow;
  // The debug console's plain line and its categorized line.
  std::function<void(const QString& text, const QColor& colour)> debugConsoleLog;
  std::function<void(qint64 category, const QString& text, const QColor& colour)> debugConsoleLogCat;
  // The beta debug console's line.
  std::function<void(const QString& text, const QColor& colour)> betaConsoleLog;
  // A main-thread stall of `ms` milliseconds, for the performance log.
  std::function<void(qint64 ms)> stallReport;
  // Fills in the memory line's props, held HTTP requests and, while a main
  // window exists, its rooms; the rest of the figures are read below.
  std::function<void(MemoryFigures& figures)> memoryFigures;
};

// Replaces the callbacks; an empty member means "no such window" or
// "nothing to report".
void SetDiagnosticsHost(DiagnosticsHost host);
[[nodiscard]] const DiagnosticsHost& CurrentDiagnosticsHost();

// The main window's state through the host; nothing without a main window.
[[nodiscard]] std::optional<MainWindowState> MainWindowNow();

// True when a main window exists with DebugEnabled or BetaDebugEnabled on.
[[nodiscard]] bool AnyDebugModeOn();

}  // namespace Globals
