#pragma once
// A native GDI+ cached bitmap (a bitmap kept in the device's own format).
#include "graphics/GdiPlusBase.h"

class GdiPlusCachedBitmap : public GdiPlusBase {
 public:
  // Takes ownership of a native cached bitmap, with no GDI+ call.
  GdiPlusCachedBitmap(std::uintptr_t handle, GdiPlus::Status status) noexcept : mHandle(handle), mLastResult(status) {}
  ~GdiPlusCachedBitmap() override;

  [[nodiscard]] std::uintptr_t Handle() const noexcept { return mHandle; }

 protected:
  std::uintptr_t mHandle = 0;
  GdiPlus::Status mLastResult = GdiPlus::Status::Ok;
};
