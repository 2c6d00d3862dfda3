#include "graphics/GdiPlusTextureBrush.h"

#include "graphics/GdiPlusImage.h"
#include "graphics/GdiPlusImageAttributes.h"
#include "graphics/GdiPlusMatrix.h"
#include "graphics/GdiPlusRect.h"
#include "graphics/GdiPlusRectF.h"
#include "platform/gdiplus/GdiPlusFlat.h"

using namespace GdiPlusFlat;

namespace {
std::int32_t i32(auto value) { return static_cast<std::int32_t>(value); }
std::int32_t low32(std::int64_t value) { return static_cast<std::int32_t>(static_cast<std::uint32_t>(value)); }
GdiPlusLibrary::Object* attributesOf(const GdiPlusImageAttributes* attributes) {
  return reinterpret_cast<GdiPlusLibrary::Object*>(attributes ? attributes->Handle() : 0);
}
}  // namespace

GdiPlusTextureBrush::GdiPlusTextureBrush(const GdiPlusImage* image, const GdiPlusRect* rect,
                                         const GdiPlusImageAttributes* attributes) {
  if (!image || !rect) {
    record(kInvalidParameter);
    return;
  }
  create(GdipCreateTextureIAI, native(image->Handle()), attributesOf(attributes), low32(rect->X()), low32(rect->Y()),
         low32(rect->Width()), low32(rect->Height()));
}

GdiPlusTextureBrush::GdiPlusTextureBrush(const GdiPlusImage* image, const GdiPlusRectF* rect,
                                         const GdiPlusImageAttributes* attributes) {
  if (!image || !rect) {
    record(kInvalidParameter);
    return;
  }
  create(GdipCreateTextureIA, native(image->Handle()), attributesOf(attributes), rect->X(), rect->Y(), rect->Width(),
         rect->Height());
}

GdiPlusTextureBrush::GdiPlusTextureBrush(const GdiPlusImage* image, GdiPlus::WrapMode wrapMode) {
  if (!image) {
    record(kInvalidParameter);
    return;
  }
  create(GdipCreateTexture, native(image->Handle()), i32(wrapMode));
}

GdiPlusTextureBrush::GdiPlusTextureBrush(const GdiPlusImage* image, GdiPlus::WrapMode wrapMode,
                                         const GdiPlusRect* rect) {
  if (!image || !rect) {
    record(kInvalidParameter);
    return;
  }
  create(GdipCreateTexture2I, native(image->Handle()), i32(wrapMode), low32(rect->X()), low32(rect->Y()),
         low32(rect->Width()), low32(rect->Height()));
}

GdiPlusTextureBrush::GdiPlusTextureBrush(const GdiPlusImage* image, GdiPlus::WrapMode wrapMode,
                                         const GdiPlusRectF* rect) {
  if (!image || !rect) {
    record(kInvalidParameter);
    return;
  }
  create(GdipCreateTexture2, native(image->Handle()), i32(wrapMode), rect->X(), rect->Y(), rect->Width(),
         rect->Height());
}

GdiPlusTextureBrush::GdiPlusTextureBrush(const GdiPlusImage* image, GdiPlus::WrapMode wrapMode, std::int64_t x,
                                         std::int64_t y, std::int64_t width, std::int64_t height) {
  if (!image) {
    record(kInvalidParameter);
    return;
  }
  create(GdipCreateTexture2I, native(image->Handle()), i32(wrapMode), low32(x), low32(y), low32(width), low32(height));
}

GdiPlusTextureBrush::GdiPlusTextureBrush(const GdiPlusImage* image, GdiPlus::WrapMode wrapMode, float x, float y,
                                         float width, float height) {
  if (!image) {
    record(kInvalidParameter);
    return;
  }
  create(GdipCreateTexture2, native(image->Handle()), i32(wrapMode), x, y, width, height);
}

std::shared_ptr<GdiPlusImage> GdiPlusTextureBrush::GetImage() {
  if (!IsGdiPlusSupported()) {
    record(kUnsupported);
    return nullptr;
  }
  Native image = nullptr;
  if (record(Flat(GdipGetTextureImage, native(mBrush), &image)) != kOk) return nullptr;
  return std::make_shared<GdiPlusImage>(handleOf(image), mLastResult);
}

GdiPlus::Status GdiPlusTextureBrush::GetTransform(GdiPlusMatrix* matrix) {
  return matrixCall(GdipGetTextureTransform, matrix);
}

GdiPlus::WrapMode GdiPlusTextureBrush::GetWrapMode() {
  return static_cast<GdiPlus::WrapMode>(readInt32(GdipGetTextureWrapMode));
}

GdiPlus::Status GdiPlusTextureBrush::MultiplyTransform(const GdiPlusMatrix* matrix, GdiPlus::MatrixOrder order) {
  return matrixCall(GdipMultiplyTextureTransform, matrix, i32(order));
}
GdiPlus::Status GdiPlusTextureBrush::ResetTransform() { return call(GdipResetTextureTransform); }
GdiPlus::Status GdiPlusTextureBrush::RotateTransform(float angle, GdiPlus::MatrixOrder order) {
  return call(GdipRotateTextureTransform, angle, i32(order));
}
GdiPlus::Status GdiPlusTextureBrush::ScaleTransform(float sx, float sy, GdiPlus::MatrixOrder order) {
  return call(GdipScaleTextureTransform, sx, sy, i32(order));
}
GdiPlus::Status GdiPlusTextureBrush::SetTransform(const GdiPlusMatrix* matrix) {
  return matrixCall(GdipSetTextureTransform, matrix);
}
GdiPlus::Status GdiPlusTextureBrush::SetWrapMode(GdiPlus::WrapMode wrapMode) {
  return call(GdipSetTextureWrapMode, i32(wrapMode));
}
GdiPlus::Status GdiPlusTextureBrush::TranslateTransform(float dx, float dy, GdiPlus::MatrixOrder order) {
  return call(GdipTranslateTextureTransform, dx, dy, i32(order));
}
