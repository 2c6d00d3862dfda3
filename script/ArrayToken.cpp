#include "script/ArrayToken.h"

#include "common/FastBuffer.h"
#include "script/IptError.h"
#include "script/IptLimits.h"

ArrayToken::ArrayToken(IptRef<IptTokenArray> list, std::int64_t offset)
    : IptToken(IptConstants::Array, 0, offset), data(list ? std::move(list) : makeIpt<IptTokenArray>()) {}

QVariant ArrayToken::dataValue() const {
  // The variant refers to the shared list, not a copy.
  return QVariant::fromValue(data);
}

QByteArray ArrayToken::toString() const {
  // Elements reach nested arrays through their own toString (a variable
  // element through its value), so the depth is counted across those calls.
  static int depth = 0;
  if (depth >= IptLimits::kMaxWalkDepth) throw IptError(QString::fromLatin1(IptLimits::kNestingTooDeep), -1);
  struct Guard {
    Guard() { ++depth; }
    ~Guard() { --depth; }
  } guard;
  FastBuffer buffer(64);
  for (const auto& element : data->items) {
    const QByteArray text = element->toString();
    if (buffer.LenB() + text.size() > IptLimits::kMaxTextBytes) {
      throw IptError(QString::fromLatin1(IptLimits::kTextTooLong), -1);
    }
    buffer.AppendString(text);
  }
  return buffer.StringValue();
}
