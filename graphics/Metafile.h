#pragma once
// The Metafile module: the Windows metafile header records that GDI+ takes
// and a metafile header copies, in their published packed layouts
// (little-endian, no gaps).
#include <QByteArray>

#include <cstdint>

namespace Metafile {

#pragma pack(push, 1)
struct PWMFRect16 {
  std::int16_t Left = 0;
  std::int16_t Top = 0;
  std::int16_t Right = 0;
  std::int16_t Bottom = 0;
};

struct WmfPlaceableFileHeader {
  std::uint32_t Key = 0;
  std::int16_t Hmf = 0;
  PWMFRect16 BoundingBox;
  std::int16_t Inch = 0;
  std::uint32_t Reserved = 0;
  std::int16_t Checksum = 0;
};

struct METAHEADER {
  std::uint16_t mtType = 0;
  std::uint16_t mtHeaderSize = 0;
  std::uint16_t mtVersion = 0;
  std::uint32_t mtSize = 0;
  std::uint16_t mtNoObjects = 0;
  std::uint32_t mtMaxRecord = 0;
  std::uint16_t mtNoParameters = 0;
  // Exactly 18 bytes; with `littleEndian` false every field is swapped.
  [[nodiscard]] QByteArray toBytes(bool littleEndian = true) const;
  bool setFromBytes(const QByteArray& bytes, bool littleEndian = true);
};

struct RECTL {
  std::int32_t left = 0;
  std::int32_t top = 0;
  std::int32_t right = 0;
  std::int32_t bottom = 0;
};

struct ENHMETAHEADER3 {
  std::uint32_t iType = 0;
  std::uint32_t nSize = 0;
  RECTL rclBounds;
  RECTL rclFrame;
  std::uint32_t dSignature = 0;
  std::uint32_t nVersion = 0;
  std::uint32_t nBytes = 0;
  std::uint32_t nRecords = 0;
  std::uint16_t nHandles = 0;
  std::uint16_t sReserved = 0;
  std::uint32_t nDescription = 0;
  std::uint32_t offDescription = 0;
  std::uint32_t nPalEntries = 0;
  std::int32_t szlDeviceCx = 0;
  std::int32_t szlDeviceCy = 0;
  std::int32_t szlMillimetersCx = 0;
  std::int32_t szlMillimetersCy = 0;
  // Exactly 88 bytes; with `littleEndian` false every field is swapped.
  [[nodiscard]] QByteArray toBytes(bool littleEndian = true) const;
  bool setFromBytes(const QByteArray& bytes, bool littleEndian = true);
};
#pragma pack(pop)

static_assert(sizeof(PWMFRect16) == 8 && sizeof(WmfPlaceableFileHeader) == 22);
static_assert(sizeof(METAHEADER) == 18 && sizeof(RECTL) == 16 && sizeof(ENHMETAHEADER3) == 88);

}  // namespace Metafile
