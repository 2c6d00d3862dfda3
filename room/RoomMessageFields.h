#pragma once
// Text fields of server messages, read without passing the message's end:
// a read that would raises OutOfBoundsException, which the message frame
// catches.
#include "common/ByteBlock.h"

#include <QByteArray>

namespace RoomMessageFields {

// The bytes from `offset` up to the first zero byte, or to the end of the
// message when there is none.
[[nodiscard]] QByteArray ZeroEnded(const ByteBlock& m, qsizetype offset);
// One length byte at `offset`, then that many bytes.
[[nodiscard]] QByteArray LengthPrefixed(const ByteBlock& m, qsizetype offset);

}  // namespace RoomMessageFields
