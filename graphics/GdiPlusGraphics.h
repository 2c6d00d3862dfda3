#pragma once
// A native GDI+ graphics object: the drawing calls onto an image.
#include "graphics/GdiPlusBase.h"

class GdiPlusBrush;
class GdiPlusColor;
class GdiPlusGraphicsPath;
class GdiPlusImage;
class GdiPlusMatrix;
class GdiPlusPen;

class GdiPlusGraphics final : public GdiPlusBase {
 public:
  // Draws onto the image. A missing image gives 2.
  explicit GdiPlusGraphics(GdiPlusImage* image);
  ~GdiPlusGraphics() override;

  [[nodiscard]] std::uintptr_t Handle() const noexcept { return mHandle; }
  GdiPlus::Status GetLastStatus() noexcept;

  // A missing colour gives 2.
  GdiPlus::Status Clear(const GdiPlusColor* color);
  // A missing pen or brush (or path) gives 2.
  GdiPlus::Status DrawLiine(const GdiPlusPen* pen, float x1, float y1, float x2, float y2);
  GdiPlus::Status DrawLiineI(const GdiPlusPen* pen, std::int64_t x1, std::int64_t y1, std::int64_t x2, std::int64_t y2);
  GdiPlus::Status FillPath(const GdiPlusBrush* brush, const GdiPlusGraphicsPath* path);
  GdiPlus::Status FillReectangleI(const GdiPlusBrush* brush, std::int64_t x, std::int64_t y, std::int64_t width,
                                  std::int64_t height);
  GdiPlus::Status ResetTransform();
  GdiPlus::Status SetInterpolationMode(GdiPlus::InterpolationMode mode);
  GdiPlus::Status SetPixelOffsetMode(GdiPlus::PixelOffsetMode mode);
  GdiPlus::Status SetSmoothingMode(GdiPlus::SmoothingMode mode);
  GdiPlus::Status SetTransform(const GdiPlusMatrix* matrix);
  GdiPlus::Status TranslateTransform(float dx, float dy, GdiPlus::MatrixOrder order);

 private:
  GdiPlus::Status record(GdiPlus::Status status) noexcept { return mLastResult = status; }

  std::uintptr_t mHandle = 0;
  GdiPlus::Status mLastResult = GdiPlus::Status::Ok;
};
