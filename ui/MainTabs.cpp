// The main window's rooms and their tabs: appending, switching (timed) and
// removing, the tab strip's events, the title and the room-wide refreshes.
#include "common/Clock.h"
#include "common/CrashRing.h"
#include "common/Globals.h"
#include "common/Pref.h"
#include "common/RuntimeException.h"
#include "common/Strings.h"
#include "props/PropM.h"
#include "room/ChatEnvironment.h"
#include "room/DoorInfo.h"
#include "room/Main.h"
#include "room/RuzuduZizodezizi.h"
#include "room/TheRoom.h"
#include "room/UserInfo.h"
#include "ui/ThemedBevelButton.h"
#include "ui/WindowHelpers.h"
#include "ui/menus/MenuItem.h"
#include "ui/tabbar/CustomTabPanelTabs.h"
#include "ui/toolbar/MainToolbar.h"

#include <QLineEdit>
#include <QScrollBar>

#include <cmath>

namespace {

constexpr qint64 kUiCategory = 7;

qint64 activeWebViews(const TheRoom* room) {
  if (!room) return 0;
  qint64 n = 0;
  for (const auto& spot : room->door)
    if (spot && spot->webViewerActive) ++n;
  return n;
}

QString ms(double fromUs, double toUs) { return QString::number((toUs - fromUs) / 1000.0, 'f', 1); }

// Clears the busy flag however the switch ends; a switch that stops by an
// exception also shows the web views of the room it was leaving again.
class BusyGuard {
 public:
  explicit BusyGuard(Main& main) : mMain(main) { mMain.interfaceBusy = true; }
  ~BusyGuard() {
    mMain.interfaceBusy = false;
    if (!mDone) {
      try {
        mMain.ShowHideWebViewers(true);
      } catch (...) {
        // The original error is the one that goes on.
      }
    }
  }
  BusyGuard(const BusyGuard&) = delete;
  BusyGuard& operator=(const BusyGuard&) = delete;
  void done() { mDone = true; }

 private:
  Main& mMain;
  bool mDone = false;
};

}  // namespace

void Main::ROOMappend(bool select) {
  const bool firstTab = select;
  ShowHideWebViewers(false);
  auto room = std::make_shared<TheRoom>();
  room->DaveveViridaz->parentroom = room;
  currentroom = room;
  updatetitle();
  roomarray.push_back(room);
  if (CustomTabPanelTabs1) {
    const bool several = roomarray.size() > 1;
    // The strip raises its change event for the new tab at once; the room
    // is already current, so the switch finds nothing to do.
    CustomTabPanelTabs1->appendTab(Strings::untitled(), CustomTabPanelTabs1->tab_offline, several);
    if (several && !CustomTabPanelTabs1->closeBox(0)) CustomTabPanelTabs1->setCloseBox(0, true);
  }
  room->usercount();
  if (!firstTab) UpdateEnvironment();
}

void Main::ROOMchange(qint64 index) {
  if (index < 0 || index >= qint64(roomarray.size())) return;
  const std::shared_ptr<TheRoom> next = roomarray[std::size_t(index)];
  if (!next || next == currentroom) return;
  BusyGuard busy(*this);
  Globals::CloseHelpTag();
  const double t0 = Clock::Microseconds();
  const qint64 webout = activeWebViews(currentroom.get());
  if (const MenuItem* snap = ViewSnapWindowtoRoomSize(); snap && snap->Checked() && !Pref::Maximized)
    mResizeGuard = true;
  ShowHideWebViewers(false);
  const double t1 = Clock::Microseconds();
  if (currentroom) {
    tabView(currentroom).savedScrollX = hBar ? hBar->value() : 0;
    tabView(currentroom).savedScrollY = vBar ? vBar->value() : 0;
  }
  currentroom = next;
  const qint64 webin = activeWebViews(next.get());
  if (CustomTabPanelTabs1 && index < CustomTabPanelTabs1->tabCount()) {
    const auto& tab = CustomTabPanelTabs1->tabs()[std::size_t(index)];
    if (tab->pendingShown > 0 || tab->pendingCount > 0) {
      tab->pendingShown = 0;
      tab->pendingCount = 0;
      CustomTabPanelTabs1->Repaint();
    }
  }
  const double t2 = Clock::Microseconds();
  TabView& view = tabView(next);
  view.needsRoomFit = false;
  if (hBar) hBar->setValue(int(view.savedScrollX));
  if (vBar) vBar->setValue(int(view.savedScrollY));
  const double t3 = Clock::Microseconds();
  UpdateEnvironment();
  const double t4 = Clock::Microseconds();
  ShowHideWebViewers(true);
  busy.done();
  const double t5 = Clock::Microseconds();
  if (next->IsConnected()) ChangeTabStatus(next, 1);
  if (MainToolbar1) MainToolbar1->ButtonEnabled(Strings::authoringmode(), next->isOperator());
  if (TextField2) TextField2->setFocus(Qt::OtherFocusReason);
  next->usercount();
  if (btnMultiWhisper) {
    btnMultiWhisper->setEnabled(next->fullyloggedin);
    btnMultiWhisper->setValue(next->multiWhisperOn);
  }
  updatetitle();
  const double t6 = Clock::Microseconds();
  const double t7 = Clock::Microseconds();
  Pref::currentDecorationID = next->lastDecoID < 0 ? 0 : next->lastDecoID;
  if (MenuItem* deco = WindowDecorations()) deco->SetChecked(next->lastDecoID > 0);
  const double t8 = Clock::Microseconds();
  Globals::DebugLogCat(kUiCategory,
                       QStringLiteral("[TABSWITCH] ms total=") + ms(t0, t8) + QStringLiteral(" hide=") + ms(t0, t1) +
                           QStringLiteral(" badge=") + ms(t1, t2) + QStringLiteral(" fit=") + ms(t2, t3) +
                           QStringLiteral(" envo=") + ms(t3, t4) + QStringLiteral(" show=") + ms(t4, t5) +
                           QStringLiteral(" lists=") + ms(t5, t6) + QStringLiteral(" logs=") + ms(t6, t7) +
                           QStringLiteral(" rest=") + ms(t7, t8) + QStringLiteral(" tabs=") +
                           QString::number(roomarray.size()) + QStringLiteral(" webout=") + QString::number(webout) +
                           QStringLiteral(" webin=") + QString::number(webin),
                       QColor(0xFF, 0x8C, 0x00));
}

