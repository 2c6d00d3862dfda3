// The manager's pending alarms.
#include "script/IptAlarm.h"
#include "script/IptAlarmTimer.h"
#include "script/IptExecutionContext.h"
#include "script/IptManager.h"
#include "script/IptTokenList.h"

void IptManager::addAlarm(IptRef<IptAlarm> alarm) { alarms.push_back(std::move(alarm)); }

void IptManager::removeAlarm(const IptAlarm* alarm) {
  for (auto it = alarms.begin(); it != alarms.end(); ++it) {
    if (it->get() == alarm) {
      // Released after the list is consistent again: the alarm's teardown
      // asks this list whether its context is still held.
      IptRef<IptAlarm> keep = std::move(*it);
      alarms.erase(it);
      return;
    }
  }
}

void IptManager::clearAlarms() {
  if (alarmExecuter) alarmExecuter->stop();
  // While every alarm is still listed each context is held, so none is torn down.
  for (auto& alarm : alarms) alarm->context.reset();
  std::vector<IptRef<IptAlarm>> dropped = std::move(alarms);
  alarms.clear();
}

void IptManager::ClearRelativeAlarms(bool isRoomScript, std::int64_t spotid, bool onlyThatSpot) {
  std::vector<IptRef<IptAlarm>> removed;
  for (std::size_t i = alarms.size(); i-- > 0;) {
    IptAlarm& alarm = *alarms[i];
    if (onlyThatSpot && alarm.spotid != spotid) continue;
    if ((alarm.spotid == 0 && !isRoomScript) || (alarm.spotid != 0 && isRoomScript)) {
      removed.push_back(std::move(alarms[i]));
      alarms.erase(alarms.begin() + std::ptrdiff_t(i));
    }
  }
  // `removed` goes last, once the pending list no longer holds them.
}

void IptManager::handleAlarm(IptRef<IptAlarm> alarm) {
  removeAlarm(alarm.get());
  if (mDestroyed || !alarm->tokenList || !alarm->context) return;
  prepareAlarm(alarm->spotid);
  // A list that did not start was reported and aborted; run still follows.
  (void)executeTokenListWithContext(*alarm->tokenList, *alarm->context);
  run();
}

bool IptManager::holdsContext(const IptExecutionContext* context) const {
  for (const auto& alarm : alarms) {
    if (alarm->context.get() == context) return true;
  }
  for (const auto& [id, stack] : mSheltered) {
    for (const auto& item : stack) {
      if (item->asRunnable()->runContext() == context) return true;
    }
  }
  return false;
}
