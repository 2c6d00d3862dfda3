#include "graphics/GdiPlusPoint.h"

#include <cstring>

GdiPlusPoint GdiPlusPoint::Operator_Add(const GdiPlusPoint& other) const noexcept {
  return GdiPlusPoint(X() + other.X(), Y() + other.Y());
}

GdiPlusPoint GdiPlusPoint::Operator_Subtract(const GdiPlusPoint& other) const noexcept {
  return GdiPlusPoint(X() - other.X(), Y() - other.Y());
}

std::int64_t GdiPlusPoint::read(int offset) const noexcept {
  std::int32_t stored;
  std::memcpy(&stored, mBacking + offset, sizeof stored);
  return stored;
}

void GdiPlusPoint::write(int offset, std::int64_t value) noexcept {
  const std::int32_t stored = static_cast<std::int32_t>(static_cast<std::uint32_t>(value));
  std::memcpy(mBacking + offset, &stored, sizeof stored);
}
