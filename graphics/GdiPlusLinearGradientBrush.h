#pragma once
// A GDI+ linear gradient brush: blends from a start to an end colour along a
// line given by two points, or by a rectangle with a mode or an angle.
// Missing point, rectangle, colour or matrix arguments give 2 before the
// support test.
#include "graphics/GdiPlusBrush.h"

#include <memory>
#include <vector>

class GdiPlusColor;
class GdiPlusMatrix;
class GdiPlusPoint;
class GdiPlusPointF;
class GdiPlusRect;
class GdiPlusRectF;

class GdiPlusLinearGradientBrush final : public GdiPlusBrush {
 public:
  GdiPlusLinearGradientBrush() = default;
  GdiPlusLinearGradientBrush(const GdiPlusPoint* start, const GdiPlusPoint* end, const GdiPlusColor* startColor,
                             const GdiPlusColor* endColor);
  GdiPlusLinearGradientBrush(const GdiPlusPointF* start, const GdiPlusPointF* end, const GdiPlusColor* startColor,
                             const GdiPlusColor* endColor, GdiPlus::WrapMode wrapMode);
  GdiPlusLinearGradientBrush(const GdiPlusRect* rect, const GdiPlusColor* startColor, const GdiPlusColor* endColor,
                             GdiPlus::LinearGradientMode mode);
  GdiPlusLinearGradientBrush(const GdiPlusRect* rect, const GdiPlusColor* startColor, const GdiPlusColor* endColor,
                             float angle, bool isAngleScalable);
  GdiPlusLinearGradientBrush(const GdiPlusRectF* rect, const GdiPlusColor* startColor, const GdiPlusColor* endColor,
                             GdiPlus::LinearGradientMode mode);
  GdiPlusLinearGradientBrush(const GdiPlusRectF* rect, const GdiPlusColor* startColor, const GdiPlusColor* endColor,
                             float angle, bool isAngleScalable);

  // Array queries: on Ok both arrays hold exactly `count` entries; on any
  // other status they are untouched. A negative count gives 2.
  GdiPlus::Status GetBlend(std::vector<float>& factors, std::vector<float>& positions, std::int64_t count);
  [[nodiscard]] std::int64_t GetBlendCount();
  [[nodiscard]] bool GetGammaCorrection();
  [[nodiscard]] std::int64_t GetInterpolationColorCount();
  GdiPlus::Status GetInterpolationColors(ColorArray& colors, std::vector<float>& positions, std::int64_t count);
  // On Ok the array holds exactly the start and the end colour.
  GdiPlus::Status GetLinearColors(ColorArray& colors);
  GdiPlus::Status GetRectangle(GdiPlusRect* rect);
  GdiPlus::Status GetRectangle(GdiPlusRectF* rect);
  GdiPlus::Status GetTransform(GdiPlusMatrix* matrix);
  [[nodiscard]] GdiPlus::WrapMode GetWrapMode();
  GdiPlus::Status MultiplyTransform(const GdiPlusMatrix* matrix, GdiPlus::MatrixOrder order);
  GdiPlus::Status ResetTransform();
  GdiPlus::Status RotateTransform(float angle, GdiPlus::MatrixOrder order);
  GdiPlus::Status ScaleTransform(float sx, float sy, GdiPlus::MatrixOrder order);
  // Array settings read `count` entries of each array (a short array raises
  // OutOfBoundsException, an empty colour entry NilObjectException, both
  // before any GDI+ call). A negative count gives 2.
  GdiPlus::Status SetBlend(const std::vector<float>& factors, const std::vector<float>& positions, std::int64_t count);
  GdiPlus::Status SetBlendBellShape(float focus, float scale);
  GdiPlus::Status SetBlendTriangularShape(float focus, float scale);
  GdiPlus::Status SetGammaCorrection(bool useGammaCorrection);
  GdiPlus::Status SetInterpolationColors(const ColorArray& colors, const std::vector<float>& positions,
                                         std::int64_t count);
  GdiPlus::Status SetLinearColors(const GdiPlusColor* startColor, const GdiPlusColor* endColor);
  GdiPlus::Status SetTransform(const GdiPlusMatrix* matrix);
  GdiPlus::Status SetWrapMode(GdiPlus::WrapMode wrapMode);
  GdiPlus::Status TranslateTransform(float dx, float dy, GdiPlus::MatrixOrder order);
};
