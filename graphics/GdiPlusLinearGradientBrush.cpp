#include "graphics/GdiPlusLinearGradientBrush.h"

#include "graphics/GdiPlusColor.h"
#include "graphics/GdiPlusMatrix.h"
#include "graphics/GdiPlusPoint.h"
#include "graphics/GdiPlusPointF.h"
#include "graphics/GdiPlusRect.h"
#include "graphics/GdiPlusRectF.h"

namespace {
constexpr std::int32_t kTile = 0;
std::int32_t i32(auto value) { return static_cast<std::int32_t>(value); }
const void* addressOf(const auto* value) { return static_cast<const void*>(value->Operator_Convert().data()); }
}  // namespace

template <typename... A>
void GdiPlusLinearGradientBrush::create(const char* function, A... args) {
  if (!IsGdiPlusSupported()) {
    record(kUnsupported);
    return;
  }
  void* brush = nullptr;
  record(Flat(function, args..., &brush));
  mBrush = handleOf(brush);
}

GdiPlusLinearGradientBrush::GdiPlusLinearGradientBrush(const GdiPlusPoint* start, const GdiPlusPoint* end,
                                                       const GdiPlusColor* startColor, const GdiPlusColor* endColor) {
  if (!start || !end || !startColor || !endColor) {
    record(kInvalidParameter);
    return;
  }
  create("GdipCreateLineBrushI", addressOf(start), addressOf(end), startColor->GetValue(), endColor->GetValue(),
         kTile);
}

GdiPlusLinearGradientBrush::GdiPlusLinearGradientBrush(const GdiPlusPointF* start, const GdiPlusPointF* end,
                                                       const GdiPlusColor* startColor, const GdiPlusColor* endColor,
                                                       GdiPlus::WrapMode wrapMode) {
  if (!start || !end || !startColor || !endColor) {
    record(kInvalidParameter);
    return;
  }
  create("GdipCreateLineBrush", addressOf(start), addressOf(end), startColor->GetValue(), endColor->GetValue(),
         i32(wrapMode));
}

GdiPlusLinearGradientBrush::GdiPlusLinearGradientBrush(const GdiPlusRect* rect, const GdiPlusColor* startColor,
                                                       const GdiPlusColor* endColor,
                                                       GdiPlus::LinearGradientMode mode) {
  if (!rect || !startColor || !endColor) {
    record(kInvalidParameter);
    return;
  }
  create("GdipCreateLineBrushFromRectI", addressOf(rect), startColor->GetValue(), endColor->GetValue(), i32(mode),
         kTile);
}

GdiPlusLinearGradientBrush::GdiPlusLinearGradientBrush(const GdiPlusRect* rect, const GdiPlusColor* startColor,
                                                       const GdiPlusColor* endColor, float angle,
                                                       bool isAngleScalable) {
  if (!rect || !startColor || !endColor) {
    record(kInvalidParameter);
    return;
  }
  create("GdipCreateLineBrushFromRectWithAngleI", addressOf(rect), startColor->GetValue(), endColor->GetValue(),
         angle, i32(isAngleScalable ? 1 : 0), kTile);
}

GdiPlusLinearGradientBrush::GdiPlusLinearGradientBrush(const GdiPlusRectF* rect, const GdiPlusColor* startColor,
                                                       const GdiPlusColor* endColor,
                                                       GdiPlus::LinearGradientMode mode) {
  if (!rect || !startColor || !endColor) {
    record(kInvalidParameter);
    return;
  }
  create("GdipCreateLineBrushFromRect", addressOf(rect), startColor->GetValue(), endColor->GetValue(), i32(mode),
         kTile);
}

GdiPlusLinearGradientBrush::GdiPlusLinearGradientBrush(const GdiPlusRectF* rect, const GdiPlusColor* startColor,
                                                       const GdiPlusColor* endColor, float angle,
                                                       bool isAngleScalable) {
  if (!rect || !startColor || !endColor) {
    record(kInvalidParameter);
    return;
  }
  create("GdipCreateLineBrushFromRectWithAngle", addressOf(rect), startColor->GetValue(), endColor->GetValue(), angle,
         i32(isAngleScalable ? 1 : 0), kTile);
}

template <typename... A>
GdiPlus::Status GdiPlusLinearGradientBrush::call(const char* function, A... args) {
  if (!IsGdiPlusSupported()) return record(kUnsupported);
  return record(Flat(function, native(mBrush), args...));
}

