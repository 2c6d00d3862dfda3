// The main window's menu items: the accessors by name and the binding of the
// window's own menu actions.
#include "common/Pref.h"
#include "common/PrefFiles.h"
#include "common/RuntimeException.h"
#include "room/Main.h"
#include "room/TheRoom.h"
#include "services/audiodeclares.h"
#include "ui/menus/MenuBarView.h"
#include "ui/menus/MenuDispatch.h"
#include "ui/menus/MenuItem.h"
#include "ui/tabbar/CustomTabPanelTabs.h"

namespace {

MenuBar& barOf(const Main* window) {
  MenuBarView* view = MenuBarView::Of(window);
  if (!view || !view->Bar()) throw NilObjectException(QStringLiteral("the main window has no menu bar"));
  return *view->Bar();
}

// The window's menu actions by item name, in binding order. Every action
// gets the chosen item; only the sound volume reads its index.
struct Binding {
  const char* name;
  bool (*action)(Main& window, MenuItem& item);
};

template <bool (Main::*Action)()>
bool plain(Main& window, MenuItem& /*item*/) {
  return (window.*Action)();
}

const Binding kBindings[] = {
    {"FileCloseTab", plain<&Main::FileCloseTab_Action>},
    {"FileDisconnect", plain<&Main::FileDisconnect_Action>},
    {"FileNewTab", plain<&Main::FileNewTab_Action>},
    {"FileAROff", plain<&Main::FileAROff_Action>},
    {"FileAR1", plain<&Main::FileAR1_Action>},
    {"FileAR2", plain<&Main::FileAR2_Action>},
    {"FileAR5", plain<&Main::FileAR5_Action>},
    {"FileARTries3", plain<&Main::FileARTries3_Action>},
    {"FileARTries5", plain<&Main::FileARTries5_Action>},
    {"FileARTries10", plain<&Main::FileARTries10_Action>},
    {"FileReconnect", plain<&Main::FileReconnect_Action>},
    {"Soundvolume", [](Main& window, MenuItem& item) { return window.Soundvolume_Action(item.Index()); }},
    {"OptionsMuteSounds", plain<&Main::OptionsMuteSounds_Action>},
};

}  // namespace

#define QH_MAIN_MENU_ACCESSOR(name) \
  MenuItem* Main::name() const { return barOf(this).FindItem(QStringLiteral(#name)); }
#include "room/MainMenuItems.inc"
#undef QH_MAIN_MENU_ACCESSOR

MenuItem* Main::Soundvolume(qint64 index) const {
  return barOf(this).FindItem(QStringLiteral("Soundvolume"), int(index));
}

MenuItem* Main::HistoryItem(qint64 index) const {
  return barOf(this).FindItem(QStringLiteral("HistoryItem"), int(index));
}

void Main::AddMenuHandlers() {
  MenuBindings& bindings = MenuDispatch::Bindings(this);
  for (const Binding& row : kBindings) {
    const auto action = row.action;
    bindings.Bind(QLatin1String(row.name), [this, action](MenuItem& item) { return action(*this, item); });
  }
}

bool Main::FileNewTab_Action() {
  ROOMappend(false);
  return true;
}

bool Main::FileCloseTab_Action() {
  // The strip removes the tab and raises its removal event, which drops the
  // room; it refuses the last tab.
  for (qint64 i = qint64(roomarray.size()) - 1; i >= 0; --i) {
    if (roomarray[std::size_t(i)] != currentroom) continue;
    if (CustomTabPanelTabs1) CustomTabPanelTabs1->removeTab(i);
    break;
  }
  return true;
}

bool Main::FileDisconnect_Action() {
  if (!currentroom) return true;
  const std::shared_ptr<TheRoom> room = currentroom;
  room->StopAutoReconnect();
  room->disconnect();
  ChangeTabStatus(room, 4);
  return true;
}

bool Main::FileReconnect_Action() {
  if (!currentroom) return true;
  if (currentroom->AutoReconnectPending())
    currentroom->AutoReconnectNow();
  else
    currentroom->reconnect();
  return true;
}

void Main::SetAutoReconnect(qint64 interval, qint64 tries) {
  if (interval >= 0) Pref::autoReconnectMinutes = interval;
  if (tries > 0) Pref::autoReconnectTries = tries;
  Pref::LoadSavePrefs(false);
  if (Pref::autoReconnectMinutes != 0) return;
  for (const auto& room : roomarray)
    if (room) room->StopAutoReconnect();
}

bool Main::FileAROff_Action() {
  SetAutoReconnect(0, 0);
  return true;
}
bool Main::FileAR1_Action() {
  SetAutoReconnect(1, 0);
  return true;
}
bool Main::FileAR2_Action() {
  SetAutoReconnect(2, 0);
  return true;
}
bool Main::FileAR5_Action() {
  SetAutoReconnect(5, 0);
  return true;
}
bool Main::FileARTries3_Action() {
  SetAutoReconnect(-1, 3);
  return true;
}
bool Main::FileARTries5_Action() {
  SetAutoReconnect(-1, 5);
  return true;
}
bool Main::FileARTries10_Action() {
  SetAutoReconnect(-1, 10);
  return true;
}

bool Main::Soundvolume_Action(qint64 index) {
  // The chosen member's tick has already stored the level in the settings.
  Pref::soundVolumeLevel = index;
  audiodeclares::volume(index);
  return true;
}

bool Main::OptionsMuteSounds_Action() {
  if (audiodeclares::currentVolume() > 0) {
    mSavedVolume = audiodeclares::currentVolume();
    Soundvolume_Action(0);
  } else {
    Soundvolume_Action(mSavedVolume > 0 ? mSavedVolume : 10);
  }
  return true;
}
