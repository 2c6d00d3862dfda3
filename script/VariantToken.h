#pragma once
// Common base of the scalar values (text, integer, file, sound): the only
// tokens the operand stack converts between text and integer.
#include "script/IptToken.h"

class VariantToken : public IptToken {
 public:
  explicit VariantToken(std::int64_t offset = -1) : IptToken(IptConstants::AnyToken, kVariant, offset) {}
  QH_IPT_CLASS_NAME(VariantToken);

 protected:
  VariantToken(IptConstants::TokenTypes kind, std::int64_t offset) : IptToken(kind, kVariant, offset) {}
};
