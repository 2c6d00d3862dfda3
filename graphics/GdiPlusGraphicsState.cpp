// GdiPlusGraphics: rendering state, world transform, saved states, point
// mapping and the device context.
#include "graphics/GdiPlusColor.h"
#include "graphics/GdiPlusGraphics.h"
#include "graphics/GdiPlusMatrix.h"
#include "graphics/GdiPlusPoint.h"
#include "graphics/GdiPlusPointF.h"
#include "platform/gdiplus/GdiPlusFlat.h"

using namespace GdiPlusFlat;

namespace {

std::int32_t order32(GdiPlus::MatrixOrder order) noexcept { return static_cast<std::int32_t>(order); }

// The getters of the three modes start from the enumerations' invalid value.
constexpr std::int32_t kInvalidMode = -1;

}  // namespace

void GdiPlusGraphics::Flush(GdiPlus::FlushIntention intention) {
  if (!IsGdiPlusSupported()) return;
  (void)Flat(GdipFlush, native(mHandle), static_cast<std::int32_t>(intention));
}

GdiPlus::CompositingMode GdiPlusGraphics::GetCompositingMode() {
  return static_cast<GdiPlus::CompositingMode>(read<std::int32_t>(GdipGetCompositingMode, 0));
}

GdiPlus::CompositingQuality GdiPlusGraphics::GetCompositingQuality() {
  return static_cast<GdiPlus::CompositingQuality>(read<std::int32_t>(GdipGetCompositingQuality, 0));
}

float GdiPlusGraphics::GetDpiX() { return read<float>(GdipGetDpiX, 0.0f); }

float GdiPlusGraphics::GetDpiY() { return read<float>(GdipGetDpiY, 0.0f); }

std::uintptr_t GdiPlusGraphics::GetHDC() { return read<std::uintptr_t>(GdipGetDC, 0); }

GdiPlus::InterpolationMode GdiPlusGraphics::GetInterpolationMode() {
  return static_cast<GdiPlus::InterpolationMode>(read<std::int32_t>(GdipGetInterpolationMode, kInvalidMode));
}

GdiPlus::Status GdiPlusGraphics::GetNearestColor(GdiPlusColor* color) {
  if (!color) return record(kInvalidParameter);
  if (!IsGdiPlusSupported()) return record(kUnsupported);
  std::uint32_t argb = color->GetValue();
  record(Flat(GdipGetNearestColor, native(mHandle), &argb));
  // Written back whatever the status: the colour's own value when GDI+ left it.
  color->SetValue(argb);
  return mLastResult;
}

float GdiPlusGraphics::GetPageScale() { return read<float>(GdipGetPageScale, 0.0f); }

GdiPlus::Unit GdiPlusGraphics::GetPageUnit() {
  return static_cast<GdiPlus::Unit>(read<std::int32_t>(GdipGetPageUnit, 0));
}

GdiPlus::PixelOffsetMode GdiPlusGraphics::GetPixelOffsetMode() {
  return static_cast<GdiPlus::PixelOffsetMode>(read<std::int32_t>(GdipGetPixelOffsetMode, kInvalidMode));
}

GdiPlus::Status GdiPlusGraphics::GetRenderingOrigin(std::int64_t& x, std::int64_t& y) {
  if (!IsGdiPlusSupported()) return record(kUnsupported);
  std::int32_t originX = 0;
  std::int32_t originY = 0;
  if (record(Flat(GdipGetRenderingOrigin, native(mHandle), &originX, &originY)) == kOk) {
    x = originX;
    y = originY;
  }
  return mLastResult;
}

GdiPlus::SmoothingMode GdiPlusGraphics::GetSmoothingMode() {
  return static_cast<GdiPlus::SmoothingMode>(read<std::int32_t>(GdipGetSmoothingMode, kInvalidMode));
}

std::uint32_t GdiPlusGraphics::GetTextContrast() { return read<std::uint32_t>(GdipGetTextContrast, 0); }

GdiPlus::TextRenderingHint GdiPlusGraphics::GetTextRenderingHint() {
  return static_cast<GdiPlus::TextRenderingHint>(read<std::int32_t>(GdipGetTextRenderingHint, 0));
}

GdiPlus::Status GdiPlusGraphics::GetTransform(GdiPlusMatrix* matrix) {
  if (!matrix) return record(kInvalidParameter);
  return call(GdipGetWorldTransform, native(matrix->Handle()));
}

GdiPlus::Status GdiPlusGraphics::MultiplyTransform(const GdiPlusMatrix* matrix, GdiPlus::MatrixOrder order) {
  if (!matrix) return record(kInvalidParameter);
  return call(GdipMultiplyWorldTransform, native(matrix->Handle()), order32(order));
}

