#include "graphics/GdiPlusSize.h"

#include <cstring>

GdiPlusSize GdiPlusSize::Operator_Add(const GdiPlusSize& other) const noexcept {
  return GdiPlusSize(Width() + other.Width(), Height() + other.Height());
}

GdiPlusSize GdiPlusSize::Operator_Subtract(const GdiPlusSize& other) const noexcept {
  return GdiPlusSize(Width() - other.Width(), Height() - other.Height());
}

std::int64_t GdiPlusSize::read(int offset) const noexcept {
  std::int32_t stored;
  std::memcpy(&stored, mBacking + offset, sizeof stored);
  return stored;
}

void GdiPlusSize::write(int offset, std::int64_t value) noexcept {
  const std::int32_t stored = static_cast<std::int32_t>(static_cast<std::uint32_t>(value));
  std::memcpy(mBacking + offset, &stored, sizeof stored);
}
