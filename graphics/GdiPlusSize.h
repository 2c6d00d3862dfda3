#pragma once
// A size in GDI+'s own 8-byte layout (Width then Height, signed 32-bit integers,
// native byte order), so a wrapper hands GDI+ the address of the value's own
// block. Owns no native object and never calls GDI+.
// The fields read sign-extended to 64 bits and keep the low 32 bits of what
// is written, so out-of-range values wrap.
#include <cstdint>
#include <span>

class GdiPlusSize {
 public:
  GdiPlusSize() = default;
  GdiPlusSize(std::int64_t width, std::int64_t height) {
    setWidth(width);
    setHeight(height);
  }

  [[nodiscard]] std::int64_t Width() const noexcept { return read(0); }
  [[nodiscard]] std::int64_t Height() const noexcept { return read(4); }
  void setWidth(std::int64_t value) noexcept { write(0, value); }
  void setHeight(std::int64_t value) noexcept { write(4, value); }

  // True when both fields are equal.
  [[nodiscard]] bool Equals(const GdiPlusSize& other) const noexcept {
    return Width() == other.Width() && Height() == other.Height();
  }
  // True when both fields are zero.
  [[nodiscard]] bool Empty() const noexcept { return Width() == 0 && Height() == 0; }

  [[nodiscard]] GdiPlusSize Operator_Add(const GdiPlusSize& other) const noexcept;
  // This value minus the other.
  [[nodiscard]] GdiPlusSize Operator_Subtract(const GdiPlusSize& other) const noexcept;

  // The value's own block, not a copy: writes through it change the value.
  [[nodiscard]] std::span<unsigned char, 8> Operator_Convert() noexcept {
    return std::span<unsigned char, 8>(mBacking, 8);
  }
  [[nodiscard]] std::span<const unsigned char, 8> Operator_Convert() const noexcept {
    return std::span<const unsigned char, 8>(mBacking, 8);
  }

 private:
  [[nodiscard]] std::int64_t read(int offset) const noexcept;
  void write(int offset, std::int64_t value) noexcept;

  alignas(8) unsigned char mBacking[8] = {};
};
