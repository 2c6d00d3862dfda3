#pragma once
// A native GDI+ bitmap. The drawing surfaces make one over the pixels of a
// premultiplied QImage (32bpp PARGB) so GDI+ and QPainter draw on the same
// memory.
#include "graphics/GdiPlusImage.h"

class GdiPlusRect;

class GdiPlusBitmap final : public GdiPlusImage {
 public:
  // A bitmap over the caller's pixels, which must outlive it.
  GdiPlusBitmap(std::int64_t width, std::int64_t height, std::int64_t stride, GdiPlus::PixelFormat format, void* scan0);

  // Locks an area of the pixels; `data` receives the public lock record. A
  // missing rectangle or record gives 2.
  GdiPlus::Status LockBits(const GdiPlusRect* rect, GdiPlus::ImageLockMode flags, GdiPlus::PixelFormat format,
                           GdiPlus::BitmapData* data);
  GdiPlus::Status UnlockBits(GdiPlus::BitmapData* data);
};
