#include "tests/support/DiagnosticsFixture.h"

#include "common/AppInfo.h"
#include "common/BetaLog.h"
#include "common/BridgeCallTiming.h"
#include "common/Clock.h"
#include "common/CrashRing.h"
#include "common/DiagnosticsHost.h"
#include "common/SessionLog.h"
#include "common/StallWatch.h"
#include "platform/win32/ProcessMemory.h"
#include "room/PerfLog.h"

#include <QDateTime>
#include <QDir>

void ResetDiagnosticsState() {
  Globals::CrashRingReset();
  Globals::SessionLogAbandon();
  Globals::WV2CallsReset();
  Globals::StallWatchReset();
  Globals::AppActive = false;
  Globals::BetaWatchdogStop();
  Globals::SetDiagnosticsHost({});
  PerfLog::StartMinute();
  Win32::SetProcStatusReader({});
}

DiagnosticsTest::DiagnosticsTest() {
  ResetDiagnosticsState();
  AppInfo::SetUpUserSupport();
  // No minute memory line unless a test asks for one.
  Globals::SetLastMemoryLineTime(mClock.micros());
  UseFakeHost();
}

DiagnosticsTest::~DiagnosticsTest() {
  ResetDiagnosticsState();
  // Back to the process's own private home before this one is removed.
  mHome.reset();
  AppInfo::SetUpUserSupport();
}

void DiagnosticsTest::UseFakeHost() {
  Globals::DiagnosticsHost host;
  host.mainWindow = [this]() -> std::optional<Globals::MainWindowState> {
    if (!mMain.exists) return std::nullopt;
    return Globals::MainWindowState{mMain.DebugEnabled, mMain.BetaDebugEnabled};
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
  host.stallReport = [this](qint64 ms) { mStallReports.push_back(ms); };
  host.memoryFigures = [this](Globals::MemoryFigures& f) {
    f.props = mHostFigures.props;
    f.held = mHostFigures.held;
    if (mMain.exists) f.rooms = mHostFigures.rooms.value_or(Globals::MemoryFigures::Rooms{});
  };
  Globals::SetDiagnosticsHost(std::move(host));
}

QString DiagnosticsTest::LogsPath(const QString& name) const {
  const QString logs = QDir(AppInfo::UserSupport()).filePath(QStringLiteral("logs"));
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
