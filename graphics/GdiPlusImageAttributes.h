#pragma once
// A native GDI+ image-attributes object (colour adjustments for drawing
// pictures).
#include "graphics/GdiPlusBase.h"

class GdiPlusImageAttributes final : public GdiPlusBase {
 public:
  GdiPlusImageAttributes();
  ~GdiPlusImageAttributes() override;

  [[nodiscard]] std::uintptr_t Handle() const noexcept { return mHandle; }
  GdiPlus::Status GetLastStatus() noexcept;

 private:
  std::uintptr_t mHandle = 0;
  GdiPlus::Status mLastResult = GdiPlus::Status::Ok;
};
