#include "graphics/GdiPlusBlurEffect.h"

GdiPlus::CLSID GdiPlusBlurEffect::ClassId() { return makeClassId(0x633C80A4, 0x1843, 0x482B, "9EF2BE2834C5FDD4"); }

GdiPlusBlurEffect::GdiPlusBlurEffect() : GdiPlusEffect(ClassId()) {}

GdiPlus::Status GdiPlusBlurEffect::SetParameters(GdiPlus::BlurParams params) {
  return setParameters(&params, sizeof params);
}
