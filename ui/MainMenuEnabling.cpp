#include "ui/MainMenuEnabling.h"

#include "common/Pref.h"
#include "room/Main.h"
#include "room/TheRoom.h"
#include "ui/menus/MenuItem.h"

#include <initializer_list>

namespace {

using Accessor = MenuItem* (Main::*)() const;

void enable(const Main& main, std::initializer_list<Accessor> items) {
  for (const Accessor item : items)
    if (MenuItem* i = (main.*item)()) i->SetEnabled(true);
}

void tick(const Main& main, Accessor item, bool on) {
  if (MenuItem* i = (main.*item)()) i->SetChecked(on);
}

// The operator menu is there, ticked for this tab, and the server lets this
// operator author.
bool operatorHere(const Main& main, const TheRoom& room) {
  if (!main.oper()) return false;
  const MenuItem* ticked = main.OptionsOperator();
  if (!ticked || !ticked->Checked()) return false;
  return (room.serverflags & 0x40) > 0 && (room.currentUserStatus & 1) > 0;
}

}  // namespace

namespace MainMenuEnabling {

void Event_EnableMenuItems(Main& main) {
  const std::shared_ptr<TheRoom> room = main.currentroom;
  if (!room) return;
  if (room->ryit) enable(main, {&Main::BookMarksAddtoBookmarks});
  if (main.roomarray.size() > 1) enable(main, {&Main::FileCloseTab});
  if (operatorHere(main, *room)) {
    enable(main, {&Main::OperatorNewRoom, &Main::OperatorRoomInfo, &Main::OperatorNewDoor, &Main::OperatorAuthoring,
                  &Main::OperatorDragImages});
    const MenuItem* authoring = main.OperatorAuthoring();
    // No tag yet means no spot selected.
    if (authoring && authoring->Tag().isValid() && authoring->Tag().toLongLong() >= 0)
      enable(main, {&Main::OperatorDoorLayers, &Main::DoorLayersMooveForwards, &Main::DoorLayersMoveBackwards,
                    &Main::DoorLayersMovetoBottom, &Main::DoorLayersMovetoTop, &Main::OperatorRotateDoor,
                    &Main::RotateDoorRight, &Main::RotateDoorLeft, &Main::OperatorDoorInfo});
  }
  enable(main, {room->error ? &Main::FileReconnect : &Main::FileDisconnect});
  const qint64 minutes = Pref::autoReconnectMinutes;
  const qint64 tries = Pref::autoReconnectTries;
  tick(main, &Main::FileAROff, minutes != 1 && minutes != 2 && minutes != 5);
  tick(main, &Main::FileAR1, minutes == 1);
  tick(main, &Main::FileAR2, minutes == 2);
  tick(main, &Main::FileAR5, minutes == 5);
  tick(main, &Main::FileARTries3, tries == 3);
  tick(main, &Main::FileARTries5, tries != 3 && tries != 10);
  tick(main, &Main::FileARTries10, tries == 10);
}

}  // namespace MainMenuEnabling
