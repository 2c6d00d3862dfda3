#pragma once
// A point in GDI+'s own 8-byte layout (X then Y, 32-bit floats,
// native byte order), so a wrapper hands GDI+ the address of the value's own
// block. Owns no native object and never calls GDI+.
#include <cstdint>
#include <span>

#include "graphics/GdiPlusSizeF.h"

class GdiPlusPointF {
 public:
  GdiPlusPointF() = default;
  GdiPlusPointF(float x, float y) {
    setX(x);
    setY(y);
  }
  // A point at the size's width and height.
  explicit GdiPlusPointF(const GdiPlusSizeF& size) : GdiPlusPointF(size.Width(), size.Height()) {}

  [[nodiscard]] float X() const noexcept { return read(0); }
  [[nodiscard]] float Y() const noexcept { return read(4); }
  void setX(float value) noexcept { write(0, value); }
  void setY(float value) noexcept { write(4, value); }

  // True when both fields are equal (IEEE: NaN never equals, +0 equals -0).
  [[nodiscard]] bool Equals(const GdiPlusPointF& other) const noexcept { return X() == other.X() && Y() == other.Y(); }

  [[nodiscard]] GdiPlusPointF Operator_Add(const GdiPlusPointF& other) const noexcept;
  // This value minus the other.
  [[nodiscard]] GdiPlusPointF Operator_Subtract(const GdiPlusPointF& other) const noexcept;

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
