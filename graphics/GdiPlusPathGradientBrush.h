#pragma once
// A GDI+ path gradient brush: shades the inside of a closed figure from a
// centre colour out to surround colours at its boundary points. Arguments
// marked "missing: 2" are tested before the support test.
#include "graphics/GdiPlusBrush.h"

#include <memory>
#include <vector>

class GdiPlusColor;
class GdiPlusGraphicsPath;
class GdiPlusMatrix;
class GdiPlusPoint;
class GdiPlusPointF;
class GdiPlusRect;
class GdiPlusRectF;

class GdiPlusPathGradientBrush final : public GdiPlusBrush {
 public:
  GdiPlusPathGradientBrush() = default;
  // Over the path's figure; missing: 2.
  explicit GdiPlusPathGradientBrush(const GdiPlusGraphicsPath* path);
  // Over the first `count` points (a negative count gives 2; a short or
  // missing array raises before any call). The wrap mode's low 32 bits pass.
  GdiPlusPathGradientBrush(const std::vector<std::shared_ptr<GdiPlusPoint>>* points, std::int64_t count,
                           std::int64_t wrapMode);
  GdiPlusPathGradientBrush(const std::vector<std::shared_ptr<GdiPlusPointF>>* points, std::int64_t count,
                           std::int64_t wrapMode);

  GdiPlus::Status GetBlend(std::vector<float>& factors, std::vector<float>& positions, std::int64_t count);
  [[nodiscard]] std::int64_t GetBlendCount();
  // The centre colour's ARGB, 0 when not supported or nothing was written.
  [[nodiscard]] std::uint32_t GetCenterColor();
  // Missing: 2. On Ok the colour receives the ARGB through SetValue.
  GdiPlus::Status GetCenterColor(GdiPlusColor* color);
  GdiPlus::Status GetCenterPoint(GdiPlusPoint* point);
  GdiPlus::Status GetCenterPoint(GdiPlusPointF* point);
  GdiPlus::Status GetFocusScales(float& xScale, float& yScale);
  [[nodiscard]] bool GetGammaCorrection();
  // Into the given path; with none, a new path is stored on Ok.
  GdiPlus::Status GetGraphicsPath(std::shared_ptr<GdiPlusGraphicsPath>& path);
  [[nodiscard]] std::int64_t GetInterpolationColorCount();
  GdiPlus::Status GetInterpolationColors(ColorArray& colors, std::vector<float>& positions, std::int64_t count);
  [[nodiscard]] std::int64_t GetPointCount();
  GdiPlus::Status GetRectangle(GdiPlusRect* rect);
  GdiPlus::Status GetRectangle(GdiPlusRectF* rect);
  [[nodiscard]] std::int64_t GetSurroundColorCount();
  // 5 (InsufficientBuffer) when the brush reports no surround colours; on Ok
  // the array holds exactly the colours GDI+ gave and `count` their number.
  GdiPlus::Status GetSurroundColors(ColorArray& colors, std::int64_t& count);
  GdiPlus::Status GetTransform(GdiPlusMatrix* matrix);
  [[nodiscard]] GdiPlus::WrapMode GetWrapMode();
  GdiPlus::Status MultiplyTransform(const GdiPlusMatrix* matrix, GdiPlus::MatrixOrder order);
  GdiPlus::Status ResetTransform();
  GdiPlus::Status RotateTransform(float angle, GdiPlus::MatrixOrder order);
  GdiPlus::Status ScaleTransform(float sx, float sy, GdiPlus::MatrixOrder order);
  GdiPlus::Status SetBlend(const std::vector<float>& factors, const std::vector<float>& positions, std::int64_t count);
  GdiPlus::Status SetBlendBellShape(float focus, float scale);
  GdiPlus::Status SetBlendTriangularShape(float focus, float scale);
  GdiPlus::Status SetCenterColor(const GdiPlusColor* color);
  // The low 32 bits are the ARGB.
  GdiPlus::Status SetCenterColor(std::int64_t color);
  GdiPlus::Status SetCenterPoint(const GdiPlusPoint* point);
  GdiPlus::Status SetCenterPoint(const GdiPlusPointF* point);
  GdiPlus::Status SetFocusScales(float xScale, float yScale);
  GdiPlus::Status SetGammaCorrection(bool on);
  GdiPlus::Status SetGraphicsPath(const GdiPlusGraphicsPath* path);
  GdiPlus::Status SetInterpolationColors(const ColorArray& colors, const std::vector<float>& positions,
                                         std::int64_t count);
  // More colours than the brush has boundary points, or a brush without
  // points, gives 2 without a call. The colour form writes the count GDI+
  // used back on Ok.
  GdiPlus::Status SetSurroundColors(const ColorArray& colors, std::int64_t& count);
  // Low 32 bits of each as the ARGB (a script's integers come this way).
  GdiPlus::Status SetSurroundColors(const std::vector<std::int64_t>& colors);
  GdiPlus::Status SetTransform(const GdiPlusMatrix* matrix);
  GdiPlus::Status SetWrapMode(GdiPlus::WrapMode wrapMode);
  GdiPlus::Status TranslateTransform(float dx, float dy, GdiPlus::MatrixOrder order);

 private:
  template <typename P>
  void createFromPoints(const Export<FlatStatus(const void*, std::int32_t, std::int32_t, Native*)>& function,
                        const std::vector<std::shared_ptr<P>>* points, std::int64_t count, std::int64_t wrapMode);
  // Shared steps of the surround-colour setters; `argbAt` gives entry i.
  template <typename F>
  GdiPlus::Status setSurround(std::int64_t n, F argbAt, std::int64_t* countBack);
};
