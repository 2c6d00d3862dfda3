#pragma once
// A signed 64-bit integer value.
#include "script/IptBlockPool.h"
#include "script/VariantToken.h"

class IntegerToken final : public VariantToken {
 public:
  IntegerToken(std::int64_t value, std::int64_t offset) : VariantToken(IptConstants::Integer, offset), data(value) {}
  IntegerToken(bool flag, std::int64_t offset) : IntegerToken(std::int64_t(flag ? 1 : 0), offset) {}

  [[nodiscard]] IptRef<IptToken> clone() const override { return makeIpt<IntegerToken>(data, -1); }
  [[nodiscard]] QVariant dataValue() const override { return QVariant::fromValue<qint64>(data); }
  [[nodiscard]] bool isNumerical() const override { return true; }
  [[nodiscard]] bool toBoolean() const override { return data != 0; }
  [[nodiscard]] std::int64_t toInteger() const override { return data; }
  [[nodiscard]] QByteArray toString() const override { return QByteArray::number(qint64(data)); }
  QH_IPT_CLASS_NAME(IntegerToken);
  // Every arithmetic result and comparison is a new integer.
  QH_IPT_POOLED

  std::int64_t data = 0;
};
