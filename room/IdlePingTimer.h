#pragma once
// The room's keep-alive: a repeating 100-second timer that sends a ping
// through its room unless the room is in error. Every message that goes
// out through the room's common send path restarts it, so a ping leaves
// only after a full period of silence.
#include <QTimer>

#include <memory>

class TheRoom;

class IdlePingTimer final : public QTimer {
  Q_OBJECT
 public:
  static constexpr int kPeriodMs = 100000;
  explicit IdlePingTimer(TheRoom* room);

  // Starts the period over from now.
  void Reset();
  // Forgets the room; the timer stops for good.
  void Unlink();

 private:
  void fire();
  TheRoom* mRoom;
};
