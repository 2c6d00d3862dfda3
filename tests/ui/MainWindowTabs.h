#pragma once
// The main window back to the one fresh tab it opens with: every room
// destroyed, the strip emptied, the first tab appended again.
#include "room/Main.h"
#include "room/TheRoom.h"
#include "ui/tabbar/CustomTabPanelTabs.h"

inline void ResetMainWindowTabs(Main& main) {
  main.CustomTabPanelTabs1->clear();
  for (const auto& room : main.roomarray)
    if (room) room->Destroy();
  main.roomarray.clear();
  main.currentroom.reset();
  main.ROOMappend(true);
}
