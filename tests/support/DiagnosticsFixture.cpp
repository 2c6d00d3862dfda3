#include "tests/support/DiagnosticsFixture.h"

#include "app/App.h"
#include "common/BetaLog.h"
#include "common/BridgeCallTiming.h"
#include "common/Clock.h"
#include "common/CrashRing.h"
#include "common/DiagnosticsHost.h"
#include "common/SessionLog.h"
#include "common/StallWatch.h"
#include "platform/win32/ProcessMemory.h"
#include "windows/PerfLog.h"

#include <QDateTime>
#include <QDir>

void ResetDiagnosticsState() {
  Globals::CrashRingReset();
  Globals::mSessionLog.reset();
  Globals::mWV2Calls.clear();
  Globals::mWV2CallStartUs.clear();
  delete Globals::mStallTimer.data();
  Globals::mStallLastTickUs = 0;
  Globals::mStallCount = 0;
  Globals::mStallWorstMs = 0;
  Globals::AppActive = false;
  delete Globals::mBetaWatchdogTimer.data();
  Globals::mBetaTickCounter = 0;
  Globals::SetDiagnosticsHost({});
  PerfLog::mMinuteStalls = 0;
  PerfLog::mMinuteWorstStallMs = 0;
  Win32::SetProcStatusReader({});
}

DiagnosticsTest::DiagnosticsTest() {
  ResetDiagnosticsState();
  App::SetUpUserSupport();
  // No minute memory line unless a test asks for one.
  Globals::mAppendCrashLogTimes.lastMemLine = mClock.micros();
  UseFakeMainWindow();
}

DiagnosticsTest::~DiagnosticsTest() {
  ResetDiagnosticsState();
  // Back to the process's own private home before this one is removed.
  mHome.reset();
  App::SetUpUserSupport();
}

void DiagnosticsTest::UseFakeMainWindow() {
  Globals::DiagnosticsHost host;
  host.mainWindow = [this]() -> std::optional<Globals::MainWindowState> {
    if (!mMain.exists) return std::nullopt;
    return Globals::MainWindowState{mMain.DebugEnabled, mMain.BetaDebugEnabled, &mMain.roomarray};
  };
  host.debugConsoleLog = [this](const QString& text, const QColor& colour) {
    mMain.debugConsole.push_back({0, text, colour});
  };
  host.debugConsoleLogCat = [this](qint64 category, const QString& text, const QColor& colour) {
    mMain.debugConsole.push_back({category, text, colour});
  };
  host.betaConsoleLog = [this](const QString& text, const QColor& colour) {
    mMain.betaConsole.push_back({0, text, colour});
  };
  Globals::SetDiagnosticsHost(std::move(host));
}

QString DiagnosticsTest::LogsPath(const QString& name) const {
  const QString logs = QDir(App::UserSupport()).filePath(QStringLiteral("logs"));
  return name.isEmpty() ? logs : QDir(logs).filePath(name);
}

QStringList DiagnosticsTest::DumpLines() {
  const QString dump = Globals::DumpCrashLog();
  return dump.isEmpty() ? QStringList() : dump.split(QStringLiteral("\r\n"));
}

QString DiagnosticsTest::ExpectedTime() const {
  const auto ms = qint64(std::floor(Clock::EpochSeconds() * 1000.0));
  return QDateTime::fromMSecsSinceEpoch(ms).toString(QStringLiteral("HH:mm:ss.zzz"));
}
