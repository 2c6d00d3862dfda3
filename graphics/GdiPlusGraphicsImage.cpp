// GdiPlusGraphics: pictures drawn at points, into rectangles, through image
// attributes and with an abort callback.
#include "graphics/GdiPlusBitmap.h"
#include "graphics/GdiPlusEffect.h"
#include "graphics/GdiPlusGraphics.h"
#include "graphics/GdiPlusImage.h"
#include "graphics/GdiPlusImageAttributes.h"
#include "graphics/GdiPlusMatrix.h"
#include "graphics/GdiPlusPoint.h"
#include "graphics/GdiPlusPointF.h"
#include "graphics/GdiPlusRect.h"
#include "graphics/GdiPlusRectF.h"
#include "graphics/ImageAborter.h"
#include "platform/gdiplus/GdiPlusFlat.h"

using namespace GdiPlusFlat;

namespace {

std::int32_t unit32(GdiPlus::Unit unit) noexcept { return static_cast<std::int32_t>(unit); }

// GDI+ takes a parallelogram of 3 corners, or 4 for some callers.
bool isCornerCount(std::int64_t count) noexcept { return count == 3 || count == 4; }

}  // namespace

GdiPlus::Status GdiPlusGraphics::abortableDraw(const std::shared_ptr<ImageAborter>& callback,
                                               const QVariant& callbackData,
                                               const std::function<GdiPlus::Status(bool)>& flatCall) {
  if (!callback) return record(flatCall(false));
  mStupidCallbackDataHack = callbackData;
  mCurrentImageAbortCallback = callback;
  const GdiPlus::Status status = record(callingBack([&] { return flatCall(true); }));
  mCurrentImageAbortCallback = nullptr;
  mStupidCallbackDataHack = QVariant();
  return status;
}

GdiPlus::Status GdiPlusGraphics::DrawCachedBitmap(const GdiPlusCachedBitmap* cachedBitmap, std::int64_t x,
                                                  std::int64_t y) {
  if (!cachedBitmap) return record(kInvalidParameter);
  return call(GdipDrawCachedBitmap, native(cachedBitmap->Handle()), low32(x), low32(y));
}

template <typename T>
GdiPlus::Status GdiPlusGraphics::drawOnCorners(
    const Export<FlatStatus(Native, Native, const void*, std::int32_t)>& function, const GdiPlusImage* image,
    const Array<T>* points, std::int64_t count) {
  if (!isCornerCount(count)) return record(kInvalidParameter);
  if (!IsGdiPlusSupported()) return record(kUnsupported);
  const std::vector<unsigned char> block = marshal(points, count);
  return record(
      Flat(function, native(mHandle), handleOrNull(image), static_cast<const void*>(block.data()), low32(count)));
}

template <typename T, typename F, typename... S>
GdiPlus::Status GdiPlusGraphics::drawAreaOnCorners(const Export<F>& function, const GdiPlusImage* image,
                                                   const Array<T>* points, std::int64_t count,
                                                   const GdiPlusImageAttributes* attributes,
                                                   const std::shared_ptr<ImageAborter>& callback,
                                                   const QVariant& callbackData, S... area) {
  if (count < 0) return record(kInvalidParameter);
  if (!IsGdiPlusSupported()) return record(kUnsupported);
  const std::vector<unsigned char> block = marshal(points, count);
  return abortableDraw(callback, callbackData, [&](bool withCallback) {
    return Flat(function, native(mHandle), handleOrNull(image), static_cast<const void*>(block.data()), low32(count),
                area..., handleOrNull(attributes), withCallback ? &PrivateImageAbort : nullptr, nullptr);
  });
}

GdiPlus::Status GdiPlusGraphics::DrawImage(const GdiPlusImage* image, const PointsF* points, std::int64_t count) {
  return drawOnCorners(GdipDrawImagePoints, image, points, count);
}

GdiPlus::Status GdiPlusGraphics::DrawImage(const GdiPlusImage* image, const PointsF* points, std::int64_t count,
                                           float srcX, float srcY, float srcWidth, float srcHeight, GdiPlus::Unit unit,
                                           const GdiPlusImageAttributes* attributes,
                                           const std::shared_ptr<ImageAborter>& callback,
                                           const QVariant& callbackData) {
  return drawAreaOnCorners(GdipDrawImagePointsRect, image, points, count, attributes, callback, callbackData, srcX,
                           srcY, srcWidth, srcHeight, unit32(unit));
}

GdiPlus::Status GdiPlusGraphics::DrawImage(const GdiPlusImage* image, const GdiPlusPointF* point) {
  if (!point) return record(kInvalidParameter);
  return DrawImage(image, point->X(), point->Y());
}

GdiPlus::Status GdiPlusGraphics::DrawImage(const GdiPlusImage* image, const GdiPlusRectF* rect) {
  if (!rect) return record(kInvalidParameter);
  return DrawImage(image, rect->X(), rect->Y(), rect->Width(), rect->Height());
}

