#include "room/KeyHolder.h"

#include "platform/keyboard/Keyboard.h"

KeyHolder::KeyHolder(CheckMark showNames, CheckMark showDoors, QObject* parent)
    : QTimer(parent), mShowNames(std::move(showNames)), mShowDoors(std::move(showDoors)) {
  setInterval(kPeriodMs);
  start();
}

void KeyHolder::resetvalues() {
  names = mShowNames.get();
  doors = mShowDoors.get();
}

bool KeyHolder::hold(const CheckMark& mark, bool held, bool& chosen) {
  const bool shown = mark.get();
  if (held && shown == chosen) {
    chosen = shown;
    mark.set(!shown);
    return true;
  }
  if (!held && shown != chosen) {
    mark.set(chosen);
    return true;
  }
  return false;
}

bool KeyHolder::KeyholdingAction(bool applicationActive) {
  const bool control = Keyboard::AsyncControlKey();
  // Quick ticks while Control is held, so a press shows at once.
  setInterval(applicationActive && control ? kHeldPeriodMs : kPeriodMs);
  const bool namesChanged = hold(mShowNames, control && Keyboard::AsyncOptionKey(), names);
  const bool doorsChanged = hold(mShowDoors, control && Keyboard::AsyncShiftKey(), doors);
  return namesChanged || doorsChanged;
}
