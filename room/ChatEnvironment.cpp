#include "room/ChatEnvironment.h"

#include "common/Clock.h"
#include "common/Globals.h"

ChatEnvironment::ChatEnvironment(QWidget* parent) : QWidget(parent), bg(new QWidget(this)) {
  bg->setObjectName(QStringLiteral("bg"));
}

bool ChatEnvironment::bg_MouseDown(int x, int y) {
  // The click that closed a prompt over the room must not reach the room.
  if (Clock::Microseconds() < Globals::suppressBgClickUntil) return true;
  return false;
}
