#pragma once
// A native GDI+ font.
#include "graphics/GdiPlusBase.h"

class GdiPlusFont : public GdiPlusBase {
 public:
  // Takes ownership of a native font, with no GDI+ call.
  GdiPlusFont(std::uintptr_t handle, GdiPlus::Status status) noexcept : mHandle(handle), mLastResult(status) {}
  ~GdiPlusFont() override;

  [[nodiscard]] std::uintptr_t Handle() const noexcept { return mHandle; }

 protected:
  std::uintptr_t mHandle = 0;
  GdiPlus::Status mLastResult = GdiPlus::Status::Ok;
};
