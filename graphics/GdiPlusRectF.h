#pragma once
// A rectangle in GDI+'s own 16-byte layout (X, Y, Width, Height as
// 32-bit floats, native byte order), so a wrapper hands GDI+ the
// address of the value's own block and GDI+ can fill it in place. The
// geometry is that of GDI+'s own rectangle class: left and top edges belong to
// the rectangle, right and bottom do not. Owns no native object.
#include "graphics/GdiPlusPointF.h"
#include "graphics/GdiPlusSizeF.h"

#include <cstdint>
#include <span>

class GdiPlusRectF {
 public:
  GdiPlusRectF() = default;
  GdiPlusRectF(const GdiPlusPointF& location, const GdiPlusSizeF& size);
  GdiPlusRectF(float x, float y, float width, float height);

  [[nodiscard]] float X() const noexcept { return read(0); }
  [[nodiscard]] float Y() const noexcept { return read(4); }
  [[nodiscard]] float Width() const noexcept { return read(8); }
  [[nodiscard]] float Height() const noexcept { return read(12); }
  void setX(float value) noexcept { write(0, value); }
  void setY(float value) noexcept { write(4, value); }
  void setWidth(float value) noexcept { write(8, value); }
  void setHeight(float value) noexcept { write(12, value); }

  [[nodiscard]] GdiPlusRectF Clone() const { return GdiPlusRectF(X(), Y(), Width(), Height()); }

  [[nodiscard]] float GetLeft() const noexcept { return X(); }
  [[nodiscard]] float GetTop() const noexcept { return Y(); }
  [[nodiscard]] float GetRight() const noexcept { return X() + Width(); }
  [[nodiscard]] float GetBottom() const noexcept { return Y() + Height(); }

  // Left and top inclusive, right and bottom exclusive.
  [[nodiscard]] bool Contains(float x, float y) const noexcept;
  [[nodiscard]] bool Contains(const GdiPlusPointF& point) const noexcept { return Contains(point.X(), point.Y()); }
  // Inclusive on all four edges: a rectangle contains itself.
  [[nodiscard]] bool Contains(const GdiPlusRectF& rect) const noexcept;
  [[nodiscard]] bool Equals(const GdiPlusRectF& rect) const noexcept;
  // Strict on all four edges: touching rectangles do not intersect.
  [[nodiscard]] bool IntersectsWith(const GdiPlusRectF& rect) const noexcept;
  [[nodiscard]] bool IsEmptyArea() const noexcept;

  // Grows by dx on the left and the right and by dy at the top and the
  // bottom; negative values shrink it, down to a negative size.
  void Inflate(float dx, float dy) noexcept;
  void Inflate(const GdiPlusPointF& point) noexcept { Inflate(point.X(), point.Y()); }
  void Offset(float dx, float dy) noexcept;
  void Offset(const GdiPlusPointF& point) noexcept { Offset(point.X(), point.Y()); }

  void GetBounds(GdiPlusRectF& rect) const noexcept;
  void GetLocation(GdiPlusPointF& point) const noexcept;
  void GetSize(GdiPlusSizeF& size) const noexcept;

  // c := the overlap of a and b (written even when they do not overlap,
  // with a zero or negative size); true when it is not empty. c may be a or b.
  static bool Intersect(GdiPlusRectF& c, const GdiPlusRectF& a, const GdiPlusRectF& b) noexcept;
  // c := the smallest rectangle around a and b; true when it is not empty.
  static bool Union(GdiPlusRectF& c, const GdiPlusRectF& a, const GdiPlusRectF& b) noexcept;

  // The rectangle's own block, not a copy.
  [[nodiscard]] std::span<unsigned char, 16> Operator_Convert() noexcept {
    return std::span<unsigned char, 16>(mBacking, 16);
  }
  [[nodiscard]] std::span<const unsigned char, 16> Operator_Convert() const noexcept {
    return std::span<const unsigned char, 16>(mBacking, 16);
  }

 private:
  [[nodiscard]] float read(int offset) const noexcept;
  void write(int offset, float value) noexcept;

  alignas(8) unsigned char mBacking[16] = {};
};
