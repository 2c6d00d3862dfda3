#pragma once
// A rectangle in GDI+'s own 16-byte layout (X, Y, Width, Height as
// signed 32-bit integers, native byte order), so a wrapper hands GDI+ the
// address of the value's own block and GDI+ can fill it in place. The
// geometry is that of GDI+'s own rectangle class: left and top edges belong to
// the rectangle, right and bottom do not. Owns no native object.
// Fields read sign-extended to 64 bits and keep the low 32 bits of what is
// written; the edges are 64-bit sums and never wrap.
#include "graphics/GdiPlusPoint.h"
#include "graphics/GdiPlusSize.h"

#include <cstdint>
#include <span>

class GdiPlusRect {
 public:
  GdiPlusRect() = default;
  GdiPlusRect(const GdiPlusPoint& location, const GdiPlusSize& size);
  GdiPlusRect(std::int64_t x, std::int64_t y, std::int64_t width, std::int64_t height);

  [[nodiscard]] std::int64_t X() const noexcept { return read(0); }
  [[nodiscard]] std::int64_t Y() const noexcept { return read(4); }
  [[nodiscard]] std::int64_t Width() const noexcept { return read(8); }
  [[nodiscard]] std::int64_t Height() const noexcept { return read(12); }
  void setX(std::int64_t value) noexcept { write(0, value); }
  void setY(std::int64_t value) noexcept { write(4, value); }
  void setWidth(std::int64_t value) noexcept { write(8, value); }
  void setHeight(std::int64_t value) noexcept { write(12, value); }

  [[nodiscard]] GdiPlusRect Clone() const { return GdiPlusRect(X(), Y(), Width(), Height()); }

  [[nodiscard]] std::int64_t GetLeft() const noexcept { return X(); }
  [[nodiscard]] std::int64_t GetTop() const noexcept { return Y(); }
  [[nodiscard]] std::int64_t GetRight() const noexcept { return X() + Width(); }
  [[nodiscard]] std::int64_t GetBottom() const noexcept { return Y() + Height(); }

  // Left and top inclusive, right and bottom exclusive.
  [[nodiscard]] bool Contains(std::int64_t x, std::int64_t y) const noexcept;
  [[nodiscard]] bool Contains(const GdiPlusPoint& point) const noexcept { return Contains(point.X(), point.Y()); }
  // Inclusive on all four edges: a rectangle contains itself.
  [[nodiscard]] bool Contains(const GdiPlusRect& rect) const noexcept;
  [[nodiscard]] bool Equals(const GdiPlusRect& rect) const noexcept;
  // Strict on all four edges: touching rectangles do not intersect.
  [[nodiscard]] bool IntersectsWith(const GdiPlusRect& rect) const noexcept;
  [[nodiscard]] bool IsEmptyArea() const noexcept;

  // Grows by dx on the left and the right and by dy at the top and the
  // bottom; negative values shrink it, down to a negative size.
  void Inflate(std::int64_t dx, std::int64_t dy) noexcept;
  void Inflate(const GdiPlusPoint& point) noexcept { Inflate(point.X(), point.Y()); }
  void Offset(std::int64_t dx, std::int64_t dy) noexcept;
  void Offset(const GdiPlusPoint& point) noexcept { Offset(point.X(), point.Y()); }

  void GetBounds(GdiPlusRect& rect) const noexcept;
  void GetLocation(GdiPlusPoint& point) const noexcept;
  void GetSize(GdiPlusSize& size) const noexcept;

  // c := the overlap of a and b (written even when they do not overlap,
  // with a zero or negative size); true when it is not empty. c may be a or b.
  static bool Intersect(GdiPlusRect& c, const GdiPlusRect& a, const GdiPlusRect& b) noexcept;
  // c := the smallest rectangle around a and b; true when it is not empty.
  static bool Union(GdiPlusRect& c, const GdiPlusRect& a, const GdiPlusRect& b) noexcept;

  // The rectangle's own block, not a copy.
  [[nodiscard]] std::span<unsigned char, 16> Operator_Convert() noexcept {
    return std::span<unsigned char, 16>(mBacking, 16);
  }
  [[nodiscard]] std::span<const unsigned char, 16> Operator_Convert() const noexcept {
    return std::span<const unsigned char, 16>(mBacking, 16);
  }

 private:
  [[nodiscard]] std::int64_t read(int offset) const noexcept;
  void write(int offset, std::int64_t value) noexcept;

  alignas(8) unsigned char mBacking[16] = {};
};
