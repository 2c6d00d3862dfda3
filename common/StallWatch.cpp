#include "common/StallWatch.h"

#include "common/Clock.h"
#include "common/CrashRing.h"
#include "common/DiagnosticsHost.h"

#include <QCoreApplication>
#include <QTimer>

namespace Globals {

void StartStallWatch() {
  if (mStallTimer) return;
  mStallLastTickUs = 0;
  auto* timer = new QTimer(QCoreApplication::instance());
  timer->setInterval(kStallTickMs);
  timer->setSingleShot(false);
  QObject::connect(timer, &QTimer::timeout, [] { StallTick(); });
  timer->start();
  mStallTimer = timer;
}

void StallTick() {
  const double now = Clock::Microseconds();
  if (mStallLastTickUs == 0) {
    mStallLastTickUs = now;
    return;
  }
  const auto elapsedMs = qint64((now - mStallLastTickUs) / 1000.0);
  mStallLastTickUs = now;
  // The time base moves on in the background, so the first tick after
  // coming back measures from the last background tick.
  if (!AppActive) return;
  const qint64 stall = elapsedMs - kStallTickMs;
  if (stall < kStallMinMs) return;
  ++mStallCount;
  if (stall > mStallWorstMs) mStallWorstMs = stall;
  if (const auto& host = CurrentDiagnosticsHost(); host.stallReport) host.stallReport(stall);
  if (stall >= kStallLoggedMs)
    DebugLogCat(DebugCat::UI,
                QStringLiteral("[STALL] main thread was blocked for ") + QString::number(stall) +
                    QStringLiteral(" ms"),
                QColor(0xCC, 0x00, 0x00));
}

}  // namespace Globals
