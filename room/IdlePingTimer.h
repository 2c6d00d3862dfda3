#pragma once
// The room's keep-alive: a repeating 100-second timer that sends a ping
// through its room while the room is connected. Every message that goes
// out through the room's common send path restarts it, so a ping leaves
// only after a full period of silence.
#include <QTimer>

class TheRoom;

class IdlePingTimer final : public QTimer {
  Q_OBJECT
 public:
  static constexpr int kPeriodMs = 100000;
  // Repeating, with the 100-second period, started at once.
  explicit IdlePingTimer(TheRoom* room);

  // The room the timer serves; none once the room is destroyed. The timer is
  // a child of its room, so it never outlives it.
  TheRoom* parentroom = nullptr;

  // Starts the period over from now.
  void Reset();
  // Forgets the room, then switches the timer off for good.
  void Unlink();
  // The period has passed: a connected room sends "ping".
  void Event_Action();
};
