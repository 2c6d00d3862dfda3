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

  // The 0 or 1 of a comparison or test, one shared token for each. An
  // integer never changes once it is made (a script that stores or counts
  // from one gets new tokens), so nothing a script does can tell a shared
  // result from a new one, and the commonest results cost no memory.
  [[nodiscard]] static IntegerToken* truth(bool value) {
    static IntegerToken* const kTruths[2] = {kept(0), kept(1)};
    return kTruths[value ? 1 : 0];
  }

  std::int64_t data = 0;

 private:
  // A token held for the whole program.
  static IntegerToken* kept(std::int64_t value) {
    auto* token = new IntegerToken(value, -1);
    token->retain();
    return token;
  }
};
