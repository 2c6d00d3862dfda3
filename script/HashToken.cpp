#include "script/HashToken.h"

#include "script/IptText.h"

#include <algorithm>

namespace {

bool sameKey(const QVariant& a, const QVariant& b) {
  const bool aText = a.typeId() == QMetaType::QByteArray;
  const bool bText = b.typeId() == QMetaType::QByteArray;
  if (aText != bText) return false;
  if (aText) return IptText::compareFolded(a.toByteArray(), b.toByteArray()) == 0;
  return a.toLongLong() == b.toLongLong();
}

std::int64_t keyLength(const QVariant& key) {
  return key.typeId() == QMetaType::QByteArray ? std::int64_t(key.toByteArray().size()) : 0;
}

}  // namespace

IptRef<IptToken> HashToken::clone() const {
  auto copy = makeIpt<HashToken>(-1);
  copy->entries = entries;
  copy->mKeyBytes = mKeyBytes;
  noteMade(std::int64_t(entries.size()));
  return copy;
}

QVariant HashToken::dataValue() const {
  // Identifies the dictionary, so two views of one hash compare equal.
  return QVariant::fromValue(quintptr(this));
}

std::ptrdiff_t HashToken::find(const QVariant& key) const {
  for (std::size_t i = 0; i < entries.size(); ++i) {
    if (sameKey(entries[i].first, key)) return std::ptrdiff_t(i);
  }
  return -1;
}

IptRef<IptToken> HashToken::lookup(const QVariant& key) const {
  const std::ptrdiff_t i = find(key);
  return i < 0 ? IptRef<IptToken>() : entries[std::size_t(i)].second;
}

void HashToken::setValue(const QVariant& key, IptRef<IptToken> value) {
  const std::ptrdiff_t i = find(key);
  if (i >= 0) {
    entries[std::size_t(i)].second = std::move(value);
    return;
  }
  appendNew(key, std::move(value));
}

void HashToken::appendNew(QVariant key, IptRef<IptToken> value) {
  const std::int64_t length = keyLength(key);
  entries.emplace_back(std::move(key), std::move(value));
  mKeyBytes += length;
  noteMade(1 + weightOfBytes(length));
}

void HashToken::remove(const QVariant& key) {
  const std::ptrdiff_t i = find(key);
  if (i < 0) return;
  mKeyBytes -= std::min(keyLength(entries[std::size_t(i)].first), mKeyBytes);
  entries.erase(entries.begin() + i);
}

void HashToken::visitReferences(IptReferenceVisitor& visitor) const {
  for (const auto& entry : entries) visitor.visit(entry.second.get());
}

void HashToken::dropReferences() {
  const auto held = std::move(entries);
  entries.clear();
}
