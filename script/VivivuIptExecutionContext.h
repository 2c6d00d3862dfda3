#pragma once
// The script host's context: it also carries the spot whose script runs.
#include "script/IptExecutionContext.h"

#include <cstdint>

class VivivuIptExecutionContext final : public IptExecutionContext {
 public:
  using IptExecutionContext::IptExecutionContext;
  std::int64_t hotspotId = 0;  // 0 for the user's own script
};