GdiPlus::Status GdiPlusLinearGradientBrush::GetBlend(std::vector<float>& factors, std::vector<float>& positions,
                                                     std::int64_t count) {
  if (!IsGdiPlusSupported()) return record(kUnsupported);
  if (count < 0) return record(kInvalidParameter);
  std::vector<float> factorBlock(static_cast<std::size_t>(count));
  std::vector<float> positionBlock(static_cast<std::size_t>(count));
  const GdiPlus::Status status =
      record(Flat("GdipGetLineBlend", native(mBrush), factorBlock.data(), positionBlock.data(), i32(count)));
  if (status != kOk) return status;
  factors = std::move(factorBlock);
  positions = std::move(positionBlock);
  return status;
}

std::int64_t GdiPlusLinearGradientBrush::GetBlendCount() {
  if (!IsGdiPlusSupported()) {
    record(kUnsupported);
    return 0;
  }
  std::int32_t count = 0;
  record(Flat("GdipGetLineBlendCount", native(mBrush), &count));
  return count;
}

bool GdiPlusLinearGradientBrush::GetGammaCorrection() {
  if (!IsGdiPlusSupported()) {
    record(kUnsupported);
    return false;
  }
  std::int32_t flag = 0;
  record(Flat("GdipGetLineGammaCorrection", native(mBrush), &flag));
  return flag != 0;
}

std::int64_t GdiPlusLinearGradientBrush::GetInterpolationColorCount() {
  if (!IsGdiPlusSupported()) {
    record(kUnsupported);
    return 0;
  }
  std::int32_t count = 0;
  record(Flat("GdipGetLinePresetBlendCount", native(mBrush), &count));
  return count;
}

GdiPlus::Status GdiPlusLinearGradientBrush::GetInterpolationColors(ColorArray& colors, std::vector<float>& positions,
                                                                   std::int64_t count) {
  if (!IsGdiPlusSupported()) return record(kUnsupported);
  if (count < 0) return record(kInvalidParameter);
  std::vector<std::uint32_t> colorBlock(static_cast<std::size_t>(count));
  std::vector<float> positionBlock(static_cast<std::size_t>(count));
  const GdiPlus::Status status =
      record(Flat("GdipGetLinePresetBlend", native(mBrush), colorBlock.data(), positionBlock.data(), i32(count)));
  if (status != kOk) return status;
  colors.clear();
  for (std::uint32_t argb : colorBlock) colors.push_back(std::make_shared<GdiPlusColor>(argb));
  positions = std::move(positionBlock);
  return status;
}

GdiPlus::Status GdiPlusLinearGradientBrush::GetLinearColors(ColorArray& colors) {
  if (!IsGdiPlusSupported()) return record(kUnsupported);
  std::uint32_t block[2] = {};
  const GdiPlus::Status status = record(Flat("GdipGetLineColors", native(mBrush), block));
  if (status != kOk) return status;
  colors = {std::make_shared<GdiPlusColor>(block[0]), std::make_shared<GdiPlusColor>(block[1])};
  return status;
}

GdiPlus::Status GdiPlusLinearGradientBrush::GetRectangle(GdiPlusRect* rect) {
  if (!rect) return record(kInvalidParameter);
  return call("GdipGetLineRectI", static_cast<void*>(rect->Operator_Convert().data()));
}

GdiPlus::Status GdiPlusLinearGradientBrush::GetRectangle(GdiPlusRectF* rect) {
  if (!rect) return record(kInvalidParameter);
  return call("GdipGetLineRect", static_cast<void*>(rect->Operator_Convert().data()));
}

GdiPlus::Status GdiPlusLinearGradientBrush::GetTransform(GdiPlusMatrix* matrix) {
  if (!matrix) return record(kInvalidParameter);
  return call("GdipGetLineTransform", native(matrix->Handle()));
}

GdiPlus::WrapMode GdiPlusLinearGradientBrush::GetWrapMode() {
  if (!IsGdiPlusSupported()) {
    record(kUnsupported);
    return GdiPlus::WrapMode::Tile;
  }
  std::int32_t mode = 0;
  record(Flat("GdipGetLineWrapMode", native(mBrush), &mode));
  return static_cast<GdiPlus::WrapMode>(mode);
}

