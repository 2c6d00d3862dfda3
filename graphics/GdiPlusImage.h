#pragma once
// A native GDI+ image (bitmaps and metafiles derive from it).
#include "graphics/GdiPlusBase.h"

class GdiPlusImage : public GdiPlusBase {
 public:
  // Takes ownership of a native image, with no GDI+ call.
  GdiPlusImage(std::uintptr_t handle, GdiPlus::Status status) noexcept : mHandle(handle), mLastResult(status) {}
  // Disposes of the native image whenever one is held.
  ~GdiPlusImage() override;

  [[nodiscard]] std::uintptr_t Handle() const noexcept { return mHandle; }
  GdiPlus::Status GetLastStatus() noexcept;
  // Size in pixels; 0 when GDI+ answers nothing.
  [[nodiscard]] std::int64_t GetWidth();
  [[nodiscard]] std::int64_t GetHeight();

 protected:
  GdiPlusImage() = default;
  GdiPlus::Status record(GdiPlus::Status status) noexcept { return mLastResult = status; }

  std::uintptr_t mHandle = 0;
  GdiPlus::Status mLastResult = GdiPlus::Status::Ok;
};
