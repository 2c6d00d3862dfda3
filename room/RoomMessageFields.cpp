#include "room/RoomMessageFields.h"

#include "common/RuntimeException.h"

namespace RoomMessageFields {

QByteArray ZeroEnded(const ByteBlock& m, qsizetype offset) {
  if (offset < 0 || offset > m.Size())
    throw OutOfBoundsException(QStringLiteral("text at %1 outside a message of %2 bytes").arg(offset).arg(m.Size()));
  const QByteArray& bytes = m.Bytes();
  qsizetype end = bytes.indexOf('\0', offset);
  if (end < 0) end = bytes.size();
  return bytes.mid(offset, end - offset);
}

QByteArray LengthPrefixed(const ByteBlock& m, qsizetype offset) {
  return m.StringValue(offset + 1, m.UInt8Value(offset));
}

}  // namespace RoomMessageFields
