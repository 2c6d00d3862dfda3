#include "graphics/GdiPlusPointF.h"

#include <cstring>

GdiPlusPointF GdiPlusPointF::Operator_Add(const GdiPlusPointF& other) const noexcept {
  return GdiPlusPointF(X() + other.X(), Y() + other.Y());
}

GdiPlusPointF GdiPlusPointF::Operator_Subtract(const GdiPlusPointF& other) const noexcept {
  return GdiPlusPointF(X() - other.X(), Y() - other.Y());
}

float GdiPlusPointF::read(int offset) const noexcept {
  float stored;
  std::memcpy(&stored, mBacking + offset, sizeof stored);
  return stored;
}

void GdiPlusPointF::write(int offset, float value) noexcept {
  const float stored = value;
  std::memcpy(mBacking + offset, &stored, sizeof stored);
}
