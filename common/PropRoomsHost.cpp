#include "common/PropRoomsHost.h"

namespace PropHosting {
namespace {

PropRoomsHost& host() {
  static PropRoomsHost h;
  return h;
}

}  // namespace

void SetPropRoomsHost(PropRoomsHost h) { host() = std::move(h); }

const PropRoomsHost& CurrentPropRoomsHost() { return host(); }

}  // namespace PropHosting
