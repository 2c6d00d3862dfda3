#pragma once
// A native GDI+ graphics path: figures of lines and curves.
#include "graphics/GdiPlusBase.h"

#include <vector>

class GdiPlusGraphicsPath final : public GdiPlusBase {
 public:
  explicit GdiPlusGraphicsPath(GdiPlus::FillMode mode = GdiPlus::FillMode::Alternate);
  ~GdiPlusGraphicsPath() override;

  [[nodiscard]] std::uintptr_t Handle() const noexcept { return mHandle; }
  GdiPlus::Status GetLastStatus() noexcept;

  GdiPlus::Status AddEllipseI(std::int64_t x, std::int64_t y, std::int64_t width, std::int64_t height);
  // One open figure of connected lines. Entry 0 is not used; x and y
  // alternate from entry 1 on, and the point count is the last index / 2.
  GdiPlus::Status AddLinesI2(const std::vector<std::int64_t>& points);
  GdiPlus::Status CloseAllFigures();

 private:
  GdiPlus::Status record(GdiPlus::Status status) noexcept { return mLastResult = status; }

  std::uintptr_t mHandle = 0;
  GdiPlus::Status mLastResult = GdiPlus::Status::Ok;
};
