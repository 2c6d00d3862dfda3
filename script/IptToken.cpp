#include "script/IptToken.h"

IptRef<IptToken> IptToken::clone() const { return makeIpt<IptToken>(-1); }

QByteArray IptToken::toString() const { return QByteArray(className()); }

void IptTokenArray::visitReferences(IptReferenceVisitor& visitor) const {
  for (const auto& item : items) visitor.visit(item.get());
}

void IptTokenArray::dropReferences() {
  // Emptied before the elements go, so nothing freed meanwhile sees them.
  const auto held = std::move(items);
  items.clear();
}
