#include "common/BetaLog.h"

#include "common/CrashRing.h"
#include "common/DiagnosticsHost.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QPointer>
#include <QStandardPaths>
#include <QTimer>

namespace Globals {
namespace {

// The watchdog's timer; exists while the watchdog runs.
QPointer<QTimer> mBetaWatchdogTimer;
// Number of the last "alive" line; 0 when the watchdog starts.
qint64 mBetaTickCounter = 0;

void AppendToDesktopFile(const QString& message) {
  try {
    const QString path = BetaLogPath();
    if (path.isEmpty()) return;
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Append)) return;
    const qint64 before = file.size();
    if (before >= kBetaLogMaxBytes) return;
    // Secret values are removed before the line is stamped; chat text stays,
    // as in the tester's own console.
    const QByteArray line = (LogTimeText() + u' ' + RedactSecrets(message) + u'\n').toUtf8();
    if (file.write(line) != line.size() || !file.flush()) file.resize(before);
  } catch (...) {
    // The line is lost; the beta log never stops the program.
  }
}

}  // namespace

QString BetaLogPath() {
  QString desktop = QStandardPaths::writableLocation(QStandardPaths::DesktopLocation);
  if (desktop.isEmpty()) desktop = QDir::homePath();
  if (desktop.isEmpty()) return {};
  return QDir(desktop).filePath(QStringLiteral("Quillhaven_betadebug.log"));
}

void BetaWatchdogStart() {
  if (!mBetaWatchdogTimer) {
    auto* timer = new QTimer(QCoreApplication::instance());
    timer->setInterval(kBetaWatchdogMs);
    timer->setSingleShot(false);
    QObject::connect(timer, &QTimer::timeout, [] { BetaWatchdogTick(); });
    mBetaWatchdogTimer = timer;
  }
  mBetaTickCounter = 0;
  // start() on a running timer restarts it: the next tick is a full period away.
  mBetaWatchdogTimer->start();
}

void BetaWatchdogStop() {
  if (!mBetaWatchdogTimer) return;
  QTimer* timer = mBetaWatchdogTimer.data();
  timer->stop();
  timer->disconnect();
  mBetaWatchdogTimer = nullptr;
  // Later, in case the stop comes from inside the timer's own tick.
  timer->deleteLater();
}

QTimer* BetaWatchdogTimer() { return mBetaWatchdogTimer.data(); }
qint64 BetaTickCount() { return mBetaTickCounter; }

void BetaWatchdogTick() {
  const auto main = MainWindowNow();
  if (!main || !main->BetaDebugEnabled) return;
  ++mBetaTickCounter;
  BetaLog(QStringLiteral("[ALIVE] tick=") + QString::number(mBetaTickCounter), QColor(0x66, 0xBB, 0x66));
}

void BetaLog(const QString& message, const QColor& colour) {
  const auto& host = CurrentDiagnosticsHost();
  if (const auto main = MainWindowNow(); main && main->DebugEnabled && host.debugConsoleLogCat)
    host.debugConsoleLogCat(DebugCat::USR, message, colour);
  AppendCrashLog(QStringLiteral("BETA"), message);
  // The flags are read again: the console or the ring may have changed them.
  if (const auto main = MainWindowNow(); main && main->BetaDebugEnabled) {
    if (host.betaConsoleLog) host.betaConsoleLog(message, colour);
    AppendToDesktopFile(message);
  }
}

}  // namespace Globals
