#include "graphics/GdiPlusHatchBrush.h"

#include "graphics/GdiPlusColor.h"
#include "platform/gdiplus/GdiPlusFlat.h"

using namespace GdiPlusFlat;

GdiPlusHatchBrush::GdiPlusHatchBrush(GdiPlus::HatchStyle style, const GdiPlusColor* foreground,
                                     const GdiPlusColor* background) {
  if (!IsGdiPlusSupported()) {
    record(kUnsupported);
    return;
  }
  bind(GdipCreateHatchBrush);
  if (!foreground) throwNil("hatch foreground colour");
  const std::uint32_t back = background ? background->GetValue() : 0;
  Native brush = nullptr;
  record(Flat(GdipCreateHatchBrush, static_cast<std::int32_t>(style), foreground->GetValue(), back, &brush));
  mBrush = handleOf(brush);
}

GdiPlus::Status GdiPlusHatchBrush::readColor(const Reader<std::uint32_t>& function,
                                             std::shared_ptr<GdiPlusColor>& color) {
  if (!IsGdiPlusSupported()) return record(kUnsupported);
  std::uint32_t argb = 0;
  const GdiPlus::Status status = record(Flat(function, native(mBrush), &argb));
  if (status == kOk) color = std::make_shared<GdiPlusColor>(argb);
  return status;
}

GdiPlus::Status GdiPlusHatchBrush::GetBackgroundColor(std::shared_ptr<GdiPlusColor>& color) {
  return readColor(GdipGetHatchBackgroundColor, color);
}

GdiPlus::Status GdiPlusHatchBrush::GetForegroundColor(std::shared_ptr<GdiPlusColor>& color) {
  return readColor(GdipGetHatchForegroundColor, color);
}

GdiPlus::HatchStyle GdiPlusHatchBrush::GetHatchStyle() {
  if (!IsGdiPlusSupported()) {
    record(kUnsupported);
    return GdiPlus::HatchStyle{};
  }
  std::int32_t style = 0;
  record(Flat(GdipGetHatchStyle, native(mBrush), &style));
  return static_cast<GdiPlus::HatchStyle>(style);
}
