#include "common/BridgeCallTiming.h"

#include "common/Clock.h"
#include "common/CrashRing.h"

#include <QStringList>

#include <vector>

namespace Globals {
namespace {

const QColor kBridgeLineColour(0x00, 0xFF, 0x00);

// Names of the bridge calls in progress, innermost last.
QStringList mWV2Calls;
// Start time (Clock::Microseconds) of each call in mWV2Calls, same order.
std::vector<double> mWV2CallStartUs;

}  // namespace

void WV2CallEnter(const QString& name) {
  // Logged before the push, so the enter line is not marked with its own call.
  DebugLogCat(DebugCat::WEB, QStringLiteral("[WV2] > ") + name, kBridgeLineColour);
  mWV2Calls.append(name);
  mWV2CallStartUs.push_back(Clock::Microseconds());
  CrashRingFlush();
}

void WV2CallLeave() {
  if (mWV2Calls.isEmpty() || mWV2CallStartUs.empty()) return;
  const QString name = mWV2Calls.takeLast();
  const double start = mWV2CallStartUs.back();
  mWV2CallStartUs.pop_back();
  const auto durationMs = qint64((Clock::Microseconds() - start) / 1000.0);
  DebugLogCat(DebugCat::WEB,
              QStringLiteral("[WV2] < ") + name + u' ' + QString::number(durationMs) + QStringLiteral(" ms"),
              kBridgeLineColour);
  CrashRingFlush();
}

bool WV2CallInProgress() { return !mWV2Calls.isEmpty(); }

QString WV2CallInnermost() { return mWV2Calls.isEmpty() ? QString() : mWV2Calls.last(); }

void WV2CallsReset() {
  mWV2Calls.clear();
  mWV2CallStartUs.clear();
}

}  // namespace Globals
