#pragma once
// The main window's key-holding timer: it keeps the "Show Names" and "Show
// Doors" states the user chose, so that holding Control and Alt (names) or
// Control and Shift (doors) shows the opposite state, once per press, and
// releasing the keys puts the choice back. The main window gives it the two
// menu check marks and refreshes its room view when a tick changes one.
#include <QTimer>

#include <functional>

class KeyHolder final : public QTimer {
  Q_OBJECT
 public:
  static constexpr int kPeriodMs = 225;
  static constexpr int kHeldPeriodMs = 1;  // while active and Control is held

  // A menu item's check mark.
  struct CheckMark {
    std::function<bool()> get;
    std::function<void(bool)> set;
  };

  // Repeating at 225 ms; started at once.
  KeyHolder(CheckMark showNames, CheckMark showDoors, QObject* parent = nullptr);

  bool doors = false;  // the chosen "Show Doors" state
  bool names = false;  // the chosen "Show Names" state

  // Takes the check marks as the user's choice.
  void resetvalues();
  // One tick of the main window's handler; true when a check mark changed.
  bool KeyholdingAction(bool applicationActive);

 private:
  // One item: shown opposite while `held`, put back to `chosen` after.
  static bool hold(const CheckMark& mark, bool held, bool& chosen);

  CheckMark mShowNames;
  CheckMark mShowDoors;
};
