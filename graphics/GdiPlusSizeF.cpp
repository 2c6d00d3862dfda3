#include "graphics/GdiPlusSizeF.h"

#include <cstring>

GdiPlusSizeF GdiPlusSizeF::Operator_Add(const GdiPlusSizeF& other) const noexcept {
  return GdiPlusSizeF(Width() + other.Width(), Height() + other.Height());
}

GdiPlusSizeF GdiPlusSizeF::Operator_Subtract(const GdiPlusSizeF& other) const noexcept {
  return GdiPlusSizeF(Width() - other.Width(), Height() - other.Height());
}

float GdiPlusSizeF::read(int offset) const noexcept {
  float stored;
  std::memcpy(&stored, mBacking + offset, sizeof stored);
  return stored;
}

void GdiPlusSizeF::write(int offset, float value) noexcept {
  const float stored = value;
  std::memcpy(mBacking + offset, &stored, sizeof stored);
}
