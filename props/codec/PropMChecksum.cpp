// The prop checksum and flag test of the prop codec. The checksum travels
// with every prop, so it must match other clients bit for bit.
#include "props/PropM.h"

namespace PropM {

std::uint32_t GenerateCRC(QByteArrayView data) {
  std::uint32_t crc = 0xD9216290u;
  for (const char c : data) crc = ((crc << 1) | (crc >> 31)) ^ std::uint8_t(c);
  return crc;
}

bool GetFlag(std::int64_t flags, std::int64_t mask) { return (flags & mask) > 0; }

void SetFlag(std::int64_t& flags, std::int64_t mask, bool value) {
  if (value) {
    if ((flags & mask) == 0) flags |= mask;
  } else if ((flags & mask) != 0) {
    flags ^= mask;
  }
}

}  // namespace PropM
