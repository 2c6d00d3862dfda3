#include "graphics/GdiPlusPathGradientBrush.h"

#include "graphics/GdiPlusColor.h"
#include "graphics/GdiPlusGraphicsPath.h"
#include "graphics/GdiPlusMatrix.h"
#include "graphics/GdiPlusPoint.h"
#include "graphics/GdiPlusPointF.h"
#include "graphics/GdiPlusRect.h"
#include "graphics/GdiPlusRectF.h"
#include "platform/gdiplus/GdiPlusFlat.h"

#include <algorithm>
#include <cstring>

using namespace GdiPlusFlat;

namespace {
std::int32_t i32(auto value) { return static_cast<std::int32_t>(value); }
std::uint32_t low32(std::int64_t value) { return static_cast<std::uint32_t>(value); }
}  // namespace

GdiPlusPathGradientBrush::GdiPlusPathGradientBrush(const GdiPlusGraphicsPath* path) {
  if (!path) {
    record(kInvalidParameter);
    return;
  }
  if (!IsGdiPlusSupported()) {
    record(kUnsupported);
    return;
  }
  Native brush = nullptr;
  record(Flat(GdipCreatePathGradientFromPath, native(path->Handle()), &brush));
  mBrush = handleOf(brush);
}

template <typename P>
void GdiPlusPathGradientBrush::createFromPoints(
    const Export<FlatStatus(const void*, std::int32_t, std::int32_t, Native*)>& function,
    const std::vector<std::shared_ptr<P>>* points, std::int64_t count, std::int64_t wrapMode) {
  if (!IsGdiPlusSupported()) {
    record(kUnsupported);
    return;
  }
  if (count < 0) {
    record(kInvalidParameter);
    return;
  }
  std::vector<unsigned char> block(static_cast<std::size_t>(count) * 8);
  for (std::int64_t i = 0; i < count; ++i) {
    if (!points) throwNil("point array");
    std::memcpy(block.data() + 8 * i, objectAt(*points, i).Operator_Convert().data(), 8);
  }
  Native brush = nullptr;
  record(Flat(function, static_cast<const void*>(block.data()), i32(count), i32(wrapMode), &brush));
  mBrush = handleOf(brush);
}

GdiPlusPathGradientBrush::GdiPlusPathGradientBrush(const std::vector<std::shared_ptr<GdiPlusPoint>>* points,
                                                   std::int64_t count, std::int64_t wrapMode) {
  createFromPoints(GdipCreatePathGradientI, points, count, wrapMode);
}

GdiPlusPathGradientBrush::GdiPlusPathGradientBrush(const std::vector<std::shared_ptr<GdiPlusPointF>>* points,
                                                   std::int64_t count, std::int64_t wrapMode) {
  createFromPoints(GdipCreatePathGradient, points, count, wrapMode);
}

GdiPlus::Status GdiPlusPathGradientBrush::GetBlend(std::vector<float>& factors, std::vector<float>& positions,
                                                   std::int64_t count) {
  return getBlend(GdipGetPathGradientBlend, factors, positions, count);
}

std::int64_t GdiPlusPathGradientBrush::GetBlendCount() { return readInt32(GdipGetPathGradientBlendCount); }

std::uint32_t GdiPlusPathGradientBrush::GetCenterColor() {
  return readNative<std::uint32_t>(GdipGetPathGradientCenterColor, mBrush, mLastResult);
}

GdiPlus::Status GdiPlusPathGradientBrush::GetCenterColor(GdiPlusColor* color) {
  if (!color) return record(kInvalidParameter);
  if (!IsGdiPlusSupported()) return record(kUnsupported);
  std::uint32_t argb = 0;
  const GdiPlus::Status status = record(Flat(GdipGetPathGradientCenterColor, native(mBrush), &argb));
  if (status == kOk) color->SetValue(argb);
  return status;
}

GdiPlus::Status GdiPlusPathGradientBrush::GetCenterPoint(GdiPlusPoint* point) {
  if (!point) return record(kInvalidParameter);
  return call(GdipGetPathGradientCenterPointI, static_cast<void*>(point->Operator_Convert().data()));
}

GdiPlus::Status GdiPlusPathGradientBrush::GetCenterPoint(GdiPlusPointF* point) {
  if (!point) return record(kInvalidParameter);
  return call(GdipGetPathGradientCenterPoint, static_cast<void*>(point->Operator_Convert().data()));
}

