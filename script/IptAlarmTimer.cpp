#include "script/IptAlarmTimer.h"

#include "common/Clock.h"
#include "script/IptAlarm.h"
#include "script/IptLimits.h"
#include "script/IptManager.h"

#include <climits>
#include <limits>

IptAlarmTimer::IptAlarmTimer(IptManager* manager) : scriptManager(manager) {
  mTimer.setSingleShot(true);
  mTimer.setTimerType(Qt::PreciseTimer);
  QObject::connect(&mTimer, &QTimer::timeout, [this] { Action(); });
}

IptAlarmTimer::~IptAlarmTimer() = default;

void IptAlarmTimer::Destructor() {
  scriptManager = nullptr;
  mTimer.stop();
}

std::int64_t IptAlarmTimer::ticksToMS(std::int64_t ticks) {
  const double ms = double(ticks) / 60.0 * 1000.0 - 8.0;
  if (!(ms >= 1.0)) return 1;
  if (ms >= double(INT_MAX)) return INT_MAX;
  return std::int64_t(ms);
}

void IptAlarmTimer::setPeriod(std::int64_t ticks) {
  lastTicks = Clock::Ticks();
  lastTime = ticks;
  mTimer.start(int(ticksToMS(ticks)));  // ticksToMS keeps it within 1..INT_MAX
}

void IptAlarmTimer::stop() { mTimer.stop(); }

void IptAlarmTimer::start(const IptAlarm& alarm) {
  if (!mTimer.isActive() || alarm.dueTick() < mArmedDue) arm();
}

void IptAlarmTimer::arm() {
  if (!scriptManager || scriptManager->alarms.empty()) {
    mTimer.stop();
    return;
  }
  std::int64_t soonest = std::numeric_limits<std::int64_t>::max();
  for (const auto& alarm : scriptManager->alarms) soonest = std::min(soonest, alarm->dueTick());
  const std::int64_t now = Clock::Ticks();
  mArmedDue = soonest;
  setPeriod(soonest > now ? soonest - now : 0);
}

void IptAlarmTimer::Action() {
  const std::int64_t now = Clock::Ticks();
  // Bounded per firing: a handler that keeps setting alarms due at once
  // would otherwise hold the event loop for ever; the rest wait 1 ms.
  for (int handled = 0; scriptManager && handled < IptLimits::kMaxPendingAlarms; ++handled) {
    IptRef<IptAlarm> next;
    for (const auto& alarm : scriptManager->alarms) {
      if (alarm->dueTick() > now) continue;
      if (!next || alarm->dueTick() < next->dueTick() ||
          (alarm->dueTick() == next->dueTick() && alarm->sequence < next->sequence)) {
        next = alarm;
      }
    }
    if (!next) break;
    scriptManager->handleAlarm(next);
  }
  arm();
}
