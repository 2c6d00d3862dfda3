#include "room/IdlePingTimer.h"

#include "room/TheRoom.h"

// The timer is a child of its room, so it never outlives it.
IdlePingTimer::IdlePingTimer(TheRoom* room) : QTimer(room), mRoom(room) {
  setInterval(kPeriodMs);
  connect(this, &QTimer::timeout, this, &IdlePingTimer::fire);
  start();
}

void IdlePingTimer::Reset() {
  if (mRoom) start();
}

void IdlePingTimer::Unlink() {
  stop();
  mRoom = nullptr;
}

void IdlePingTimer::fire() {
  if (!mRoom || mRoom->error) return;
  mRoom->sendPing();
}
