#pragma once
// A GDI+ solid-colour brush.
#include "graphics/GdiPlusBrush.h"

class GdiPlusColor;

class GdiPlusSolidBrush final : public GdiPlusBrush {
 public:
  GdiPlusSolidBrush() = default;
  // Both do nothing at all (handle 0, status Ok) when GDI+ is not supported.
  // A missing colour raises NilObjectException after the function was bound.
  explicit GdiPlusSolidBrush(const GdiPlusColor* color);
  explicit GdiPlusSolidBrush(std::uint32_t argb);

  // `color` receives GDI+'s answer through SetValue whatever the status (0
  // when GDI+ wrote nothing). A missing colour gives 2.
  GdiPlus::Status GetColor(GdiPlusColor* color);
  GdiPlus::Status SetColor(const GdiPlusColor* color);
};
