#pragma once
// A GDI+ texture brush: fills with a picture, tiled by its wrap mode.
#include "graphics/GdiPlusBrush.h"

#include <memory>

class GdiPlusImage;
class GdiPlusImageAttributes;
class GdiPlusMatrix;
class GdiPlusRect;
class GdiPlusRectF;

class GdiPlusTextureBrush final : public GdiPlusBrush {
 public:
  GdiPlusTextureBrush() = default;
  // The rectangle or the four values choose the part of the image used. A
  // missing image (or rectangle object) gives 2, then 17 when not supported;
  // missing image attributes pass a null handle.
  GdiPlusTextureBrush(const GdiPlusImage* image, const GdiPlusRect* rect, const GdiPlusImageAttributes* attributes);
  GdiPlusTextureBrush(const GdiPlusImage* image, const GdiPlusRectF* rect, const GdiPlusImageAttributes* attributes);
  GdiPlusTextureBrush(const GdiPlusImage* image, GdiPlus::WrapMode wrapMode);
  GdiPlusTextureBrush(const GdiPlusImage* image, GdiPlus::WrapMode wrapMode, const GdiPlusRect* rect);
  GdiPlusTextureBrush(const GdiPlusImage* image, GdiPlus::WrapMode wrapMode, const GdiPlusRectF* rect);
  GdiPlusTextureBrush(const GdiPlusImage* image, GdiPlus::WrapMode wrapMode, std::int64_t x, std::int64_t y,
                      std::int64_t width, std::int64_t height);
  GdiPlusTextureBrush(const GdiPlusImage* image, GdiPlus::WrapMode wrapMode, float x, float y, float width,
                      float height);

  // A new image owning a copy of the brush's picture, or nil.
  [[nodiscard]] std::shared_ptr<GdiPlusImage> GetImage();
  GdiPlus::Status GetTransform(GdiPlusMatrix* matrix);
  [[nodiscard]] GdiPlus::WrapMode GetWrapMode();
  GdiPlus::Status MultiplyTransform(const GdiPlusMatrix* matrix, GdiPlus::MatrixOrder order);
  GdiPlus::Status ResetTransform();
  GdiPlus::Status RotateTransform(float angle, GdiPlus::MatrixOrder order);
  GdiPlus::Status ScaleTransform(float sx, float sy, GdiPlus::MatrixOrder order);
  GdiPlus::Status SetTransform(const GdiPlusMatrix* matrix);
  GdiPlus::Status SetWrapMode(GdiPlus::WrapMode wrapMode);
  GdiPlus::Status TranslateTransform(float dx, float dy, GdiPlus::MatrixOrder order);
};
