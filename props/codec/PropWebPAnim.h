#pragma once
// The one animator of every animated prop: a repeating 15 ms timer that
// moves the frame of each cached animated prop in use in the active room
// once its frame's delay has passed, obeying the frame locks scripts set,
// and asks the active room to repaint. Lives in PropM::webpPropAnimator from
// the first animated prop on, for the rest of the program.
#include <QHash>
#include <QPointer>
#include <QString>
#include <QTimer>

class PropWebPAnim final {
 public:
  static constexpr int kPeriodMs = 15;
  // A frame without a delay lasts this long; none lasts less than the
  // shortest delay.
  static constexpr qint64 kDefaultDelayMs = 100;
  static constexpr qint64 kShortestDelayMs = 20;

  PropWebPAnim();
  ~PropWebPAnim();
  PropWebPAnim(const PropWebPAnim&) = delete;
  PropWebPAnim& operator=(const PropWebPAnim&) = delete;

  // Creates the timer and an empty timing table, starts the ticks, logs.
  void Start();
  // Switches the timer off and drops it; the timing table stays.
  void Stop();
  [[nodiscard]] bool IsRunning() const;
  // One tick (the timer calls it; tests call it directly).
  void TimerFired();

  // The key of a prop's timing: id and checksum (unsigned), "-5:3000000000".
  [[nodiscard]] static QString AdvanceKey(qint64 id, quint32 checksum);

  // When each prop last moved a frame, microseconds of the clock, by key.
  // Never pruned: props that come back are due at once anyway.
  QHash<QString, double> mLastAdvance;

 private:
  // A child of the application, so it never outlives it.
  QPointer<QTimer> mTimer;
};
