#pragma once
// The script host's context: it also carries the spot whose script runs and
// whether that script has the room's rights or the user's. Both are fixed
// when the run starts, so a handler that a nested event runs cannot change
// the rights of the script that raised the event.
#include "script/IptExecutionContext.h"

#include <cstdint>

class VivivuIptExecutionContext final : public IptExecutionContext {
 public:
  using IptExecutionContext::IptExecutionContext;
  std::int64_t hotspotId = 0;  // 0 for the user's own script
  bool isRoomScript = false;   // the room's script, not the user's
};
