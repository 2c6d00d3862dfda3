#include "graphics/GdiPlusHSLEffect.h"

GdiPlus::CLSID GdiPlusHSLEffect::ClassId() { return makeClassId(0x8B2DD6C3, 0xEB07, 0x4D87, "A5F07108E26A9C5F"); }

GdiPlusHSLEffect::GdiPlusHSLEffect() : GdiPlusEffect(ClassId()) {}

GdiPlus::Status GdiPlusHSLEffect::SetParameters(GdiPlus::HueSaturationLightnessParams params) {
  return setParameters(&params, sizeof params);
}
