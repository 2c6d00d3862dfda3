#pragma once
// Gaussian blur: radius and whether the edges are expanded.
#include "graphics/GdiPlusEffect.h"

class GdiPlusBlurEffect final : public GdiPlusEffect {
 public:
  GdiPlusBlurEffect();
  // The record goes to GDI+ as it is; the status is returned, not kept.
  GdiPlus::Status SetParameters(GdiPlus::BlurParams params);
  // GDI+'s published identifier of this effect.
  [[nodiscard]] static GdiPlus::CLSID ClassId();
};