GdiPlus::Status GdiPlusPathGradientBrush::GetFocusScales(float& xScale, float& yScale) {
  return call(GdipGetPathGradientFocusScales, &xScale, &yScale);
}

bool GdiPlusPathGradientBrush::GetGammaCorrection() { return readInt32(GdipGetPathGradientGammaCorrection) != 0; }

GdiPlus::Status GdiPlusPathGradientBrush::GetGraphicsPath(std::shared_ptr<GdiPlusGraphicsPath>& path) {
  if (path) return call(GdipGetPathGradientPath, native(path->Handle()));
  if (!IsGdiPlusSupported()) return record(kUnsupported);
  auto fresh = std::make_shared<GdiPlusGraphicsPath>(GdiPlus::FillMode::Alternate);
  const GdiPlus::Status status = record(Flat(GdipGetPathGradientPath, native(mBrush), native(fresh->Handle())));
  if (status == kOk) path = std::move(fresh);
  return status;
}

std::int64_t GdiPlusPathGradientBrush::GetInterpolationColorCount() {
  return readInt32(GdipGetPathGradientPresetBlendCount);
}

GdiPlus::Status GdiPlusPathGradientBrush::GetInterpolationColors(ColorArray& colors, std::vector<float>& positions,
                                                                 std::int64_t count) {
  return getPresetBlend(GdipGetPathGradientPresetBlend, colors, positions, count);
}

std::int64_t GdiPlusPathGradientBrush::GetPointCount() { return readInt32(GdipGetPathGradientPointCount); }

GdiPlus::Status GdiPlusPathGradientBrush::GetRectangle(GdiPlusRect* rect) {
  if (!rect) return record(kInvalidParameter);
  return call(GdipGetPathGradientRectI, static_cast<void*>(rect->Operator_Convert().data()));
}

GdiPlus::Status GdiPlusPathGradientBrush::GetRectangle(GdiPlusRectF* rect) {
  if (!rect) return record(kInvalidParameter);
  return call(GdipGetPathGradientRect, static_cast<void*>(rect->Operator_Convert().data()));
}

std::int64_t GdiPlusPathGradientBrush::GetSurroundColorCount() {
  return readInt32(GdipGetPathGradientSurroundColorCount);
}

GdiPlus::Status GdiPlusPathGradientBrush::GetSurroundColors(ColorArray& colors, std::int64_t& count) {
  std::int64_t n = GetSurroundColorCount();
  if (mLastResult != kOk) return mLastResult;
  if (n < 1) return record(GdiPlus::Status::InsufficientBuffer);
  std::vector<std::uint32_t> block(static_cast<std::size_t>(n));
  auto used = static_cast<std::int32_t>(n);
  const GdiPlus::Status status =
      record(Flat(GdipGetPathGradientSurroundColorsWithCount, native(mBrush), block.data(), &used));
  if (status != kOk) return status;
  // GDI+ may report fewer colours than the buffer holds, never more.
  n = std::clamp<std::int64_t>(used, 0, n);
  colors.clear();
  for (std::int64_t i = 0; i < n; ++i) colors.push_back(std::make_shared<GdiPlusColor>(block[std::size_t(i)]));
  count = n;
  return status;
}

GdiPlus::Status GdiPlusPathGradientBrush::GetTransform(GdiPlusMatrix* matrix) {
  return matrixCall(GdipGetPathGradientTransform, matrix);
}

GdiPlus::WrapMode GdiPlusPathGradientBrush::GetWrapMode() {
  return static_cast<GdiPlus::WrapMode>(readInt32(GdipGetPathGradientWrapMode));
}

GdiPlus::Status GdiPlusPathGradientBrush::MultiplyTransform(const GdiPlusMatrix* matrix, GdiPlus::MatrixOrder order) {
  return matrixCall(GdipMultiplyPathGradientTransform, matrix, i32(order));
}
GdiPlus::Status GdiPlusPathGradientBrush::ResetTransform() { return call(GdipResetPathGradientTransform); }
GdiPlus::Status GdiPlusPathGradientBrush::RotateTransform(float angle, GdiPlus::MatrixOrder order) {
  return call(GdipRotatePathGradientTransform, angle, i32(order));
}
GdiPlus::Status GdiPlusPathGradientBrush::ScaleTransform(float sx, float sy, GdiPlus::MatrixOrder order) {
  return call(GdipScalePathGradientTransform, sx, sy, i32(order));
}

