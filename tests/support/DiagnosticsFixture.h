#pragma once
// A fresh home with the per-user data folder inside it, an injected clock,
// and all diagnostics state (crash ring, session log, stall
// watch, beta watchdog, bridge-call stack, host callbacks) as at process
// start. The layers above are a fake host: the main window is set up
// through mMain, what reaches the consoles is recorded there, the stalls
// reported in mStallReports, and the memory line takes its props, held
// requests and rooms from mHostFigures.
#include "common/MemorySnapshot.h"
#include "tests/support/TempHome.h"
#include "tests/support/TestClock.h"

#include <QColor>
#include <QString>

#include <vector>

struct ConsoleLine {
  qint64 category = 0;  // 0 for plain lines
  QString text;
  QColor colour;
};

struct FakeMainWindow {
  bool exists = false;
  bool DebugEnabled = false;
  bool BetaDebugEnabled = false;
  std::vector<ConsoleLine> debugConsole;  // Log (category 0) and LogCat lines
  std::vector<ConsoleLine> betaConsole;
};

// Puts all diagnostics state back to its start value.
void ResetDiagnosticsState();

class DiagnosticsTest : public TempHomeTest {
 protected:
  DiagnosticsTest();
  ~DiagnosticsTest() override;

  // Installs the fake host (done by default).
  void UseFakeHost();

  // The "logs" folder of the per-user data folder, and a file in it.
  [[nodiscard]] QString LogsPath(const QString& name = {}) const;
  // The crash ring's dump split into its lines.
  [[nodiscard]] static QStringList DumpLines();
  // The local wall-clock time of the test clock as the logs write it,
  // computed apart from the program's own formatting.
  [[nodiscard]] QString ExpectedTime() const;

  TestClock mClock;
  FakeMainWindow mMain;
  std::vector<qint64> mStallReports;
  // Only props, held and rooms are used; rooms only while mMain exists.
  Globals::MemoryFigures mHostFigures;
};
