#pragma once
// GDI+'s MetafileHeader (140 bytes) in a block of its own, which GDI+ fills
// when a metafile's header is read: its fields, the kind of metafile, and
// the embedded EMF or WMF header. Owns no native object, never calls GDI+.
#include "graphics/GdiPlus.h"
#include "graphics/Metafile.h"

#include <QByteArray>

#include <cstdint>
#include <span>

class GdiPlusRect;

class GdiPlusMetafileHeader final {
 public:
  static constexpr std::size_t kSize = 140;

  GdiPlusMetafileHeader() = default;

  // The embedded EMF header (bytes 40 to 127) and WMF header (40 to 57):
  // set from a value, or read into the caller's record.
  void EmfHeader(const Metafile::ENHMETAHEADER3& value) noexcept;
  void EmfHeader(Metafile::ENHMETAHEADER3* destination) const noexcept;
  void WmfHeader(const Metafile::METAHEADER& value) noexcept;
  void WmfHeader(Metafile::METAHEADER* destination) const noexcept;
  // Fills the destination and answers true only for a metafile of that kind.
  bool GetEmfHeader(Metafile::ENHMETAHEADER3& destination) const noexcept;
  bool GetWmfHeader(Metafile::METAHEADER& destination) const noexcept;
  // X, Y, Width and Height into the rectangle; a missing one is left alone.
  void GetBounds(GdiPlusRect* rect) const;

  [[nodiscard]] float GetDpiX() const noexcept { return DpiX(); }
  [[nodiscard]] float GetDpiY() const noexcept { return DpiY(); }
  [[nodiscard]] std::uint32_t GetEmfPlusFlags() const noexcept { return EmfPlusFlags(); }
  [[nodiscard]] std::uint32_t GetMetafileSize() const noexcept { return Size(); }
  [[nodiscard]] GdiPlus::MetaFileType GetType() const noexcept { return Type(); }
  [[nodiscard]] std::uint32_t GetVersion() const noexcept { return Version(); }

  [[nodiscard]] bool IsDisplay() const noexcept;
  [[nodiscard]] bool IsEmf() const noexcept;
  [[nodiscard]] bool IsEmfOrEmfPlus() const noexcept;
  [[nodiscard]] bool IsEmfPlus() const noexcept;
  [[nodiscard]] bool IsEmfPlusDual() const noexcept;
  [[nodiscard]] bool IsEmfPlusOnly() const noexcept;
  [[nodiscard]] bool IsWmf() const noexcept;
  [[nodiscard]] bool IsWmfPlaceable() const noexcept;

  // The header's own block, not a copy; GDI+ writes into it.
  [[nodiscard]] std::span<unsigned char, kSize> Operator_Convert() noexcept {
    return std::span<unsigned char, kSize>(mBacking, kSize);
  }
  // Copies a block of exactly 140 bytes; any other block changes nothing.
  void Operator_Convert(const QByteArray& block) noexcept;

  [[nodiscard]] GdiPlus::MetaFileType Type() const noexcept;
  void setType(GdiPlus::MetaFileType value) noexcept;
  [[nodiscard]] std::uint32_t Size() const noexcept { return readU32(4); }
  void setSize(std::uint32_t value) noexcept { writeU32(4, value); }
  [[nodiscard]] std::uint32_t Version() const noexcept { return readU32(8); }
  void setVersion(std::uint32_t value) noexcept { writeU32(8, value); }
  [[nodiscard]] std::uint32_t EmfPlusFlags() const noexcept { return readU32(12); }
  void setEmfPlusFlags(std::uint32_t value) noexcept { writeU32(12, value); }
  [[nodiscard]] float DpiX() const noexcept { return readFloat(16); }
  void setDpiX(float value) noexcept { writeFloat(16, value); }
  [[nodiscard]] float DpiY() const noexcept { return readFloat(20); }
  void setDpiY(float value) noexcept { writeFloat(20, value); }
  [[nodiscard]] std::int64_t X() const noexcept { return readI32(24); }
  void setX(std::int64_t value) noexcept { writeU32(24, static_cast<std::uint32_t>(value)); }
  [[nodiscard]] std::int64_t Y() const noexcept { return readI32(28); }
  void setY(std::int64_t value) noexcept { writeU32(28, static_cast<std::uint32_t>(value)); }
  [[nodiscard]] std::int64_t Width() const noexcept { return readI32(32); }
  void setWidth(std::int64_t value) noexcept { writeU32(32, static_cast<std::uint32_t>(value)); }
  [[nodiscard]] std::int64_t Height() const noexcept { return readI32(36); }
  void setHeight(std::int64_t value) noexcept { writeU32(36, static_cast<std::uint32_t>(value)); }
  [[nodiscard]] std::int64_t EmfPlusHeaderSize() const noexcept { return readI32(128); }
  void setEmfPlusHeaderSize(std::int64_t value) noexcept { writeU32(128, static_cast<std::uint32_t>(value)); }
  [[nodiscard]] std::int64_t LogicalDpiX() const noexcept { return readI32(132); }
  void setLogicalDpiX(std::int64_t value) noexcept { writeU32(132, static_cast<std::uint32_t>(value)); }
  [[nodiscard]] std::int64_t LogicalDpiY() const noexcept { return readI32(136); }
  void setLogicalDpiY(std::int64_t value) noexcept { writeU32(136, static_cast<std::uint32_t>(value)); }

 private:
  [[nodiscard]] std::uint32_t readU32(std::size_t offset) const noexcept;
  [[nodiscard]] std::int32_t readI32(std::size_t offset) const noexcept;
  [[nodiscard]] float readFloat(std::size_t offset) const noexcept;
  void writeU32(std::size_t offset, std::uint32_t value) noexcept;
  void writeFloat(std::size_t offset, float value) noexcept;

  alignas(8) unsigned char mBacking[kSize] = {};
};
