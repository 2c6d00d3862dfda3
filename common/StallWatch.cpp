#include "common/StallWatch.h"

#include "common/Clock.h"
#include "common/CrashRing.h"
#include "common/DiagnosticsHost.h"

#include <QCoreApplication>
#include <QPointer>
#include <QTimer>

namespace Globals {
namespace {

struct Watch {
  QPointer<QTimer> timer;
  double lastTickUs = 0;  // 0: no tick yet
  qint64 count = 0;       // since start or the last minute line
  qint64 worstMs = 0;     // over the same span
};

Watch& watch() {
  static Watch w;
  return w;
}

}  // namespace

void StartStallWatch() {
  Watch& w = watch();
  if (w.timer) return;
  w.lastTickUs = 0;
  auto* timer = new QTimer(QCoreApplication::instance());
  timer->setInterval(kStallTickMs);
  timer->setSingleShot(false);
  QObject::connect(timer, &QTimer::timeout, [] { StallTick(); });
  timer->start();
  w.timer = timer;
}

void StallTick() {
  Watch& w = watch();
  const double now = Clock::Microseconds();
  if (w.lastTickUs == 0) {
    w.lastTickUs = now;
    return;
  }
  const auto elapsedMs = qint64((now - w.lastTickUs) / 1000.0);
  w.lastTickUs = now;
  // The time base moves on in the background, so the first tick after
  // coming back measures from the last background tick.
  if (!AppActive) return;
  const qint64 stall = elapsedMs - kStallTickMs;
  if (stall < kStallMinMs) return;
  ++w.count;
  if (stall > w.worstMs) w.worstMs = stall;
  if (const auto& host = CurrentDiagnosticsHost(); host.stallReport) host.stallReport(stall);
  if (stall >= kStallLoggedMs)
    DebugLogCat(DebugCat::UI,
                QStringLiteral("[STALL] main thread was blocked for ") + QString::number(stall) + QStringLiteral(" ms"),
                QColor(0xCC, 0x00, 0x00));
}

qint64 StallCount() { return watch().count; }
qint64 StallWorstMs() { return watch().worstMs; }

void RestartStallFigures() {
  watch().count = 0;
  watch().worstMs = 0;
}

QTimer* StallTimer() { return watch().timer.data(); }
double StallLastTickUs() { return watch().lastTickUs; }

void StallWatchReset() {
  Watch& w = watch();
  delete w.timer.data();
  w = Watch{};
}

}  // namespace Globals
