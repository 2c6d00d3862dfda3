#include "graphics/GdiPlusBitmap.h"

#include "graphics/GdiPlusRect.h"
#include "platform/gdiplus/GdiPlusFlat.h"

using namespace GdiPlusFlat;

GdiPlusBitmap::GdiPlusBitmap(std::int64_t width, std::int64_t height, std::int64_t stride, GdiPlus::PixelFormat format,
                             void* scan0) {
  if (!IsGdiPlusSupported()) {
    record(kUnsupported);
    return;
  }
  Native bitmap = nullptr;
  record(Flat(GdipCreateBitmapFromScan0, static_cast<std::int32_t>(width), static_cast<std::int32_t>(height),
              static_cast<std::int32_t>(stride), static_cast<std::int32_t>(format), scan0, &bitmap));
  mHandle = handleOf(bitmap);
}

GdiPlus::Status GdiPlusBitmap::LockBits(const GdiPlusRect* rect, GdiPlus::ImageLockMode flags,
                                        GdiPlus::PixelFormat format, GdiPlus::BitmapData* data) {
  if (!rect || !data) return record(kInvalidParameter);
  if (!IsGdiPlusSupported()) return record(kUnsupported);
  return record(Flat(GdipBitmapLockBits, native(mHandle), static_cast<const void*>(rect->Operator_Convert().data()),
                     static_cast<std::uint32_t>(flags), static_cast<std::int32_t>(format), static_cast<void*>(data)));
}

GdiPlus::Status GdiPlusBitmap::UnlockBits(GdiPlus::BitmapData* data) {
  if (!data) return record(kInvalidParameter);
  if (!IsGdiPlusSupported()) return record(kUnsupported);
  return record(Flat(GdipBitmapUnlockBits, native(mHandle), static_cast<void*>(data)));
}
