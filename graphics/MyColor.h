#pragma once
// The program's ARGB colour: a GDI+ colour that also converts to the
// framework's colour. Pixel reads, flood fill, colour keys and palette
// matching pass colours in this form.
#include "graphics/GdiPlusColor.h"

class MyColor final : public GdiPlusColor {
 public:
  using GdiPlusColor::GdiPlusColor;
  MyColor() = default;
  MyColor(const GdiPlusColor& other) : GdiPlusColor(other) {}  // NOLINT: a colour of either kind is a colour

  // The opaque framework colour of this colour's red, green and blue; the
  // alpha is dropped.
  [[nodiscard]] QColor RBcolor() const { return GetToColor(); }
};
