#pragma once
// The one alarm timer of a manager: a single-shot framework timer armed for
// the soonest pending alarm, which runs every alarm that is due when it fires.
#include <QTimer>

#include <cstdint>

class IptAlarm;
class IptManager;

class IptAlarmTimer final {
 public:
  explicit IptAlarmTimer(IptManager* manager);
  ~IptAlarmTimer();

  // Drops the manager and stops; a later firing does nothing.
  void Destructor();
  // Arms the timer for a new alarm when it falls due before the armed time.
  void start(const IptAlarm& alarm);
  // Runs the due alarms, soonest due tick first and in order of creation
  // among equals, then re-arms for the next one or switches off.
  void Action();
  // Re-arms for the soonest pending alarm, or switches off when none is left.
  void arm();
  void stop();
  [[nodiscard]] bool isActive() const { return mTimer.isActive(); }
  [[nodiscard]] int intervalMs() const { return mTimer.interval(); }

  // ticks / 60 * 1000 - 8, truncated, at least 1.
  [[nodiscard]] static std::int64_t ticksToMS(std::int64_t ticks);

  IptManager* scriptManager = nullptr;
  std::int64_t lastTicks = 0;
  std::int64_t lastTime = 0;

 private:
  void setPeriod(std::int64_t ticks);
  QTimer mTimer;
  std::int64_t mArmedDue = 0;
};
