#include "graphics/GdiPlusColor.h"

namespace {
// The framework colour's red, green and blue as one 24-bit value.
std::uint32_t rgbOf(const QColor& color) { return color.rgb() & 0x00FFFFFFu; }
}  // namespace

GdiPlusColor::GdiPlusColor(const QColor& color) { SetValue(0xFF000000u | rgbOf(color)); }

QColor GdiPlusColor::GetToColor() const { return QColor(GetRed(), GetGreen(), GetBlue(), 255); }

void GdiPlusColor::SetFromColor(const QColor& color) { mColor = 0xFF000000u | rgbOf(color); }

void GdiPlusColor::SetValue(std::uint32_t argb) noexcept {
  mColor = argb;
  Alpha = GetAlpha();
  Green = GetGreen();
  Red = GetRed();
  Blue = GetBlue();
}
