#include "graphics/GdiPlusGraphics.h"

#include "graphics/GdiPlusBrush.h"
#include "graphics/GdiPlusColor.h"
#include "graphics/GdiPlusGraphicsPath.h"
#include "graphics/GdiPlusImage.h"
#include "graphics/GdiPlusMatrix.h"
#include "graphics/GdiPlusPen.h"
#include "platform/gdiplus/GdiPlusFlat.h"

using namespace GdiPlusFlat;

namespace {
std::int32_t low32(std::int64_t value) { return static_cast<std::int32_t>(static_cast<std::uint32_t>(value)); }
}  // namespace

GdiPlusGraphics::GdiPlusGraphics(GdiPlusImage* image) {
  if (!image) {
    record(kInvalidParameter);
    return;
  }
  if (!IsGdiPlusSupported()) {
    record(kUnsupported);
    return;
  }
  Native graphics = nullptr;
  record(Flat(GdipGetImageGraphicsContext, native(image->Handle()), &graphics));
  mHandle = handleOf(graphics);
}

GdiPlusGraphics::~GdiPlusGraphics() { deleteNative(GdipDeleteGraphics, mHandle); }

GdiPlus::Status GdiPlusGraphics::GetLastStatus() noexcept {
  const GdiPlus::Status status = mLastResult;
  mLastResult = kOk;
  return status;
}

GdiPlus::Status GdiPlusGraphics::Clear(const GdiPlusColor* color) {
  if (!color) return record(kInvalidParameter);
  if (!IsGdiPlusSupported()) return record(kUnsupported);
  return record(Flat(GdipGraphicsClear, native(mHandle), color->GetValue()));
}

GdiPlus::Status GdiPlusGraphics::DrawLiine(const GdiPlusPen* pen, float x1, float y1, float x2, float y2) {
  if (!pen) return record(kInvalidParameter);
  if (!IsGdiPlusSupported()) return record(kUnsupported);
  return record(Flat(GdipDrawLine, native(mHandle), native(pen->Handle()), x1, y1, x2, y2));
}

GdiPlus::Status GdiPlusGraphics::DrawLiineI(const GdiPlusPen* pen, std::int64_t x1, std::int64_t y1, std::int64_t x2,
                                            std::int64_t y2) {
  if (!pen) return record(kInvalidParameter);
  if (!IsGdiPlusSupported()) return record(kUnsupported);
  return record(
      Flat(GdipDrawLineI, native(mHandle), native(pen->Handle()), low32(x1), low32(y1), low32(x2), low32(y2)));
}

GdiPlus::Status GdiPlusGraphics::FillPath(const GdiPlusBrush* brush, const GdiPlusGraphicsPath* path) {
  if (!brush || !path) return record(kInvalidParameter);
  if (!IsGdiPlusSupported()) return record(kUnsupported);
  return record(Flat(GdipFillPath, native(mHandle), native(brush->Handle()), native(path->Handle())));
}

GdiPlus::Status GdiPlusGraphics::FillReectangleI(const GdiPlusBrush* brush, std::int64_t x, std::int64_t y,
                                                 std::int64_t width, std::int64_t height) {
  if (!brush) return record(kInvalidParameter);
  if (!IsGdiPlusSupported()) return record(kUnsupported);
  return record(Flat(GdipFillRectangleI, native(mHandle), native(brush->Handle()), low32(x), low32(y), low32(width),
                     low32(height)));
}

GdiPlus::Status GdiPlusGraphics::ResetTransform() {
  if (!IsGdiPlusSupported()) return record(kUnsupported);
  return record(Flat(GdipResetWorldTransform, native(mHandle)));
}

GdiPlus::Status GdiPlusGraphics::SetInterpolationMode(GdiPlus::InterpolationMode mode) {
  if (!IsGdiPlusSupported()) return record(kUnsupported);
  return record(Flat(GdipSetInterpolationMode, native(mHandle), static_cast<std::int32_t>(mode)));
}

GdiPlus::Status GdiPlusGraphics::SetPixelOffsetMode(GdiPlus::PixelOffsetMode mode) {
  if (!IsGdiPlusSupported()) return record(kUnsupported);
  return record(Flat(GdipSetPixelOffsetMode, native(mHandle), static_cast<std::int32_t>(mode)));
}

GdiPlus::Status GdiPlusGraphics::SetSmoothingMode(GdiPlus::SmoothingMode mode) {
  if (!IsGdiPlusSupported()) return record(kUnsupported);
  return record(Flat(GdipSetSmoothingMode, native(mHandle), static_cast<std::int32_t>(mode)));
}

GdiPlus::Status GdiPlusGraphics::SetTransform(const GdiPlusMatrix* matrix) {
  if (!matrix) return record(kInvalidParameter);
  if (!IsGdiPlusSupported()) return record(kUnsupported);
  return record(Flat(GdipSetWorldTransform, native(mHandle), native(matrix->Handle())));
}

GdiPlus::Status GdiPlusGraphics::TranslateTransform(float dx, float dy, GdiPlus::MatrixOrder order) {
  if (!IsGdiPlusSupported()) return record(kUnsupported);
  return record(Flat(GdipTranslateWorldTransform, native(mHandle), dx, dy, static_cast<std::int32_t>(order)));
}
