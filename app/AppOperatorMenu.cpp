// The Operator menu: built anew each time operator mode begins, taken off
// the bar when it ends, and its coordinate display.
#include "app/App.h"
#include "common/Strings.h"
#include "room/Main.h"
#include "room/TheRoom.h"
#include "ui/GlobalsUi.h"
#include "ui/controls/ToolTip2.h"
#include "ui/menus/Menu.h"
#include "ui/menus/MenuItem.h"
#include "ui/toolbar/MainToolbar.h"

#include <algorithm>

namespace {

constexpr bool on = true;
constexpr bool off = false;

// Captions are read from the text table as the menu is built. The items an
// operator may use only with rights on the server and a selected spot have
// automatic enabling off: the main window's enabling step decides on them.
const MenuRow kOperatorRows[] = {
    {"oper", "", Strings::operator_, "", on},
    {"OperatorNewRoom", "oper", Strings::newroom, "", off},
    {"OperatorRoomInfo", "oper", Strings::roominfo, "", off},
    {"UntitledMenu8", "oper", "-", "", on},
    {"OperatorNewDoor", "oper", Strings::newdoor, "", off},
    {"OperatorDoorInfo", "oper", Strings::doorinfo, "", off},
    {"OperatorDoorLayers", "oper", Strings::doorlayers, "", off},
    {"DoorLayersMovetoBottom", "oper/OperatorDoorLayers", Strings::movetobottom, "", off},
    {"DoorLayersMoveBackwards", "oper/OperatorDoorLayers", Strings::movebackward, "", off},
    {"DoorLayersMooveForwards", "oper/OperatorDoorLayers", Strings::moveforward, "", off},
    {"DoorLayersMovetoTop", "oper/OperatorDoorLayers", Strings::movetotop, "", off},
    {"OperatorRotateDoor", "oper", Strings::rotatedoor, "", off},
    {"RotateDoorRight", "oper/OperatorRotateDoor", Strings::rotateright, "Ctrl+Shift+>", off},
    {"RotateDoorLeft", "oper/OperatorRotateDoor", Strings::rotateleft, "Ctrl+Shift+<", off},
    {"UntitledMenu7", "oper", "-", "", on},
    {"OperatorAuthoring", "oper", Strings::authoring, "Ctrl+Shift+A", off},
    {"OperatorDragImages", "oper", Strings::dragimages, "", off},
    {"UntitledMenu6", "oper", "-", "", on},
    {"OperatorShowCoords", "oper", Strings::showcoords, "", on},
};

void authoringButton(bool enabled) {
  const Main* main = Main::existing();
  if (main && main->MainToolbar1) main->MainToolbar1->ButtonEnabled(Strings::authoringmode(), enabled);
}

}  // namespace

void App::opmenuopen() {
  Menu& menu = *Menu::instance();
  // A menu on the bar keeps its ticks, its selected spot and its title.
  if (menu.FindItem(QStringLiteral("oper"))) return;
  // In front of the last top-level menu (Help).
  menu.BuildAt(std::max(0, menu.Count() - 1), kOperatorRows);
  // No spot is selected for authoring.
  menu.RequireItem(QStringLiteral("OperatorAuthoring")).SetTag(qint64(-1));
  const Main* main = Main::existing();
  authoringButton(main && main->currentroom && main->currentroom->isOperator());
}

void App::opmenuclose() {
  // The menu's ticks and the selected spot go with it.
  if (MenuItem* oper = Menu::instance()->FindItem(QStringLiteral("oper"))) oper->Close();
  if (Globals::AuthorSpotTip) Globals::AuthorSpotTip->setText(QString());
  authoringButton(false);
}

bool App::OperatorShowCoords_Action() {
  Menu& menu = *Menu::instance();
  MenuItem* coords = menu.FindItem(QStringLiteral("OperatorShowCoords"));
  if (!coords) return true;
  if (coords->Checked()) {
    coords->SetChecked(false);
    if (MenuItem* oper = menu.FindItem(QStringLiteral("oper"))) oper->SetText(Strings::operator_());
  } else {
    // The title shows the coordinates from the pointer's next move.
    coords->SetChecked(true);
  }
  return true;
}