GdiPlus::Status GdiPlusGraphics::DrawImage(const GdiPlusImage* image, const GdiPlusRectF* destination, float srcX,
                                           float srcY, float srcWidth, float srcHeight, GdiPlus::Unit unit,
                                           const GdiPlusImageAttributes* attributes,
                                           const std::shared_ptr<ImageAborter>& callback,
                                           const QVariant& callbackData) {
  if (!destination) return record(kInvalidParameter);
  if (!IsGdiPlusSupported()) return record(kUnsupported);
  return abortableDraw(callback, callbackData, [&](bool withCallback) {
    return Flat(GdipDrawImageRectRect, native(mHandle), handleOrNull(image), destination->X(), destination->Y(),
                destination->Width(), destination->Height(), srcX, srcY, srcWidth, srcHeight, unit32(unit),
                handleOrNull(attributes), withCallback ? &PrivateImageAbort : nullptr, nullptr);
  });
}

GdiPlus::Status GdiPlusGraphics::DrawImage(const GdiPlusImage* image, float x, float y) {
  return call(GdipDrawImage, handleOrNull(image), x, y);
}

GdiPlus::Status GdiPlusGraphics::DrawImage(const GdiPlusImage* image, float x, float y, float width, float height) {
  return call(GdipDrawImageRect, handleOrNull(image), x, y, width, height);
}

GdiPlus::Status GdiPlusGraphics::DrawImage(const GdiPlusImage* image, float x, float y, float srcX, float srcY,
                                           float srcWidth, float srcHeight, GdiPlus::Unit unit) {
  return call(GdipDrawImagePointRect, handleOrNull(image), x, y, srcX, srcY, srcWidth, srcHeight, unit32(unit));
}

GdiPlus::Status GdiPlusGraphics::DrawImageFX(const GdiPlusImage* image, const GdiPlusRectF* source,
                                             const GdiPlusEffect* effect, GdiPlus::Unit unit,
                                             const GdiPlusImageAttributes* attributes, const GdiPlusMatrix* transform) {
  if (!source) return record(kInvalidParameter);
  // GDI+ takes the transform before the effect, the reverse of this order.
  return call(GdipDrawImageFX, handleOrNull(image), static_cast<const void*>(source->Operator_Convert().data()),
              handleOrNull(transform), native(effect ? effect->mHandle : 0), handleOrNull(attributes), unit32(unit));
}

GdiPlus::Status GdiPlusGraphics::DrawImageI(const GdiPlusImage* image, const Points* points, std::int64_t count) {
  return drawOnCorners(GdipDrawImagePointsI, image, points, count);
}

GdiPlus::Status GdiPlusGraphics::DrawImageI(const GdiPlusImage* image, const Points* points, std::int64_t count,
                                            std::int64_t srcX, std::int64_t srcY, std::int64_t srcWidth,
                                            std::int64_t srcHeight, GdiPlus::Unit unit,
                                            const GdiPlusImageAttributes* attributes,
                                            const std::shared_ptr<ImageAborter>& callback,
                                            const QVariant& callbackData) {
  return drawAreaOnCorners(GdipDrawImagePointsRectI, image, points, count, attributes, callback, callbackData,
                           low32(srcX), low32(srcY), low32(srcWidth), low32(srcHeight), unit32(unit));
}

GdiPlus::Status GdiPlusGraphics::DrawImageI(const GdiPlusImage* image, const GdiPlusPoint* point) {
  if (!point) return record(kInvalidParameter);
  return DrawImageI(image, point->X(), point->Y());
}

GdiPlus::Status GdiPlusGraphics::DrawImageI(const GdiPlusImage* image, const GdiPlusRect* rect) {
  if (!rect) return record(kInvalidParameter);
  return DrawImage(image, real(rect->X()), real(rect->Y()), real(rect->Width()), real(rect->Height()));
}

GdiPlus::Status GdiPlusGraphics::DrawImageI(const GdiPlusImage* image, std::int64_t x, std::int64_t y) {
  return call(GdipDrawImageI, handleOrNull(image), low32(x), low32(y));
}

GdiPlus::Status GdiPlusGraphics::DrawImageI(const GdiPlusImage* image, std::int64_t x, std::int64_t y,
                                            std::int64_t width, std::int64_t height) {
  return call(GdipDrawImageRectI, handleOrNull(image), low32(x), low32(y), low32(width), low32(height));
}

GdiPlus::Status GdiPlusGraphics::DrawImageI(const GdiPlusImage* image, std::int64_t x, std::int64_t y,
                                            std::int64_t width, std::int64_t height, std::int64_t srcX,
                                            std::int64_t srcY, std::int64_t srcWidth, std::int64_t srcHeight,
                                            GdiPlus::Unit unit, const GdiPlusImageAttributes* attributes) {
  return call(GdipDrawImageRectRectI, handleOrNull(image), low32(x), low32(y), low32(width), low32(height), low32(srcX),
              low32(srcY), low32(srcWidth), low32(srcHeight), unit32(unit), handleOrNull(attributes),
              static_cast<DrawImageAbort>(nullptr), static_cast<void*>(nullptr));
}

GdiPlus::Status GdiPlusGraphics::DrawImageI(const GdiPlusImage* image, std::int64_t x, std::int64_t y,
                                            std::int64_t srcX, std::int64_t srcY, std::int64_t srcWidth,
                                            std::int64_t srcHeight, GdiPlus::Unit unit) {
  return call(GdipDrawImagePointRectI, handleOrNull(image), low32(x), low32(y), low32(srcX), low32(srcY),
              low32(srcWidth), low32(srcHeight), unit32(unit));
}
