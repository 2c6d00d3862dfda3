#include "graphics/GdiPlusSharpenEffect.h"

GdiPlus::CLSID GdiPlusSharpenEffect::ClassId() { return makeClassId(0x63CBF3EE, 0xC526, 0x402C, "8F7162C540BF5142"); }

GdiPlusSharpenEffect::GdiPlusSharpenEffect() : GdiPlusEffect(ClassId()) {}

GdiPlus::Status GdiPlusSharpenEffect::SetParameters(GdiPlus::SharpenParams params) {
  return setParameters(&params, sizeof params);
}
