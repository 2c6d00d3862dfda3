#pragma once
// A map of keys (text or integer) to tokens, in insertion order. The hash
// commands fill and read it; the core knows only its type.
#include "script/IptToken.h"

#include <utility>

class HashToken final : public IptToken {
 public:
  explicit HashToken(std::int64_t offset = -1) : IptToken(IptConstants::Hash, 0, offset) {}
  [[nodiscard]] const char* className() const override { return "HashToken"; }

  std::vector<std::pair<QVariant, IptRef<IptToken>>> entries;
};
