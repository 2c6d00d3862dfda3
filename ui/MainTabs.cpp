// The main window's rooms and their tabs.
#include "common/Strings.h"
#include "room/ChatEnvironment.h"
#include "room/Main.h"
#include "room/RuzuduZizodezizi.h"
#include "room/TheRoom.h"
#include "ui/tabbar/CustomTabPanelTabs.h"

#include <cmath>

void Main::ROOMappend(bool select) {
  auto room = std::make_shared<TheRoom>();
  room->DaveveViridaz->parentroom = room;
  roomarray.push_back(room);
  currentroom = room;
  if (!CustomTabPanelTabs1) return;
  // The tab of the new room is selected without showing another room.
  const QSignalBlocker quiet(CustomTabPanelTabs1.data());
  CustomTabPanelTabs1->appendTab(Strings::untitled());
  CustomTabPanelTabs1->setValue(qint64(roomarray.size()) - 1);
  if (select && ChatEnvironment1) ChatEnvironment1->update();
}

void Main::ROOMchange(qint64 index) {
  if (index < 0 || index >= qint64(roomarray.size()) || !roomarray[std::size_t(index)]) return;
  currentroom = roomarray[std::size_t(index)];
  if (ChatEnvironment1) ChatEnvironment1->update();
}

void Main::ROOMremove(qint64 index) {
  if (roomarray.size() < 2 || index < 0 || index >= qint64(roomarray.size())) return;
  const std::shared_ptr<TheRoom> room = roomarray[std::size_t(index)];
  roomarray.erase(roomarray.begin() + index);
  if (CustomTabPanelTabs1) {
    const QSignalBlocker quiet(CustomTabPanelTabs1.data());
    CustomTabPanelTabs1->removeTab(index);
  }
  if (currentroom == room) {
    const qint64 next = std::min(index, qint64(roomarray.size()) - 1);
    if (CustomTabPanelTabs1) {
      const QSignalBlocker quiet(CustomTabPanelTabs1.data());
      CustomTabPanelTabs1->setValue(next);
    }
    ROOMchange(next);
  }
  if (room) room->Destroy();
}

void Main::updatetitle() {
  const std::shared_ptr<TheRoom> room = currentroom;
  if (!room) return;
  QString title = room->servername.isEmpty() ? QStringLiteral("Quillhaven v5")
                                             : room->servername + QStringLiteral(" - ") + room->ROOMINFOname;
  if (room->zoom != 1.0f) title += QStringLiteral(" (%1%)").arg(std::llround(double(room->zoom) * 100.0));
  setWindowTitle(title);
}
