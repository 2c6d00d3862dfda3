#include "graphics/GdiPlusImage.h"

#include "common/RuntimeException.h"
#include "platform/gdiplus/GdiPlusFlat.h"

using namespace GdiPlusFlat;

GdiPlusImage::~GdiPlusImage() {
  if (mHandle == 0) return;
  try {
    (void)Flat(GdipDisposeImage, native(mHandle));
  } catch (const RuntimeException& error) {
    reportUnreleased(error.Message);
  } catch (...) {
    reportUnreleased(QString::fromLatin1(GdipDisposeImage.name));
  }
  mHandle = 0;
}

GdiPlus::Status GdiPlusImage::GetLastStatus() noexcept {
  const GdiPlus::Status status = mLastResult;
  mLastResult = kOk;
  return status;
}

std::int64_t GdiPlusImage::GetWidth() {
  if (!IsGdiPlusSupported()) {
    record(kUnsupported);
    return 0;
  }
  std::uint32_t width = 0;
  record(Flat(GdipGetImageWidth, native(mHandle), &width));
  return width;
}

std::int64_t GdiPlusImage::GetHeight() {
  if (!IsGdiPlusSupported()) {
    record(kUnsupported);
    return 0;
  }
  std::uint32_t height = 0;
  record(Flat(GdipGetImageHeight, native(mHandle), &height));
  return height;
}
