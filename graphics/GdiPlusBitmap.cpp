#include "graphics/GdiPlusBitmap.h"

#include "graphics/GdiPlusColor.h"
#include "graphics/GdiPlusEffect.h"
#include "graphics/GdiPlusGraphics.h"
#include "graphics/GdiPlusRect.h"
#include "platform/gdiplus/GdiPlusFlat.h"

using namespace GdiPlusFlat;

namespace {
std::int32_t i32(std::int64_t value) { return static_cast<std::int32_t>(value); }
void* address(std::uintptr_t handle) { return reinterpret_cast<void*>(handle); }
}  // namespace

GdiPlusBitmap::GdiPlusBitmap(std::int64_t width, std::int64_t height, std::int64_t stride, GdiPlus::PixelFormat format,
                             void* scan0) {
  if (!IsGdiPlusSupported()) {
    record(kUnsupported);
    return;
  }
  Native bitmap = nullptr;
  record(Flat(GdipCreateBitmapFromScan0, i32(width), i32(height), i32(stride), static_cast<std::int32_t>(format), scan0,
              &bitmap));
  mHandle = handleOf(bitmap);
}

GdiPlusBitmap::GdiPlusBitmap(std::int64_t width, std::int64_t height, GdiPlus::PixelFormat format)
    : GdiPlusBitmap(width, height, 0, format, nullptr) {}

GdiPlusBitmap::GdiPlusBitmap(std::int64_t width, std::int64_t height, const GdiPlusGraphics* graphics) {
  if (!graphics) {
    record(kInvalidParameter);
    return;
  }
  if (!IsGdiPlusSupported()) {
    record(kUnsupported);
    return;
  }
  Native bitmap = nullptr;
  record(Flat(GdipCreateBitmapFromGraphics, i32(width), i32(height), native(graphics->Handle()), &bitmap));
  mHandle = handleOf(bitmap);
}

GdiPlusBitmap::GdiPlusBitmap(const QString& file, bool useEmbeddedColorManagement) {
  load(useEmbeddedColorManagement ? GdipCreateBitmapFromFileICM : GdipCreateBitmapFromFile, file);
}

namespace {
// Runs one creator on a new bitmap, storing its status and handle.
template <typename Create>
std::shared_ptr<GdiPlusBitmap> made(Create create) {
  if (!GdiPlusBase::IsGdiPlusSupported()) {
    return std::make_shared<GdiPlusBitmap>(0, GdiPlus::Status::UnsupportedGdiplusVersion);
  }
  GdiPlusLibrary::Object* bitmap = nullptr;
  const auto status = static_cast<GdiPlus::Status>(create(&bitmap));
  return std::make_shared<GdiPlusBitmap>(reinterpret_cast<std::uintptr_t>(bitmap), status);
}
}  // namespace

std::shared_ptr<GdiPlusBitmap> GdiPlusBitmap::FromHBITMAP(std::uintptr_t hbitmap, std::uintptr_t hpalette) {
  return made([&](Native* bitmap) {
    return GdiPlusLibrary::Bind(GdipCreateBitmapFromHBITMAP)(address(hbitmap), address(hpalette), bitmap);
  });
}

std::shared_ptr<GdiPlusBitmap> GdiPlusBitmap::FromHICON(std::uintptr_t hicon) {
  return made([&](Native* bitmap) { return GdiPlusLibrary::Bind(GdipCreateBitmapFromHICON)(address(hicon), bitmap); });
}

std::shared_ptr<GdiPlusBitmap> GdiPlusBitmap::FromResource(std::uintptr_t module, const QString& name) {
  const std::u16string resource = wide(name);
  return made([&](Native* bitmap) {
    return GdiPlusLibrary::Bind(GdipCreateBitmapFromResource)(address(module), resource.c_str(), bitmap);
  });
}

std::shared_ptr<GdiPlusBitmap> GdiPlusBitmap::FromFile(const QString& file, bool useEmbeddedColorManagement) {
  return std::make_shared<GdiPlusBitmap>(file, useEmbeddedColorManagement);
}

GdiPlus::Status GdiPlusBitmap::ApplyEffect(const GdiPlusEffect* effect, const GdiPlusRect* rect) {
  if (!rect) return record(kInvalidParameter);
  if (!IsGdiPlusSupported()) return record(kUnsupported);
  bind(GdipBitmapApplyEffect);
  if (!effect) throwNil("effect");
  return record(Flat(GdipBitmapApplyEffect, native(mHandle), native(effect->mHandle),
                     static_cast<const void*>(rect->Operator_Convert().data()), Win32::BOOL{0}, nullptr, nullptr));
}

GdiPlus::Status GdiPlusBitmap::ApplyEffect(const GdiPlusRect* rect, GdiPlus::ImageLockMode, GdiPlus::PixelFormat,
                                           GdiPlus::BitmapData*) {
  if (!rect) return record(kInvalidParameter);
  if (!IsGdiPlusSupported()) return record(kUnsupported);
  Native input = native(mHandle);
  Native output = nullptr;
  return record(Flat(GdipBitmapCreateApplyEffect, &input, 1, nullptr,
                     static_cast<const void*>(rect->Operator_Convert().data()), nullptr, &output, Win32::BOOL{0},
                     nullptr, nullptr));
}

