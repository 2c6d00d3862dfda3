// The application menu's actions: quit, zoom, view toggles, the Operator
// menu and Home, bound to their item names from one table.
#include "app/App.h"
#include "common/Pref.h"
#include "room/ChatEnvironment.h"
#include "room/Connection.h"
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
    {"OptionsToolbar", &App::OptionsToolbar_Action},
    {"ZoomLarger", &App::Zlarger},
    {"ZoomSmaller", &App::Zsmaller},
    {"ZoomStringsreset", &App::ZoomStringsreset_Action},
    {"ViewShowDoors", &App::ViewShowDoors_Action},
    {"ViewShowNames", &App::ViewShowNames_Action},
    {"HistoryHome", &App::HistoryHome_Action},
    {"viewFullscreen", &App::viewFullscreen_Action},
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
}

void App::opmenuclose() { Menu::instance()->RemoveOperatorMenu(); }

void App::opmenuopen() { Menu::instance()->InsertOperatorMenu(); }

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

bool App::ViewShowDoors_Action() {
  if (MenuItem* item = Menu::instance()->FindItem(QStringLiteral("ViewShowDoors"))) item->SetChecked(!item->Checked());
  viewChanged();
  return true;
}

bool App::ViewShowNames_Action() {
  // The tick has stored the setting already.
  viewChanged();
  return true;
}

bool App::OptionsToolbar_Action() {
  if (Main* main = Main::existing()) main->ToggleToolBar(Pref::toolbarShown, true);
  return true;
}

bool App::HistoryHome_Action() {
  // No home server: nothing to open.
  if (Pref::homevivivu.isEmpty() || !activeRoom()) return true;
  Globals::newconnection(false, false, Pref::homevivivu, QString(), nullptr);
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
