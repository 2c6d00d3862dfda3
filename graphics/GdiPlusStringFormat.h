#pragma once
// A native GDI+ string format.
#include "graphics/GdiPlusBase.h"

class GdiPlusStringFormat : public GdiPlusBase {
 public:
  // Takes ownership of a native string format, with no GDI+ call.
  GdiPlusStringFormat(std::uintptr_t handle, GdiPlus::Status status) noexcept : mHandle(handle), mLastResult(status) {}
  ~GdiPlusStringFormat() override;

  [[nodiscard]] std::uintptr_t Handle() const noexcept { return mHandle; }

 protected:
  std::uintptr_t mHandle = 0;
  GdiPlus::Status mLastResult = GdiPlus::Status::Ok;
};
