#pragma once
// A map of keys (text or integer) to tokens, in insertion order. A text key
// (QByteArray) matches another text that differs only in letter case; an
// integer key (qint64) matches only that integer, so "1" and 1 are two keys.
#include "script/IptToken.h"

#include <utility>

class HashToken final : public IptToken {
 public:
  explicit HashToken(std::int64_t offset = -1) : IptToken(IptConstants::Hash, 0, offset) { trackAsContainer(); }
  ~HashToken() override { forgetContainer(); }
  QH_IPT_CLASS_NAME(HashToken);
  // A new hash with the same keys and the very same value objects.
  [[nodiscard]] IptRef<IptToken> clone() const override;
  [[nodiscard]] QVariant dataValue() const override;
  // A hash where text is wanted contributes nothing.
  [[nodiscard]] QByteArray toString() const override { return {}; }

  // The value under the key, or null when the key is absent.
  [[nodiscard]] IptRef<IptToken> lookup(const QVariant& key) const;
  [[nodiscard]] bool hasKey(const QVariant& key) const { return find(key) >= 0; }
  // Adds the key at the end, or replaces the value of the key already there.
  void setValue(const QVariant& key, IptRef<IptToken> value);
  // Adds the key at the end without looking for it: for a maker that keeps
  // its own index of the keys it added.
  void appendNew(QVariant key, IptRef<IptToken> value);
  void remove(const QVariant& key);
  // The length of all text keys together: what a look-up may compare.
  [[nodiscard]] std::int64_t keyBytes() const { return mKeyBytes; }

  void visitReferences(IptReferenceVisitor& visitor) const override;
  void dropReferences() override;

  std::vector<std::pair<QVariant, IptRef<IptToken>>> entries;

 private:
  [[nodiscard]] std::ptrdiff_t find(const QVariant& key) const;
  std::int64_t mKeyBytes = 0;
};