std::shared_ptr<GdiPlusBitmap> GdiPlusBitmap::Clone(std::int64_t x, std::int64_t y, std::int64_t width,
                                                    std::int64_t height, GdiPlus::PixelFormat format) {
  Native copy = nullptr;
  record(Flat(GdipCloneBitmapAreaI, i32(x), i32(y), i32(width), i32(height), static_cast<std::int32_t>(format),
              native(mHandle), &copy));
  if (mLastResult != kOk) return nullptr;
  return std::make_shared<GdiPlusBitmap>(handleOf(copy), mLastResult);
}

std::shared_ptr<GdiPlusBitmap> GdiPlusBitmap::Clone(const GdiPlusRect*, GdiPlus::PixelFormat) { return nullptr; }
std::shared_ptr<GdiPlusBitmap> GdiPlusBitmap::Clone(const GdiPlusRectF*, GdiPlus::PixelFormat) { return nullptr; }
std::shared_ptr<GdiPlusBitmap> GdiPlusBitmap::CloneS(float, float, float, float, GdiPlus::PixelFormat) {
  return nullptr;
}

// Reporting success for a conversion that never happens would hide the
// failure from the caller.
GdiPlus::Status GdiPlusBitmap::ConvertFormat(GdiPlus::PixelFormat, GdiPlus::DitherType, GdiPlus::PaletteType,
                                             GdiPlus::ColorPalette&, float) {
  return GdiPlus::Status::NotImplemented;
}
GdiPlus::Status GdiPlusBitmap::InitializePalette(GdiPlus::DitherType, GdiPlus::PaletteType, GdiPlus::ColorPalette&) {
  return GdiPlus::Status::NotImplemented;
}

GdiPlus::Status GdiPlusBitmap::GetHBITMAP(const GdiPlusColor* background, std::uintptr_t& hbitmap) {
  if (!background) return record(kInvalidParameter);
  if (!IsGdiPlusSupported()) return record(kUnsupported);
  void* made = address(hbitmap);
  record(Flat(GdipCreateHBITMAPFromBitmap, native(mHandle), &made, background->GetValue()));
  hbitmap = reinterpret_cast<std::uintptr_t>(made);
  return mLastResult;
}

GdiPlus::Status GdiPlusBitmap::GetHICON(std::uintptr_t& hicon) {
  if (!IsGdiPlusSupported()) return record(kUnsupported);
  void* made = address(hicon);
  record(Flat(GdipCreateHICONFromBitmap, native(mHandle), &made));
  hicon = reinterpret_cast<std::uintptr_t>(made);
  return mLastResult;
}

GdiPlus::Status GdiPlusBitmap::GetPixel(std::int64_t x, std::int64_t y, GdiPlusColor* color) {
  if (!color) return record(kInvalidParameter);
  if (!IsGdiPlusSupported()) return record(kUnsupported);
  std::uint32_t argb = 0;
  record(Flat(GdipBitmapGetPixel, native(mHandle), i32(x), i32(y), &argb));
  color->SetValue(argb);
  return mLastResult;
}

GdiPlus::Status GdiPlusBitmap::SetPixel(std::int64_t x, std::int64_t y, const GdiPlusColor* color) {
  if (!color) return record(kInvalidParameter);
  return call(GdipBitmapSetPixel, i32(x), i32(y), color->GetValue());
}

GdiPlus::Status GdiPlusBitmap::SetResolution(float horizontal, float vertical) {
  return call(GdipBitmapSetResolution, horizontal, vertical);
}

GdiPlus::Status GdiPlusBitmap::LockBits(const GdiPlusRect* rect, GdiPlus::ImageLockMode flags,
                                        GdiPlus::PixelFormat format, GdiPlus::BitmapData* data) {
  if (!rect || !data) return record(kInvalidParameter);
  return call(GdipBitmapLockBits, static_cast<const void*>(rect->Operator_Convert().data()),
              static_cast<std::uint32_t>(flags), static_cast<std::int32_t>(format), static_cast<void*>(data));
}

GdiPlus::Status GdiPlusBitmap::UnlockBits(GdiPlus::BitmapData* data) {
  if (!data) return record(kInvalidParameter);
  return call(GdipBitmapUnlockBits, static_cast<void*>(data));
}

GdiPlusCachedBitmap::GdiPlusCachedBitmap(const GdiPlusBitmap* bitmap, const GdiPlusGraphics* graphics) {
  if (!bitmap || !graphics) {
    mLastResult = kInvalidParameter;
    return;
  }
  if (!IsGdiPlusSupported()) {
    mLastResult = kUnsupported;
    return;
  }
  Native cached = nullptr;
  mLastResult = Flat(GdipCreateCachedBitmap, native(bitmap->Handle()), native(graphics->Handle()), &cached);
  mHandle = handleOf(cached);
}

GdiPlusCachedBitmap::~GdiPlusCachedBitmap() { deleteNative(GdipDeleteCachedBitmap, mHandle); }

GdiPlus::Status GdiPlusCachedBitmap::GetLastStatus() noexcept {
  const GdiPlus::Status status = mLastResult;
  mLastResult = kOk;
  return status;
}
