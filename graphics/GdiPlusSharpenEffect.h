#pragma once
// Sharpening: radius and amount.
#include "graphics/GdiPlusEffect.h"

class GdiPlusSharpenEffect final : public GdiPlusEffect {
 public:
  GdiPlusSharpenEffect();
  // The record goes to GDI+ as it is; the status is returned, not kept.
  GdiPlus::Status SetParameters(GdiPlus::SharpenParams params);
  // GDI+'s published identifier of this effect.
  [[nodiscard]] static GdiPlus::CLSID ClassId();
};
