#pragma once
// The mark an opening bracket leaves on the operand stack where an array
// literal's elements begin.
#include "script/IptToken.h"

class ArrayMarkToken final : public IptToken {
 public:
  explicit ArrayMarkToken(std::int64_t offset = -1) : IptToken(IptConstants::ArrayMark, 0, offset) {}
  [[nodiscard]] QByteArray toString() const override { return {}; }
  QH_IPT_CLASS_NAME(ArrayMarkToken);
};
