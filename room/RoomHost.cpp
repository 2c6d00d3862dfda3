#include "room/RoomHost.h"

#include <utility>

namespace RoomHosting {

namespace {
RoomHost& host() {
  static RoomHost h;
  return h;
}
}  // namespace

void SetRoomHost(RoomHost h) { host() = std::move(h); }

const RoomHost& Host() { return host(); }

}  // namespace RoomHosting
