#include "app/PropHookup.h"

#include "common/PropRoomsHost.h"
#include "room/Main.h"
#include "room/PropShowing.h"
#include "room/TheRoom.h"

namespace PropHookup {
namespace {

// The current room of the main window, without creating the window.
std::shared_ptr<TheRoom> currentRoom() {
  const Main* main = Main::existing();
  return main ? main->currentroom : nullptr;
}

}  // namespace

void Install() {
  PropHosting::PropRoomsHost host;
  host.showPropInRooms = [](const std::shared_ptr<PropInfo>& prop) {
    if (const Main* main = Main::existing()) PropShowing::ShowPropInRooms(main->roomarray, prop);
  };
  host.propIdsInCurrentRoom = [](std::unordered_set<qint64>& ids) {
    const std::shared_ptr<TheRoom> room = currentRoom();
    if (!room) return false;
    PropShowing::CollectPropIdsInUse(*room, ids);
    return true;
  };
  host.paintCurrentRoomNow = [] {
    if (const std::shared_ptr<TheRoom> room = currentRoom()) room->PAINTnow();
  };
  host.paintCurrentRoomSoon = [] {
    if (const std::shared_ptr<TheRoom> room = currentRoom()) room->StartPaintFlushTimer();
  };
  PropHosting::SetPropRoomsHost(std::move(host));
}

}  // namespace PropHookup
