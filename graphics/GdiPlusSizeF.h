#pragma once
// A size in GDI+'s own 8-byte layout (Width then Height, 32-bit floats,
// native byte order), so a wrapper hands GDI+ the address of the value's own
// block. Owns no native object and never calls GDI+.
#include <cstdint>
#include <span>

class GdiPlusSizeF {
 public:
  GdiPlusSizeF() = default;
  GdiPlusSizeF(float width, float height) {
    setWidth(width);
    setHeight(height);
  }

  [[nodiscard]] float Width() const noexcept { return read(0); }
  [[nodiscard]] float Height() const noexcept { return read(4); }
  void setWidth(float value) noexcept { write(0, value); }
  void setHeight(float value) noexcept { write(4, value); }

  // True when both fields are equal (IEEE: NaN never equals, +0 equals -0).
  [[nodiscard]] bool Equals(const GdiPlusSizeF& other) const noexcept {
    return Width() == other.Width() && Height() == other.Height();
  }
  // True when both fields are zero.
  [[nodiscard]] bool Empty() const noexcept { return Width() == 0 && Height() == 0; }

  [[nodiscard]] GdiPlusSizeF Operator_Add(const GdiPlusSizeF& other) const noexcept;
  // This value minus the other.
  [[nodiscard]] GdiPlusSizeF Operator_Subtract(const GdiPlusSizeF& other) const noexcept;

  // The value's own block, not a copy: writes through it change the value.
  [[nodiscard]] std::span<unsigned char, 8> Operator_Convert() noexcept {
    return std::span<unsigned char, 8>(mBacking, 8);
  }
  [[nodiscard]] std::span<const unsigned char, 8> Operator_Convert() const noexcept {
    return std::span<const unsigned char, 8>(mBacking, 8);
  }

 private:
  [[nodiscard]] float read(int offset) const noexcept;
  void write(int offset, float value) noexcept;

  alignas(8) unsigned char mBacking[8] = {};
};
