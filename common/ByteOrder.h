#pragma once
// Byte-order helpers of the globals module that work on whole byte blocks.
#include <cstdint>

class ByteBlock;

namespace Globals {

// Exchanges the two bytes of each of `count` 16-bit words that follow each
// other from byte `offset`, in place, and returns the same block. The block's
// little-endian flag is unchanged. A count of 0 or less changes nothing; a
// run that does not fit in the block raises OutOfBoundsException before any
// byte changes.
ByteBlock& EndianSwap16(ByteBlock& block, std::int64_t offset, std::int64_t count);

}  // namespace Globals
