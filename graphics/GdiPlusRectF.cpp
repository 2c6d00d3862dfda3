#include "graphics/GdiPlusRectF.h"

#include <algorithm>
#include <cstring>

GdiPlusRectF::GdiPlusRectF(const GdiPlusPointF& location, const GdiPlusSizeF& size) {
  setX(location.X());
  setY(location.Y());
  setWidth(size.Width());
  setHeight(size.Height());
}

GdiPlusRectF::GdiPlusRectF(float x, float y, float width, float height) {
  setX(x);
  setY(y);
  setWidth(width);
  setHeight(height);
}

bool GdiPlusRectF::Contains(float x, float y) const noexcept {
  return X() <= x && x < X() + Width() && Y() <= y && y < Y() + Height();
}

bool GdiPlusRectF::Contains(const GdiPlusRectF& rect) const noexcept {
  return X() <= rect.X() && rect.GetRight() <= GetRight() && Y() <= rect.Y() && rect.GetBottom() <= GetBottom();
}

bool GdiPlusRectF::Equals(const GdiPlusRectF& rect) const noexcept {
  return X() == rect.X() && Y() == rect.Y() && Width() == rect.Width() && Height() == rect.Height();
}

bool GdiPlusRectF::IntersectsWith(const GdiPlusRectF& rect) const noexcept {
  return GetLeft() < rect.GetRight() && GetTop() < rect.GetBottom() && rect.GetLeft() < GetRight() &&
         rect.GetTop() < GetBottom();
}

// GDI+'s own threshold: sizes up to 2^-23 count as empty.
bool GdiPlusRectF::IsEmptyArea() const noexcept {
  constexpr double kEpsilon = 1.192092896e-7;
  return static_cast<double>(Width()) <= kEpsilon || static_cast<double>(Height()) <= kEpsilon;
}

void GdiPlusRectF::Inflate(float dx, float dy) noexcept {
  setX(X() - dx);
  setY(Y() - dy);
  setWidth(static_cast<float>(static_cast<double>(Width()) + 2.0 * dx));
  setHeight(static_cast<float>(static_cast<double>(Height()) + 2.0 * dy));
}

void GdiPlusRectF::Offset(float dx, float dy) noexcept {
  setX(X() + dx);
  setY(Y() + dy);
}

void GdiPlusRectF::GetBounds(GdiPlusRectF& rect) const noexcept {
  rect.setX(X());
  rect.setY(Y());
  rect.setWidth(Width());
  rect.setHeight(Height());
}

void GdiPlusRectF::GetLocation(GdiPlusPointF& point) const noexcept {
  point.setX(X());
  point.setY(Y());
}

void GdiPlusRectF::GetSize(GdiPlusSizeF& size) const noexcept {
  size.setWidth(Width());
  size.setHeight(Height());
}

bool GdiPlusRectF::Intersect(GdiPlusRectF& c, const GdiPlusRectF& a, const GdiPlusRectF& b) noexcept {
  // Every edge is read before c is written, since c may be a or b.
  const float right = std::min(a.GetRight(), b.GetRight());
  const float bottom = std::min(a.GetBottom(), b.GetBottom());
  const float left = std::max(a.GetLeft(), b.GetLeft());
  const float top = std::max(a.GetTop(), b.GetTop());
  c.setX(left);
  c.setY(top);
  c.setWidth(right - left);
  c.setHeight(bottom - top);
  return !c.IsEmptyArea();
}

bool GdiPlusRectF::Union(GdiPlusRectF& c, const GdiPlusRectF& a, const GdiPlusRectF& b) noexcept {
  const float right = std::max(a.GetRight(), b.GetRight());
  const float bottom = std::max(a.GetBottom(), b.GetBottom());
  const float left = std::min(a.GetLeft(), b.GetLeft());
  const float top = std::min(a.GetTop(), b.GetTop());
  c.setX(left);
  c.setY(top);
  c.setWidth(right - left);
  c.setHeight(bottom - top);
  return !c.IsEmptyArea();
}

float GdiPlusRectF::read(int offset) const noexcept {
  float stored;
  std::memcpy(&stored, mBacking + offset, sizeof stored);
  return stored;
}

void GdiPlusRectF::write(int offset, float value) noexcept {
  const float stored = value;
  std::memcpy(mBacking + offset, &stored, sizeof stored);
}
