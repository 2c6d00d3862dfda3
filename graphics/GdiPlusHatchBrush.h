#pragma once
// A GDI+ hatch brush: a pattern of foreground lines over a background colour.
#include "graphics/GdiPlusBrush.h"

class GdiPlusColor;

class GdiPlusHatchBrush final : public GdiPlusBrush {
 public:
  GdiPlusHatchBrush() = default;
  // A missing foreground raises NilObjectException (after the function was
  // bound); a missing background is transparent black.
  GdiPlusHatchBrush(GdiPlus::HatchStyle style, const GdiPlusColor* foreground, const GdiPlusColor* background);

  // On Ok `color` receives a new colour of the brush's background.
  GdiPlus::Status GetBackgroundColor(std::shared_ptr<GdiPlusColor>& color);
  GdiPlus::Status GetForegroundColor(std::shared_ptr<GdiPlusColor>& color);
  // The style, 0 when GDI+ wrote none; the status is kept as the last status.
  [[nodiscard]] GdiPlus::HatchStyle GetHatchStyle();

 private:
  GdiPlus::Status readColor(const Reader<std::uint32_t>& function, std::shared_ptr<GdiPlusColor>& color);
};
