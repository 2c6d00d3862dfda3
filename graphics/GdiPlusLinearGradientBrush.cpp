#include "graphics/GdiPlusLinearGradientBrush.h"

#include "graphics/GdiPlusColor.h"
#include "graphics/GdiPlusMatrix.h"
#include "graphics/GdiPlusPoint.h"
#include "graphics/GdiPlusPointF.h"
#include "graphics/GdiPlusRect.h"
#include "graphics/GdiPlusRectF.h"
#include "platform/gdiplus/GdiPlusFlat.h"

using namespace GdiPlusFlat;

namespace {
constexpr std::int32_t kTile = 0;
std::int32_t i32(auto value) { return static_cast<std::int32_t>(value); }
const void* addressOf(const auto* value) { return static_cast<const void*>(value->Operator_Convert().data()); }
}  // namespace

GdiPlusLinearGradientBrush::GdiPlusLinearGradientBrush(const GdiPlusPoint* start, const GdiPlusPoint* end,
                                                       const GdiPlusColor* startColor, const GdiPlusColor* endColor) {
  if (!start || !end || !startColor || !endColor) {
    record(kInvalidParameter);
    return;
  }
  create(GdipCreateLineBrushI, addressOf(start), addressOf(end), startColor->GetValue(), endColor->GetValue(), kTile);
}

GdiPlusLinearGradientBrush::GdiPlusLinearGradientBrush(const GdiPlusPointF* start, const GdiPlusPointF* end,
                                                       const GdiPlusColor* startColor, const GdiPlusColor* endColor,
                                                       GdiPlus::WrapMode wrapMode) {
  if (!start || !end || !startColor || !endColor) {
    record(kInvalidParameter);
    return;
  }
  create(GdipCreateLineBrush, addressOf(start), addressOf(end), startColor->GetValue(), endColor->GetValue(),
         i32(wrapMode));
}

GdiPlusLinearGradientBrush::GdiPlusLinearGradientBrush(const GdiPlusRect* rect, const GdiPlusColor* startColor,
                                                       const GdiPlusColor* endColor, GdiPlus::LinearGradientMode mode) {
  if (!rect || !startColor || !endColor) {
    record(kInvalidParameter);
    return;
  }
  create(GdipCreateLineBrushFromRectI, addressOf(rect), startColor->GetValue(), endColor->GetValue(), i32(mode), kTile);
}

GdiPlusLinearGradientBrush::GdiPlusLinearGradientBrush(const GdiPlusRect* rect, const GdiPlusColor* startColor,
                                                       const GdiPlusColor* endColor, float angle,
                                                       bool isAngleScalable) {
  if (!rect || !startColor || !endColor) {
    record(kInvalidParameter);
    return;
  }
  create(GdipCreateLineBrushFromRectWithAngleI, addressOf(rect), startColor->GetValue(), endColor->GetValue(), angle,
         i32(isAngleScalable ? 1 : 0), kTile);
}

GdiPlusLinearGradientBrush::GdiPlusLinearGradientBrush(const GdiPlusRectF* rect, const GdiPlusColor* startColor,
                                                       const GdiPlusColor* endColor, GdiPlus::LinearGradientMode mode) {
  if (!rect || !startColor || !endColor) {
    record(kInvalidParameter);
    return;
  }
  create(GdipCreateLineBrushFromRect, addressOf(rect), startColor->GetValue(), endColor->GetValue(), i32(mode), kTile);
}

GdiPlusLinearGradientBrush::GdiPlusLinearGradientBrush(const GdiPlusRectF* rect, const GdiPlusColor* startColor,
                                                       const GdiPlusColor* endColor, float angle,
                                                       bool isAngleScalable) {
  if (!rect || !startColor || !endColor) {
    record(kInvalidParameter);
    return;
  }
  create(GdipCreateLineBrushFromRectWithAngle, addressOf(rect), startColor->GetValue(), endColor->GetValue(), angle,
         i32(isAngleScalable ? 1 : 0), kTile);
}

GdiPlus::Status GdiPlusLinearGradientBrush::GetBlend(std::vector<float>& factors, std::vector<float>& positions,
                                                     std::int64_t count) {
  return getBlend(GdipGetLineBlend, factors, positions, count);
}

std::int64_t GdiPlusLinearGradientBrush::GetBlendCount() { return readInt32(GdipGetLineBlendCount); }

bool GdiPlusLinearGradientBrush::GetGammaCorrection() { return readInt32(GdipGetLineGammaCorrection) != 0; }

std::int64_t GdiPlusLinearGradientBrush::GetInterpolationColorCount() { return readInt32(GdipGetLinePresetBlendCount); }

