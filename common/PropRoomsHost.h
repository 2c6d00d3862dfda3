#pragma once
// What the prop codec needs of the rooms above it: refreshing every place an
// open room shows a prop, the prop ids the active room uses, and asking the
// active room to paint. The codec must not include the rooms, so the
// application installs these callbacks at start-up and tests install fakes.
// Until then the codec behaves as if no room were open.
#include <QtGlobal>

#include <functional>
#include <memory>
#include <unordered_set>

class PropInfo;

namespace PropHosting {

struct PropRoomsHost {
  // In every open room: the last worn entry of each occupant with the
  // prop's id becomes the prop, and every place that shows it (worn or
  // loose) is marked for the room's next paint. Nothing is painted here.
  std::function<void(const std::shared_ptr<PropInfo>& prop)> showPropInRooms;
  // The ids of the props worn, of the faces and of the loose props of the
  // main window's current room; false when there is no current room.
  std::function<bool(std::unordered_set<qint64>& ids)> propIdsInCurrentRoom;
  // The current room, if any, paints what is marked, now.
  std::function<void()> paintCurrentRoomNow;
  // The current room, if any, paints what is marked with its next
  // (coalesced) paint flush.
  std::function<void()> paintCurrentRoomSoon;
};

// Replaces the callbacks; an empty member means "no room".
void SetPropRoomsHost(PropRoomsHost host);
[[nodiscard]] const PropRoomsHost& CurrentPropRoomsHost();

}  // namespace PropHosting