void GdiPlusGraphics::ReleaseHDC(std::uintptr_t hdc) { (void)call(GdipReleaseDC, hdc); }

GdiPlus::Status GdiPlusGraphics::ResetTransform() { return call(GdipResetWorldTransform); }

GdiPlus::Status GdiPlusGraphics::Restore(std::uint32_t state) { return call(GdipRestoreGraphics, state); }

GdiPlus::Status GdiPlusGraphics::RotateTransform(float angle, GdiPlus::MatrixOrder order) {
  return call(GdipRotateWorldTransform, angle, order32(order));
}

std::uint32_t GdiPlusGraphics::Save() { return read<std::uint32_t>(GdipSaveGraphics, 0); }

GdiPlus::Status GdiPlusGraphics::ScaleTransform(float sx, float sy, GdiPlus::MatrixOrder order) {
  return call(GdipScaleWorldTransform, sx, sy, order32(order));
}

GdiPlus::Status GdiPlusGraphics::SetCompositingMode(GdiPlus::CompositingMode mode) {
  return call(GdipSetCompositingMode, static_cast<std::int32_t>(mode));
}

GdiPlus::Status GdiPlusGraphics::SetCompositingQuality(GdiPlus::CompositingQuality quality) {
  return call(GdipSetCompositingQuality, static_cast<std::int32_t>(quality));
}

GdiPlus::Status GdiPlusGraphics::SetInterpolationMode(GdiPlus::InterpolationMode mode) {
  return call(GdipSetInterpolationMode, static_cast<std::int32_t>(mode));
}

GdiPlus::Status GdiPlusGraphics::SetPageScale(float scale) { return call(GdipSetPageScale, scale); }

GdiPlus::Status GdiPlusGraphics::SetPageUnit(GdiPlus::Unit unit) {
  return call(GdipSetPageUnit, static_cast<std::int32_t>(unit));
}

GdiPlus::Status GdiPlusGraphics::SetPixelOffsetMode(GdiPlus::PixelOffsetMode mode) {
  return call(GdipSetPixelOffsetMode, static_cast<std::int32_t>(mode));
}

GdiPlus::Status GdiPlusGraphics::SetRenderingOrigin(std::int64_t x, std::int64_t y) {
  return call(GdipSetRenderingOrigin, low32(x), low32(y));
}

GdiPlus::Status GdiPlusGraphics::SetSmoothingMode(GdiPlus::SmoothingMode mode) {
  return call(GdipSetSmoothingMode, static_cast<std::int32_t>(mode));
}

GdiPlus::Status GdiPlusGraphics::SetTextContrast(std::uint32_t contrast) { return call(GdipSetTextContrast, contrast); }

GdiPlus::Status GdiPlusGraphics::SetTextRenderingHint(GdiPlus::TextRenderingHint hint) {
  return call(GdipSetTextRenderingHint, static_cast<std::int32_t>(hint));
}

GdiPlus::Status GdiPlusGraphics::SetTransform(const GdiPlusMatrix* matrix) {
  if (!matrix) return record(kInvalidParameter);
  return call(GdipSetWorldTransform, native(matrix->Handle()));
}

template <typename T>
GdiPlus::Status GdiPlusGraphics::transform(const PointMapper& function, GdiPlus::CoordinateSpace destination,
                                           GdiPlus::CoordinateSpace source, Array<T>* points, std::int64_t count) {
  if (count < 0) return record(kInvalidParameter);
  if (!IsGdiPlusSupported()) return record(kUnsupported);
  std::vector<unsigned char> block = marshal(points, count);
  if (record(Flat(function, native(mHandle), static_cast<std::int32_t>(destination), static_cast<std::int32_t>(source),
                  static_cast<void*>(block.data()), low32(count))) != kOk) {
    return mLastResult;
  }
  if (points) unmarshal(block, *points, count);
  return kOk;
}

GdiPlus::Status GdiPlusGraphics::TransformPoints(GdiPlus::CoordinateSpace destination, GdiPlus::CoordinateSpace source,
                                                 PointsF* points, std::int64_t count) {
  return transform(GdipTransformPoints, destination, source, points, count);
}

GdiPlus::Status GdiPlusGraphics::TransformPointsI(GdiPlus::CoordinateSpace destination, GdiPlus::CoordinateSpace source,
                                                  Points* points, std::int64_t count) {
  return transform(GdipTransformPointsI, destination, source, points, count);
}

GdiPlus::Status GdiPlusGraphics::TranslateTransform(float dx, float dy, GdiPlus::MatrixOrder order) {
  return call(GdipTranslateWorldTransform, dx, dy, order32(order));
}
