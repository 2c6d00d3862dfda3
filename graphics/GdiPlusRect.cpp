#include "graphics/GdiPlusRect.h"

#include <algorithm>
#include <cstring>

GdiPlusRect::GdiPlusRect(const GdiPlusPoint& location, const GdiPlusSize& size) {
  setX(location.X());
  setY(location.Y());
  setWidth(size.Width());
  setHeight(size.Height());
}

GdiPlusRect::GdiPlusRect(std::int64_t x, std::int64_t y, std::int64_t width, std::int64_t height) {
  setX(x);
  setY(y);
  setWidth(width);
  setHeight(height);
}

bool GdiPlusRect::Contains(std::int64_t x, std::int64_t y) const noexcept {
  return X() <= x && x < X() + Width() && Y() <= y && y < Y() + Height();
}

bool GdiPlusRect::Contains(const GdiPlusRect& rect) const noexcept {
  return X() <= rect.X() && rect.GetRight() <= GetRight() && Y() <= rect.Y() && rect.GetBottom() <= GetBottom();
}

bool GdiPlusRect::Equals(const GdiPlusRect& rect) const noexcept {
  return X() == rect.X() && Y() == rect.Y() && Width() == rect.Width() && Height() == rect.Height();
}

bool GdiPlusRect::IntersectsWith(const GdiPlusRect& rect) const noexcept {
  return GetLeft() < rect.GetRight() && GetTop() < rect.GetBottom() && rect.GetLeft() < GetRight() &&
         rect.GetTop() < GetBottom();
}

bool GdiPlusRect::IsEmptyArea() const noexcept { return Width() <= 0 || Height() <= 0; }

void GdiPlusRect::Inflate(std::int64_t dx, std::int64_t dy) noexcept {
  setX(X() - dx);
  setY(Y() - dy);
  setWidth(Width() + 2 * dx);
  setHeight(Height() + 2 * dy);
}

void GdiPlusRect::Offset(std::int64_t dx, std::int64_t dy) noexcept {
  setX(X() + dx);
  setY(Y() + dy);
}

void GdiPlusRect::GetBounds(GdiPlusRect& rect) const noexcept {
  rect.setX(X());
  rect.setY(Y());
  rect.setWidth(Width());
  rect.setHeight(Height());
}

void GdiPlusRect::GetLocation(GdiPlusPoint& point) const noexcept {
  point.setX(X());
  point.setY(Y());
}

void GdiPlusRect::GetSize(GdiPlusSize& size) const noexcept {
  size.setWidth(Width());
  size.setHeight(Height());
}

bool GdiPlusRect::Intersect(GdiPlusRect& c, const GdiPlusRect& a, const GdiPlusRect& b) noexcept {
  // Every edge is read before c is written, since c may be a or b.
  const std::int64_t right = std::min(a.GetRight(), b.GetRight());
  const std::int64_t bottom = std::min(a.GetBottom(), b.GetBottom());
  const std::int64_t left = std::max(a.GetLeft(), b.GetLeft());
  const std::int64_t top = std::max(a.GetTop(), b.GetTop());
  c.setX(left);
  c.setY(top);
  c.setWidth(right - left);
  c.setHeight(bottom - top);
  return !c.IsEmptyArea();
}

bool GdiPlusRect::Union(GdiPlusRect& c, const GdiPlusRect& a, const GdiPlusRect& b) noexcept {
  const std::int64_t right = std::max(a.GetRight(), b.GetRight());
  const std::int64_t bottom = std::max(a.GetBottom(), b.GetBottom());
  const std::int64_t left = std::min(a.GetLeft(), b.GetLeft());
  const std::int64_t top = std::min(a.GetTop(), b.GetTop());
  c.setX(left);
  c.setY(top);
  c.setWidth(right - left);
  c.setHeight(bottom - top);
  return !c.IsEmptyArea();
}

std::int64_t GdiPlusRect::read(int offset) const noexcept {
  std::int32_t stored;
  std::memcpy(&stored, mBacking + offset, sizeof stored);
  return stored;
}

void GdiPlusRect::write(int offset, std::int64_t value) noexcept {
  const auto stored = static_cast<std::int32_t>(static_cast<std::uint32_t>(value));
  std::memcpy(mBacking + offset, &stored, sizeof stored);
}
