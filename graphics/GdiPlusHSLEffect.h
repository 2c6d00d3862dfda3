#pragma once
// Hue, saturation and lightness levels.
#include "graphics/GdiPlusEffect.h"

class GdiPlusHSLEffect final : public GdiPlusEffect {
 public:
  GdiPlusHSLEffect();
  // The record goes to GDI+ as it is; the status is returned, not kept.
  GdiPlus::Status SetParameters(GdiPlus::HueSaturationLightnessParams params);
  // GDI+'s published identifier of this effect.
  [[nodiscard]] static GdiPlus::CLSID ClassId();
};