void Main::ROOMChange(const std::shared_ptr<TheRoom>& room) {
  const auto at = std::find(roomarray.begin(), roomarray.end(), room);
  if (at == roomarray.end() || !CustomTabPanelTabs1) return;
  CustomTabPanelTabs1->setValue(qint64(at - roomarray.begin()));
}

void Main::ROOMremove(qint64 index) {
  if (index < 0 || index >= qint64(roomarray.size())) throw OutOfBoundsException();
  // Kept until the switch below has stored its scroll positions: the room
  // is destroyed but its object lives while currentroom holds it.
  const std::shared_ptr<TheRoom> room = roomarray[std::size_t(index)];
  if (room) room->Destroy();
  roomarray.erase(roomarray.begin() + index);
  ROOMchange(CustomTabPanelTabs1 ? CustomTabPanelTabs1->value() : std::min(index, qint64(roomarray.size()) - 1));
  PropM::CacheRemoveProp(false, true);
}

TabView& Main::tabView(const std::shared_ptr<TheRoom>& room) {
  // Entries of rooms that are gone are dropped as new ones come.
  std::erase_if(mTabViews, [](const auto& entry) { return entry.first.expired(); });
  return mTabViews[room];
}

RuzuduZizodezizi& Main::CurrentController() const {
  if (!currentroom) throw NilObjectException();
  return *currentroom->DaveveViridaz;
}

void Main::CustomTabPanelTabs1_TabChanged(qint64 index) { ROOMchange(index); }

bool Main::CustomTabPanelTabs1_CancelRemoveTab(qint64) const { return roomarray.size() == 1; }

void Main::CustomTabPanelTabs1_TabRemoved(qint64 index) {
  if (CustomTabPanelTabs1 && CustomTabPanelTabs1->tabCount() == 1) CustomTabPanelTabs1->setCloseBox(0, false);
  ROOMremove(index);
}

void Main::CustomTabPanelTabs1_TabsReordered(qint64 fromIndex, qint64 toIndex) {
  const qint64 last = qint64(roomarray.size()) - 1;
  if (fromIndex < 0 || fromIndex > last || toIndex < 0 || toIndex > last || fromIndex == toIndex) return;
  const std::shared_ptr<TheRoom> room = roomarray[std::size_t(fromIndex)];
  roomarray.erase(roomarray.begin() + fromIndex);
  roomarray.insert(roomarray.begin() + toIndex, room);
}

void Main::updatetitle() {
  const std::shared_ptr<TheRoom> room = currentroom;
  if (!room) throw NilObjectException();
  QString title = room->servername.isEmpty() ? QStringLiteral("Quillhaven v5")
                                             : room->servername + QStringLiteral(" - ") + room->ROOMINFOname;
  if (room->zoom != 1.0f)
    title += QStringLiteral(" (%1%)").arg(std::llround(std::floor(double(room->zoom) * 100.0 + 0.5)));
  setWindowTitle(title);
}

void Main::ShowHideWebViewers(bool show) {
  const std::shared_ptr<TheRoom> room = currentroom;
  if (!room) return;
  // A copy: moving a view may run events that change the spot list.
  const auto spots = room->door;
  for (const auto& spot : spots)
    if (spot && spot->webViewerActive) spot->setWebViewerLoc(show);
}

void Main::UpdateEnvironment() {
  const std::shared_ptr<TheRoom> room = currentroom;
  if (!room) return;
  room->PAINTrects = {0};
  room->PAINTROOM();
}

void Main::updateusernametags() {
  const auto rooms = roomarray;
  for (const auto& room : rooms) {
    if (!room) continue;
    const auto occupants = room->user;
    for (const auto& occupant : occupants)
      if (occupant) occupant->CreateNameTag();
  }
}

void Main::TriggerIdleEvents() {
  const auto rooms = roomarray;
  for (const auto& room : rooms)
    if (room && room->DaveveViridaz) room->DaveveViridaz->triggerEvents(QStringLiteral("IDLE"));
}
