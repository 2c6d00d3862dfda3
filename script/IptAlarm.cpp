#include "script/IptAlarm.h"

#include "common/Clock.h"
#include "script/IptAlarmTimer.h"
#include "script/IptError.h"
#include "script/IptExecutionContext.h"
#include "script/IptLimits.h"
#include "script/IptManager.h"
#include "script/IptTokenList.h"

#include <limits>

namespace {
std::uint64_t nextSequence = 1;
}

IptRef<IptAlarm> IptAlarm::create(IptRef<IptTokenList> list, IptManager* manager, std::int64_t delayTicks,
                                  IptRef<IptExecutionContext> context) {
  if (manager->alarms.size() >= std::size_t(IptLimits::kMaxPendingAlarms)) {
    throw IptError(QString::fromLatin1(IptLimits::kTooManyAlarms), -1);
  }
  IptRef<IptAlarm> alarm(new IptAlarm);
  alarm->context = context ? std::move(context) : makeIpt<IptExecutionContext>(manager);
  alarm->tokenList = std::move(list);
  alarm->_delay = delayTicks < 0 ? 0 : delayTicks;
  alarm->time = Clock::Ticks();
  alarm->sequence = nextSequence++;
  manager->addAlarm(alarm);
  if (manager->alarmExecuter) manager->alarmExecuter->start(*alarm);
  return alarm;
}

IptAlarm::~IptAlarm() {
  if (context && !context->contextInUse()) context->Destructor();
}

std::int64_t IptAlarm::dueTick() const {
  // Saturating: a huge delay is due never rather than in the past.
  if (_delay > std::numeric_limits<std::int64_t>::max() - time) return std::numeric_limits<std::int64_t>::max();
  return time + _delay;
}
