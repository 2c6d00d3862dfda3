#include "room/IdlePingTimer.h"

#include "room/TheRoom.h"

IdlePingTimer::IdlePingTimer(TheRoom* room) : QTimer(room), parentroom(room) {
  setInterval(kPeriodMs);
  connect(this, &QTimer::timeout, this, &IdlePingTimer::Event_Action);
  start();
}

void IdlePingTimer::Reset() {
  if (parentroom) start();
}

void IdlePingTimer::Unlink() {
  parentroom = nullptr;
  stop();
}

void IdlePingTimer::Event_Action() {
  if (!parentroom || parentroom->error) return;
  parentroom->sendPing();
}