GdiPlus::Status GdiPlusLinearGradientBrush::MultiplyTransform(const GdiPlusMatrix* matrix,
                                                              GdiPlus::MatrixOrder order) {
  if (!matrix) return record(kInvalidParameter);
  return call("GdipMultiplyLineTransform", native(matrix->Handle()), i32(order));
}
GdiPlus::Status GdiPlusLinearGradientBrush::ResetTransform() { return call("GdipResetLineTransform"); }
GdiPlus::Status GdiPlusLinearGradientBrush::RotateTransform(float angle, GdiPlus::MatrixOrder order) {
  return call("GdipRotateLineTransform", angle, i32(order));
}
GdiPlus::Status GdiPlusLinearGradientBrush::ScaleTransform(float sx, float sy, GdiPlus::MatrixOrder order) {
  return call("GdipScaleLineTransform", sx, sy, i32(order));
}

GdiPlus::Status GdiPlusLinearGradientBrush::SetBlend(const std::vector<float>& factors,
                                                     const std::vector<float>& positions, std::int64_t count) {
  if (!IsGdiPlusSupported()) return record(kUnsupported);
  if (count < 0) return record(kInvalidParameter);
  std::vector<float> factorBlock(static_cast<std::size_t>(count));
  std::vector<float> positionBlock(static_cast<std::size_t>(count));
  for (std::int64_t i = 0; i < count; ++i) {
    factorBlock[static_cast<std::size_t>(i)] = elementAt(factors, i);
    positionBlock[static_cast<std::size_t>(i)] = elementAt(positions, i);
  }
  return record(Flat("GdipSetLineBlend", native(mBrush), static_cast<const float*>(factorBlock.data()),
                     static_cast<const float*>(positionBlock.data()), i32(count)));
}

GdiPlus::Status GdiPlusLinearGradientBrush::SetBlendBellShape(float focus, float scale) {
  return call("GdipSetLineSigmaBlend", focus, scale);
}
GdiPlus::Status GdiPlusLinearGradientBrush::SetBlendTriangularShape(float focus, float scale) {
  return call("GdipSetLineLinearBlend", focus, scale);
}
GdiPlus::Status GdiPlusLinearGradientBrush::SetGammaCorrection(bool useGammaCorrection) {
  return call("GdipSetLineGammaCorrection", i32(useGammaCorrection ? 1 : 0));
}

GdiPlus::Status GdiPlusLinearGradientBrush::SetInterpolationColors(const ColorArray& colors,
                                                                   const std::vector<float>& positions,
                                                                   std::int64_t count) {
  if (!IsGdiPlusSupported()) return record(kUnsupported);
  if (count < 0) return record(kInvalidParameter);
  std::vector<std::uint32_t> colorBlock(static_cast<std::size_t>(count));
  std::vector<float> positionBlock(static_cast<std::size_t>(count));
  for (std::int64_t i = 0; i < count; ++i) {
    colorBlock[static_cast<std::size_t>(i)] = objectAt(colors, i).GetValue();
    positionBlock[static_cast<std::size_t>(i)] = elementAt(positions, i);
  }
  return record(Flat("GdipSetLinePresetBlend", native(mBrush), static_cast<const std::uint32_t*>(colorBlock.data()),
                     static_cast<const float*>(positionBlock.data()), i32(count)));
}

GdiPlus::Status GdiPlusLinearGradientBrush::SetLinearColors(const GdiPlusColor* startColor,
                                                            const GdiPlusColor* endColor) {
  if (!startColor || !endColor) return record(kInvalidParameter);
  return call("GdipSetLineColors", startColor->GetValue(), endColor->GetValue());
}

GdiPlus::Status GdiPlusLinearGradientBrush::SetTransform(const GdiPlusMatrix* matrix) {
  if (!matrix) return record(kInvalidParameter);
  return call("GdipSetLineTransform", native(matrix->Handle()));
}
GdiPlus::Status GdiPlusLinearGradientBrush::SetWrapMode(GdiPlus::WrapMode wrapMode) {
  return call("GdipSetLineWrapMode", i32(wrapMode));
}
GdiPlus::Status GdiPlusLinearGradientBrush::TranslateTransform(float dx, float dy, GdiPlus::MatrixOrder order) {
  return call("GdipTranslateLineTransform", dx, dy, i32(order));
}