GdiPlus::Status GdiPlusPathGradientBrush::SetBlend(const std::vector<float>& factors,
                                                   const std::vector<float>& positions, std::int64_t count) {
  return setBlend(GdipSetPathGradientBlend, factors, positions, count);
}

GdiPlus::Status GdiPlusPathGradientBrush::SetBlendBellShape(float focus, float scale) {
  return call(GdipSetPathGradientSigmaBlend, focus, scale);
}
GdiPlus::Status GdiPlusPathGradientBrush::SetBlendTriangularShape(float focus, float scale) {
  return call(GdipSetPathGradientLinearBlend, focus, scale);
}

GdiPlus::Status GdiPlusPathGradientBrush::SetCenterColor(const GdiPlusColor* color) {
  if (!color) return record(kInvalidParameter);
  return call(GdipSetPathGradientCenterColor, color->GetValue());
}
GdiPlus::Status GdiPlusPathGradientBrush::SetCenterColor(std::int64_t color) {
  return call(GdipSetPathGradientCenterColor, low32(color));
}

GdiPlus::Status GdiPlusPathGradientBrush::SetCenterPoint(const GdiPlusPoint* point) {
  if (!point) return record(kInvalidParameter);
  return call(GdipSetPathGradientCenterPointI, static_cast<const void*>(point->Operator_Convert().data()));
}
GdiPlus::Status GdiPlusPathGradientBrush::SetCenterPoint(const GdiPlusPointF* point) {
  if (!point) return record(kInvalidParameter);
  return call(GdipSetPathGradientCenterPoint, static_cast<const void*>(point->Operator_Convert().data()));
}

GdiPlus::Status GdiPlusPathGradientBrush::SetFocusScales(float xScale, float yScale) {
  return call(GdipSetPathGradientFocusScales, xScale, yScale);
}
GdiPlus::Status GdiPlusPathGradientBrush::SetGammaCorrection(bool on) {
  return call(GdipSetPathGradientGammaCorrection, i32(on ? 1 : 0));
}
GdiPlus::Status GdiPlusPathGradientBrush::SetGraphicsPath(const GdiPlusGraphicsPath* path) {
  if (!path) return record(kInvalidParameter);
  return call(GdipSetPathGradientPath, native(path->Handle()));
}

GdiPlus::Status GdiPlusPathGradientBrush::SetInterpolationColors(const ColorArray& colors,
                                                                 const std::vector<float>& positions,
                                                                 std::int64_t count) {
  return setPresetBlend(GdipSetPathGradientPresetBlend, colors, positions, count);
}

template <typename F>
GdiPlus::Status GdiPlusPathGradientBrush::setSurround(std::int64_t n, F argbAt, std::int64_t* countBack) {
  const std::int64_t points = GetPointCount();
  if (mLastResult != kOk) return mLastResult;
  if (n < 0 || n > points || points < 1) return record(kInvalidParameter);
  std::vector<std::uint32_t> block(static_cast<std::size_t>(n));
  for (std::int64_t i = 0; i < n; ++i) block[std::size_t(i)] = argbAt(i);
  auto used = static_cast<std::int32_t>(n);
  const GdiPlus::Status status = record(Flat(GdipSetPathGradientSurroundColorsWithCount, native(mBrush),
                                             static_cast<const std::uint32_t*>(block.data()), &used));
  if (status == kOk && countBack) *countBack = used;
  return status;
}

GdiPlus::Status GdiPlusPathGradientBrush::SetSurroundColors(const ColorArray& colors, std::int64_t& count) {
  return setSurround(
      count, [&](std::int64_t i) { return objectAt(colors, i).GetValue(); }, &count);
}

GdiPlus::Status GdiPlusPathGradientBrush::SetSurroundColors(const std::vector<std::int64_t>& colors) {
  return setSurround(
      static_cast<std::int64_t>(colors.size()), [&](std::int64_t i) { return low32(colors[std::size_t(i)]); }, nullptr);
}

GdiPlus::Status GdiPlusPathGradientBrush::SetTransform(const GdiPlusMatrix* matrix) {
  return matrixCall(GdipSetPathGradientTransform, matrix);
}
GdiPlus::Status GdiPlusPathGradientBrush::SetWrapMode(GdiPlus::WrapMode wrapMode) {
  return call(GdipSetPathGradientWrapMode, i32(wrapMode));
}
GdiPlus::Status GdiPlusPathGradientBrush::TranslateTransform(float dx, float dy, GdiPlus::MatrixOrder order) {
  return call(GdipTranslatePathGradientTransform, dx, dy, i32(order));
}
