#include "graphics/GdiPlusSolidBrush.h"

#include "graphics/GdiPlusColor.h"
#include "platform/gdiplus/GdiPlusFlat.h"

using namespace GdiPlusFlat;

GdiPlusSolidBrush::GdiPlusSolidBrush(const GdiPlusColor* color) {
  if (!IsGdiPlusSupported()) return;
  bind(GdipCreateSolidFill);
  if (!color) throwNil("solid brush colour");
  Native brush = nullptr;
  record(Flat(GdipCreateSolidFill, color->GetValue(), &brush));
  mBrush = handleOf(brush);
}

GdiPlusSolidBrush::GdiPlusSolidBrush(std::uint32_t argb) {
  if (!IsGdiPlusSupported()) return;
  Native brush = nullptr;
  record(Flat(GdipCreateSolidFill, argb, &brush));
  mBrush = handleOf(brush);
}

GdiPlus::Status GdiPlusSolidBrush::GetColor(GdiPlusColor* color) {
  if (!color) return record(kInvalidParameter);
  if (!IsGdiPlusSupported()) return record(kUnsupported);
  std::uint32_t argb = 0;
  const GdiPlus::Status status = record(Flat(GdipGetSolidFillColor, native(mBrush), &argb));
  color->SetValue(argb);
  return status;
}

GdiPlus::Status GdiPlusSolidBrush::SetColor(const GdiPlusColor* color) {
  if (!color) return record(kInvalidParameter);
  if (!IsGdiPlusSupported()) return record(kUnsupported);
  return record(Flat(GdipSetSolidFillColor, native(mBrush), color->GetValue()));
}
