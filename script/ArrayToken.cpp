#include "script/ArrayToken.h"

#include "script/IptTextWriter.h"

ArrayToken::ArrayToken(IptRef<IptTokenArray> list, std::int64_t offset)
    : IptToken(IptConstants::Array, 0, offset), data(list ? std::move(list) : makeIpt<IptTokenArray>()) {
  trackAsContainer();
}

QVariant ArrayToken::dataValue() const {
  // The variant refers to the shared list, not a copy.
  return QVariant::fromValue(data);
}

QByteArray ArrayToken::toString() const {
  // Without a manager the writer never stops early.
  return *IptTextWriter().textOf(*this);
}
