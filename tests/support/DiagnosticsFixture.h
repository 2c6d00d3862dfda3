#pragma once
// A fresh home with the per-user data folder inside it, an injected clock,
// and all diagnostics state (crash ring, session log, stall
// watch, beta watchdog, bridge-call stack, window callbacks) as at process
// start. The main window is a fake the test sets up through mMain; what
// reaches the consoles is recorded there.
#include "tests/support/TempHome.h"
#include "tests/support/TestClock.h"

#include <QColor>
#include <QString>

#include <memory>
#include <vector>

class TheRoom;

struct ConsoleLine {
  qint64 category = 0;  // 0 for plain lines
  QString text;
  QColor colour;
};

struct FakeMainWindow {
  bool exists = false;
  bool DebugEnabled = false;
  bool BetaDebugEnabled = false;
  std::vector<std::shared_ptr<TheRoom>> roomarray;
  std::vector<ConsoleLine> debugConsole;  // Log (category 0) and LogCat lines
  std::vector<ConsoleLine> betaConsole;
};

// Puts all diagnostics state back to its start value.
void ResetDiagnosticsState();

class DiagnosticsTest : public TempHomeTest {
 protected:
  DiagnosticsTest();
  ~DiagnosticsTest() override;

  // Installs callbacks that show mMain to the diagnostics (done by default).
  void UseFakeMainWindow();

  // The "logs" folder of the per-user data folder, and a file in it.
  [[nodiscard]] QString LogsPath(const QString& name = {}) const;
  // The crash ring's dump split into its lines.
  [[nodiscard]] static QStringList DumpLines();
  // The local wall-clock time of the test clock as the logs write it,
  // computed apart from the program's own formatting.
  [[nodiscard]] QString ExpectedTime() const;

  TestClock mClock;
  FakeMainWindow mMain;
};
