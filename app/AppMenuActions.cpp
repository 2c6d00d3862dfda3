// The application menu's actions: quit, zoom and view toggles; and the one
// table that binds every application action to its item name.
#include "app/App.h"
#include "common/Pref.h"
#include "room/ChatEnvironment.h"
#include "room/KeyHolder.h"
#include "room/Main.h"
#include "room/TheRoom.h"
#include "ui/menus/Menu.h"
#include "ui/menus/MenuDispatch.h"
#include "ui/menus/MenuItem.h"

#include <QApplication>

#include <cmath>

namespace {

constexpr double kZoomStep = 0.05;
constexpr double kZoomMax = 3.0;
constexpr double kZoomMin = 0.4;

struct Binding {
  const char* name;
  bool (*action)();
};

// Item names as the menu declares them; matched ignoring case.
const Binding kBindings[] = {
    {"FileCloseWindow", &App::FileCloseWindow_Action},
    {"FileQuit", &App::FileQuit_Action},
    {"FileRevealPropFile", &App::FileRevealPropFile_Action},
    {"HelpDocumentation", &App::HelpDocumentation_Action},
    {"HelpReleaseNotes", &App::HelpReleaseNotes_Action},
    {"HistoryHome", &App::HistoryHome_Action},
    {"OperatorShowCoords", &App::OperatorShowCoords_Action},
    {"OptionsBack", &App::OptionsBack_Action},
    {"optionsforth", &App::optionsforth_Action},
    {"OptionsSpeechOn", &App::OptionsSpeechOn_Action},
    {"OptionsToolbar", &App::OptionsToolbar_Action},
    {"VivivuHostingBrindlewoods", &App::VivivuHostingBrindlewoods_Action},
    {"PropsPurge", &App::PropsPurge_Action},
    {"viewFullscreen", &App::viewFullscreen_Action},
    {"ViewShowDoors", &App::ViewShowDoors_Action},
    {"ViewShowNames", &App::ViewShowNames_Action},
    {"ZoomLarger", &App::Zlarger},
    {"ZoomSmaller", &App::Zsmaller},
    {"ZoomStringsreset", &App::ZoomStringsreset_Action},
};

// The room the zoom acts on, or none.
std::shared_ptr<TheRoom> activeRoom() {
  Main* main = Main::existing();
  return main ? main->currentroom : nullptr;
}

// A stepped zoom on the 0.01 grid.
float onGrid(double zoom) { return float(std::round(zoom * 100.0) / 100.0); }

// After a zoom change: the room repainted and the title showing the zoom.
void zoomChanged() {
  Main* main = Main::existing();
  if (!main) return;
  main->updatetitle();
  if (main->ChatEnvironment1) main->ChatEnvironment1->update();
}

// The room view shows again with the View menu's choices.
void viewChanged() {
  Main* main = Main::existing();
  if (!main) return;
  if (main->keyholding) main->keyholding->resetvalues();
  if (main->ChatEnvironment1) main->ChatEnvironment1->update();
}

}  // namespace

void App::AddMenuHandlers() {
  MenuBindings& bindings = MenuDispatch::Bindings(nullptr);
  for (const Binding& row : kBindings) {
    const auto action = row.action;
    bindings.Bind(QLatin1String(row.name), [action](MenuItem&) { return action(); });
  }
  // The History menu's entries are one item array: the chosen member's index.
  bindings.Bind(QStringLiteral("HistoryItem"), [](MenuItem& entry) { return HistoryItem_Action(entry.Index()); });
  MenuDispatch::SetEnableStep(nullptr, &App::Event_EnableMenuItems);
}

bool App::FileQuit_Action() {
  // The main window's close ends the program; without one, quit directly.
  if (Main* main = Main::existing())
    main->close();
  else
    QCoreApplication::quit();
  return true;
}

bool App::FileCloseWindow_Action() {
  if (QWidget* window = QApplication::activeWindow()) window->close();
  return true;
}

bool App::Zlarger() {
  const std::shared_ptr<TheRoom> room = activeRoom();
  if (!room) return true;
  // Only the value before the step is tested.
  if (!(double(room->zoom) < kZoomMax)) {
    Beep();
    return true;
  }
  room->zoom = onGrid(double(room->zoom) + kZoomStep);
  if (double(room->zoom) >= 1.999999 && double(room->zoom) <= 2.01) room->zoom = 2.0f;
  zoomChanged();
  return true;
}

bool App::Zsmaller() {
  const std::shared_ptr<TheRoom> room = activeRoom();
  if (!room) return true;
  // Compared at the zoom's own precision, so 0.4 itself is the limit.
  if (!(room->zoom > float(kZoomMin))) {
    Beep();
    return true;
  }
  room->zoom = onGrid(double(room->zoom) - kZoomStep);
  if (kZoomMin >= double(room->zoom)) room->zoom = float(kZoomMin);
  zoomChanged();
  return true;
}

bool App::ZoomStringsreset_Action() {
  const std::shared_ptr<TheRoom> room = activeRoom();
  if (!room) return true;
  room->zoom = 1.0f;
  zoomChanged();
  return true;
}

void App::toggledoors() {
  if (MenuItem* item = Menu::instance()->FindItem(QStringLiteral("ViewShowDoors"))) item->SetChecked(!item->Checked());
  viewChanged();
}

void App::togglenames() {
  if (MenuItem* item = Menu::instance()->FindItem(QStringLiteral("ViewShowNames"))) item->SetChecked(!item->Checked());
  viewChanged();
}

bool App::ViewShowDoors_Action() {
  toggledoors();
  return true;
}

bool App::ViewShowNames_Action() {
  // Choosing the item has switched the setting its tick stands for already.
  viewChanged();
  return true;
}

bool App::OptionsToolbar_Action() {
  if (Main* main = Main::existing()) main->ToggleToolBar(Pref::toolbarShown, true);
  return true;
}

bool App::viewFullscreen_Action() {
  Main* main = Main::existing();
  if (!main) return true;
  if (main->isFullScreen())
    main->showNormal();
  else
    main->showFullScreen();
  // The tick shows the state as the window reports it back.
  if (MenuItem* item = Menu::instance()->FindItem(QStringLiteral("viewFullscreen")))
    item->SetChecked(main->isFullScreen());
  return true;
}
