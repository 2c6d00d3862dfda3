// The main window's timed work: the key timer's tick with the idle watch,
// and the staggered connecting of restored tabs.
#include "common/Clock.h"
#include "common/Globals.h"
#include "common/Pref.h"
#include "common/StallWatch.h"
#include "platform/win32/LastInput.h"
#include "room/KeyHolder.h"
#include "room/Main.h"
#include "room/TheRoom.h"
#include "ui/tabbar/CustomTabPanelTabs.h"

#include <QTimer>

namespace {

// More than ten minutes without input is an idle spell.
constexpr Win32::DWORD kIdleMs = 600000;
constexpr int kAutoConnectPeriodMs = 500;
// Thirty seconds of ticks for one server to log on.
constexpr double kAutoConnectWaitTicks = 1800;

}  // namespace

void Main::keyholding_Action() {
  const bool changed = keyholding && keyholding->KeyholdingAction(Globals::AppActive);
  Win32::LASTINPUTINFO info;
  info.cbSize = sizeof(info);
  Win32::GetLastInputInfo(&info);
  // Unsigned 32-bit: right across the tick count's wrap.
  const Win32::DWORD idleMs = Win32::GetTickCount() - info.dwTime;
  if (idleMs > kIdleMs) {
    if (!idle) TriggerIdleEvents();
    idle = true;
  } else {
    idle = false;
  }
  if (changed) UpdateEnvironment();
}

void Main::StartTabAutoConnect() {
  if (!Pref::rememberTabs || !Pref::autoConnectTabs || roomarray.empty()) return;
  mAutoConnectQueue.clear();
  for (const auto& room : roomarray)
    if (room && !room->Paddy.isEmpty()) mAutoConnectQueue.push_back(room);
  if (mAutoConnectQueue.empty()) return;
  mAutoConnectNext = 0;
  mAutoConnectRoom.reset();
  if (!mAutoConnectTimer) {
    mAutoConnectTimer = new QTimer(this);
    connect(mAutoConnectTimer, &QTimer::timeout, this, &Main::TabAutoConnectTick);
  }
  mAutoConnectTimer->setInterval(kAutoConnectPeriodMs);
  mAutoConnectTimer->setSingleShot(false);
  mAutoConnectTimer->start();
}

void Main::StopTabAutoConnect() {
  if (mAutoConnectTimer) mAutoConnectTimer->stop();
  mAutoConnectRoom.reset();
  mAutoConnectQueue.clear();
  mAutoConnectNext = 0;
}

void Main::TabAutoConnectTick() {
  const auto indexOf = [this](const std::shared_ptr<TheRoom>& room) -> qint64 {
    const auto at = std::find(roomarray.begin(), roomarray.end(), room);
    return at == roomarray.end() ? -1 : qint64(at - roomarray.begin());
  };
  if (mAutoConnectRoom) {
    const bool over = indexOf(mAutoConnectRoom) < 0 || mAutoConnectRoom->fullyloggedin || mAutoConnectRoom->error ||
                      double(Clock::Ticks()) > mAutoConnectDeadline;
    if (!over) return;
    mAutoConnectRoom.reset();
    ++mAutoConnectNext;
  }
  for (;;) {
    if (mAutoConnectNext >= qint64(mAutoConnectQueue.size())) {
      StopTabAutoConnect();
      if (!roomarray.empty()) {
        if (CustomTabPanelTabs1) CustomTabPanelTabs1->setValue(0);
        ROOMchange(0);
      }
      return;
    }
    // A copy: the switch below may run events that change the queue.
    const std::shared_ptr<TheRoom> room = mAutoConnectQueue[std::size_t(mAutoConnectNext)];
    const qint64 index = room ? indexOf(room) : -1;
    if (index >= 0 && !room->Paddy.isEmpty()) {
      if (CustomTabPanelTabs1) CustomTabPanelTabs1->setValue(index);
      ROOMchange(index);
      if (currentroom == room) {
        room->reconnect();
        mAutoConnectRoom = room;
        mAutoConnectDeadline = double(Clock::Ticks()) + kAutoConnectWaitTicks;
        return;
      }
    }
    ++mAutoConnectNext;
  }
}
