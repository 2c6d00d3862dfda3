// Tab status icons and the unread badges of background tabs.
#include "common/Pref.h"
#include "room/Main.h"
#include "room/TheRoom.h"
#include "ui/tabbar/CustomTabPanelTabs.h"

#include <QTimer>

namespace {
constexpr int kBadgePeriodMs = 5000;
}

void Main::ChangeTabStatus(const std::shared_ptr<TheRoom>& room, qint64 status) {
  const auto at = std::find(roomarray.begin(), roomarray.end(), room);
  if (at == roomarray.end() || !CustomTabPanelTabs1) return;
  const qint64 index = qint64(at - roomarray.begin());
  if (index >= CustomTabPanelTabs1->tabCount()) return;
  CustomTab& tab = *CustomTabPanelTabs1->tabs()[std::size_t(index)];
  if (Pref::showTabUnread && (status == 2 || status == 6) && room != currentroom) ++tab.pendingCount;
  // A chat line does not replace the whisper icon.
  if (status == tab.wtfstatus || (status == 2 && tab.wtfstatus == 6)) return;
  CustomTabPanelTabs& strip = *CustomTabPanelTabs1;
  switch (status) {
    // Rooms carry no server icon yet: the plain icons stand for it.
    case 1: strip.setIcon(index, strip.tab_active); break;
    case 2: strip.setIcon(index, strip.tab_chat); break;
    case 3: strip.setIcon(index, strip.tab_killed); break;
    case 4: strip.setIcon(index, strip.tab_offline); break;
    case 5: strip.setIcon(index, strip.tab_page); break;
    case 6: strip.setIcon(index, strip.tab_whisper); break;
    default: break;
  }
  tab.wtfstatus = status;
}

void Main::StartTabBadgeTimer() {
  if (!mTabBadgeTimer) {
    mTabBadgeTimer = new QTimer(this);
    connect(mTabBadgeTimer, &QTimer::timeout, this, &Main::TabBadgeTick);
  }
  mTabBadgeTimer->setInterval(kBadgePeriodMs);
  mTabBadgeTimer->setSingleShot(false);
  mTabBadgeTimer->start();
}

void Main::TabBadgeTick() {
  if (!CustomTabPanelTabs1) return;
  bool changed = false;
  for (const auto& tab : CustomTabPanelTabs1->tabs()) {
    if (tab->pendingShown == tab->pendingCount) continue;
    tab->pendingShown = tab->pendingCount;
    changed = true;
  }
  if (changed) CustomTabPanelTabs1->Repaint();
}

void Main::ApplyTabBadgePref() {
  if (Pref::showTabUnread) {
    StartTabBadgeTimer();
    return;
  }
  if (mTabBadgeTimer) mTabBadgeTimer->stop();
  if (!CustomTabPanelTabs1) return;
  bool shown = false;
  for (const auto& tab : CustomTabPanelTabs1->tabs()) {
    shown = shown || tab->pendingShown != 0;
    tab->pendingCount = 0;
    tab->pendingShown = 0;
  }
  if (shown) CustomTabPanelTabs1->Repaint();
}
