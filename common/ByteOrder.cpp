#include "common/ByteOrder.h"

#include "common/ByteBlock.h"
#include "common/RuntimeException.h"

#include <QtEndian>

namespace Globals {

ByteBlock& EndianSwap16(ByteBlock& block, std::int64_t offset, std::int64_t count) {
  if (count <= 0) return block;
  const std::int64_t size = block.Size();
  // Checked up front, without overflow, so a bad run leaves the block whole.
  if (offset < 0 || offset > size || count > (size - offset) / 2) {
    throw OutOfBoundsException(
        QStringLiteral("EndianSwap16: %1 words at offset %2 of a %3-byte block").arg(count).arg(offset).arg(size));
  }
  // A word read in the block's own order and written back byte-swapped in
  // that order has its two bytes exchanged, whichever order that is.
  for (std::int64_t i = 0; i < count; ++i) {
    const qsizetype at = qsizetype(offset + 2 * i);
    block.setUInt16Value(at, qbswap(block.UInt16Value(at)));
  }
  return block;
}

}  // namespace Globals
