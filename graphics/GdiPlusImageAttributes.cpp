#include "graphics/GdiPlusImageAttributes.h"

#include "platform/gdiplus/GdiPlusFlat.h"

using namespace GdiPlusFlat;

GdiPlusImageAttributes::GdiPlusImageAttributes() {
  if (!IsGdiPlusSupported()) {
    mLastResult = kUnsupported;
    return;
  }
  Native attributes = nullptr;
  mLastResult = Flat(GdipCreateImageAttributes, &attributes);
  mHandle = handleOf(attributes);
}

GdiPlusImageAttributes::~GdiPlusImageAttributes() { deleteNative(GdipDisposeImageAttributes, mHandle); }

GdiPlus::Status GdiPlusImageAttributes::GetLastStatus() noexcept {
  const GdiPlus::Status status = mLastResult;
  mLastResult = kOk;
  return status;
}
