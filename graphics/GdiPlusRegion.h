#pragma once
// A native GDI+ region.
#include "graphics/GdiPlusBase.h"

class GdiPlusRegion : public GdiPlusBase {
 public:
  // Takes ownership of a native region, with no GDI+ call.
  GdiPlusRegion(std::uintptr_t handle, GdiPlus::Status status) noexcept : mHandle(handle), mLastResult(status) {}
  ~GdiPlusRegion() override;

  [[nodiscard]] std::uintptr_t Handle() const noexcept { return mHandle; }

 protected:
  std::uintptr_t mHandle = 0;
  GdiPlus::Status mLastResult = GdiPlus::Status::Ok;
};
