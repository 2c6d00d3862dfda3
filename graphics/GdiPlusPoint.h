#pragma once
// A point in GDI+'s own 8-byte layout (X then Y, signed 32-bit integers,
// native byte order), so a wrapper hands GDI+ the address of the value's own
// block. Owns no native object and never calls GDI+.
// The fields read sign-extended to 64 bits and keep the low 32 bits of what
// is written, so out-of-range values wrap.
#include <cstdint>
#include <span>

#include "graphics/GdiPlusSize.h"

class GdiPlusPoint {
 public:
  GdiPlusPoint() = default;
  GdiPlusPoint(std::int64_t x, std::int64_t y) {
    setX(x);
    setY(y);
  }
  // A point at the size's width and height.
  explicit GdiPlusPoint(const GdiPlusSize& size) : GdiPlusPoint(size.Width(), size.Height()) {}

  [[nodiscard]] std::int64_t X() const noexcept { return read(0); }
  [[nodiscard]] std::int64_t Y() const noexcept { return read(4); }
  void setX(std::int64_t value) noexcept { write(0, value); }
  void setY(std::int64_t value) noexcept { write(4, value); }

  // True when both fields are equal.
  [[nodiscard]] bool Equals(const GdiPlusPoint& other) const noexcept { return X() == other.X() && Y() == other.Y(); }

  [[nodiscard]] GdiPlusPoint Operator_Add(const GdiPlusPoint& other) const noexcept;
  // This value minus the other.
  [[nodiscard]] GdiPlusPoint Operator_Subtract(const GdiPlusPoint& other) const noexcept;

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
