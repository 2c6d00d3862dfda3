#pragma once
// The Iptora run-time error: a message and the character offset in the
// script source where it arose (-1 when the raiser does not know it).
#include "common/RuntimeException.h"

#include <cstdint>

class IptError : public RuntimeException {
 public:
  IptError(QString message, std::int64_t characterOffset);
  [[nodiscard]] QString Type() const override { return QStringLiteral("IptError"); }

  std::int64_t characterOffset = -1;
};
