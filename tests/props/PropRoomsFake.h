#pragma once
// The rooms as the prop codec sees them, faked: the ids in use in the
// current room (none when there is no current room), and a record of the
// props shown and of the paints asked for. Installed for the fixture's
// lifetime.
#include "common/PropRoomsHost.h"

#include <memory>
#include <unordered_set>
#include <vector>

struct PropRoomsFake {
  PropRoomsFake() {
    PropHosting::PropRoomsHost host;
    host.showPropInRooms = [this](const std::shared_ptr<PropInfo>& p) { shown.push_back(p); };
    host.propIdsInCurrentRoom = [this](std::unordered_set<qint64>& ids) {
      if (!hasCurrentRoom) return false;
      ids = inUse;
      return true;
    };
    host.paintCurrentRoomNow = [this] { paintsNow += hasCurrentRoom ? 1 : 0; };
    host.paintCurrentRoomSoon = [this] { paintsSoon += hasCurrentRoom ? 1 : 0; };
    PropHosting::SetPropRoomsHost(std::move(host));
  }
  ~PropRoomsFake() { PropHosting::SetPropRoomsHost({}); }
  PropRoomsFake(const PropRoomsFake&) = delete;
  PropRoomsFake& operator=(const PropRoomsFake&) = delete;

  bool hasCurrentRoom = true;
  std::unordered_set<qint64> inUse;
  std::vector<std::shared_ptr<PropInfo>> shown;
  int paintsNow = 0;
  int paintsSoon = 0;
};