GdiPlus::Status GdiPlusLinearGradientBrush::GetInterpolationColors(ColorArray& colors, std::vector<float>& positions,
                                                                   std::int64_t count) {
  return getPresetBlend(GdipGetLinePresetBlend, colors, positions, count);
}

GdiPlus::Status GdiPlusLinearGradientBrush::GetLinearColors(ColorArray& colors) {
  if (!IsGdiPlusSupported()) return record(kUnsupported);
  std::uint32_t block[2] = {};
  const GdiPlus::Status status = record(Flat(GdipGetLineColors, native(mBrush), block));
  if (status != kOk) return status;
  colors = {std::make_shared<GdiPlusColor>(block[0]), std::make_shared<GdiPlusColor>(block[1])};
  return status;
}

GdiPlus::Status GdiPlusLinearGradientBrush::GetRectangle(GdiPlusRect* rect) {
  if (!rect) return record(kInvalidParameter);
  return call(GdipGetLineRectI, static_cast<void*>(rect->Operator_Convert().data()));
}

GdiPlus::Status GdiPlusLinearGradientBrush::GetRectangle(GdiPlusRectF* rect) {
  if (!rect) return record(kInvalidParameter);
  return call(GdipGetLineRect, static_cast<void*>(rect->Operator_Convert().data()));
}

GdiPlus::Status GdiPlusLinearGradientBrush::GetTransform(GdiPlusMatrix* matrix) {
  return matrixCall(GdipGetLineTransform, matrix);
}

GdiPlus::WrapMode GdiPlusLinearGradientBrush::GetWrapMode() {
  return static_cast<GdiPlus::WrapMode>(readInt32(GdipGetLineWrapMode));
}

GdiPlus::Status GdiPlusLinearGradientBrush::MultiplyTransform(const GdiPlusMatrix* matrix, GdiPlus::MatrixOrder order) {
  return matrixCall(GdipMultiplyLineTransform, matrix, i32(order));
}
GdiPlus::Status GdiPlusLinearGradientBrush::ResetTransform() { return call(GdipResetLineTransform); }
GdiPlus::Status GdiPlusLinearGradientBrush::RotateTransform(float angle, GdiPlus::MatrixOrder order) {
  return call(GdipRotateLineTransform, angle, i32(order));
}
GdiPlus::Status GdiPlusLinearGradientBrush::ScaleTransform(float sx, float sy, GdiPlus::MatrixOrder order) {
  return call(GdipScaleLineTransform, sx, sy, i32(order));
}

GdiPlus::Status GdiPlusLinearGradientBrush::SetBlend(const std::vector<float>& factors,
                                                     const std::vector<float>& positions, std::int64_t count) {
  return setBlend(GdipSetLineBlend, factors, positions, count);
}

GdiPlus::Status GdiPlusLinearGradientBrush::SetBlendBellShape(float focus, float scale) {
  return call(GdipSetLineSigmaBlend, focus, scale);
}
GdiPlus::Status GdiPlusLinearGradientBrush::SetBlendTriangularShape(float focus, float scale) {
  return call(GdipSetLineLinearBlend, focus, scale);
}
GdiPlus::Status GdiPlusLinearGradientBrush::SetGammaCorrection(bool useGammaCorrection) {
  return call(GdipSetLineGammaCorrection, i32(useGammaCorrection ? 1 : 0));
}

GdiPlus::Status GdiPlusLinearGradientBrush::SetInterpolationColors(const ColorArray& colors,
                                                                   const std::vector<float>& positions,
                                                                   std::int64_t count) {
  return setPresetBlend(GdipSetLinePresetBlend, colors, positions, count);
}

GdiPlus::Status GdiPlusLinearGradientBrush::SetLinearColors(const GdiPlusColor* startColor,
                                                            const GdiPlusColor* endColor) {
  if (!startColor || !endColor) return record(kInvalidParameter);
  return call(GdipSetLineColors, startColor->GetValue(), endColor->GetValue());
}

GdiPlus::Status GdiPlusLinearGradientBrush::SetTransform(const GdiPlusMatrix* matrix) {
  return matrixCall(GdipSetLineTransform, matrix);
}
GdiPlus::Status GdiPlusLinearGradientBrush::SetWrapMode(GdiPlus::WrapMode wrapMode) {
  return call(GdipSetLineWrapMode, i32(wrapMode));
}
GdiPlus::Status GdiPlusLinearGradientBrush::TranslateTransform(float dx, float dy, GdiPlus::MatrixOrder order) {
  return call(GdipTranslateLineTransform, dx, dy, i32(order));
}
