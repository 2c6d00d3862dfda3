#include "graphics/GdiPlusFont.h"

#include "graphics/GdiPlusFontFamily.h"
#include "graphics/GdiPlusGraphics.h"
#include "platform/gdiplus/GdiPlusFlat.h"
#include "platform/win32/ExportTable.h"
#include "platform/win32/Gdi32.h"

using namespace GdiPlusFlat;

namespace {
// A LOGFONTA.
constexpr int kLogFontSize = 60;
void* address(std::uintptr_t handle) { return reinterpret_cast<void*>(handle); }
}  // namespace

GdiPlusFont::GdiPlusFont(const GdiPlusFontFamily* family, float emSize, GdiPlus::FontStyle style, GdiPlus::Unit unit) {
  if (!IsGdiPlusSupported()) {
    record(kUnsupported);
    return;
  }
  (void)create(family ? family->Handle() : 0, emSize, style, static_cast<std::int32_t>(unit));
}

GdiPlusFont::GdiPlusFont(std::uintptr_t hdc) {
  if (!IsGdiPlusSupported()) {
    record(kUnsupported);
    return;
  }
  Native font = nullptr;
  record(Flat(GdipCreateFontFromDC, address(hdc), &font));
  mHandle = handleOf(font);
}

GdiPlusFont::GdiPlusFont(std::uintptr_t hdc, std::uintptr_t hfont) {
  if (!IsGdiPlusSupported()) {
    record(kUnsupported);
    return;
  }
  Native font = nullptr;
  unsigned char logFont[kLogFontSize] = {};
  const bool read = hfont != 0 && Win32::Resolve<decltype(Win32::GetObjectA)>("Gdi32", "GetObjectA")(
                                      hfont, kLogFontSize, logFont) != 0;
  if (read) {
    record(Flat(GdipCreateFontFromLogfontA, address(hdc), static_cast<const void*>(logFont), &font));
  } else {
    record(Flat(GdipCreateFontFromDC, address(hdc), &font));
  }
  mHandle = handleOf(font);
}

GdiPlusFont::GdiPlusFont(const QString& familyName, float emSize, GdiPlus::FontStyle style, std::int64_t unit,
                         const GdiPlusFontCollection* collection) {
  GdiPlusFontFamily named(familyName, collection);
  std::uintptr_t family = named.Handle();
  record(named.GetLastStatus());
  if (mLastResult != kOk && !takeGeneric(GdiPlusFontFamily::GenericSerif(), family)) return;
  if (!IsGdiPlusSupported()) {
    record(kUnsupported);
    return;
  }
  const auto unit32 = static_cast<std::int32_t>(unit);
  if (create(family, emSize, style, unit32)) return;
  if (!takeGeneric(GdiPlusFontFamily::GenericSansSerif(), family)) return;
  (void)create(family, emSize, style, unit32);
}

bool GdiPlusFont::create(std::uintptr_t family, float emSize, GdiPlus::FontStyle style, std::int32_t unit) {
  Native font = nullptr;
  record(Flat(GdipCreateFont, native(family), emSize, static_cast<std::int32_t>(style), unit, &font));
  mHandle = handleOf(font);
  return mLastResult == kOk;
}

bool GdiPlusFont::takeGeneric(const std::shared_ptr<GdiPlusFontFamily>& family, std::uintptr_t& handle) {
  if (!family) return false;
  handle = family->Handle();
  return record(family->GetLastStatus()) == kOk;
}

GdiPlusFont::~GdiPlusFont() { deleteNative(GdipDeleteFont, mHandle); }

GdiPlus::Status GdiPlusFont::GetLastStatus() noexcept {
  const GdiPlus::Status status = mLastResult;
  mLastResult = kOk;
  return status;
}

std::shared_ptr<GdiPlusFont> GdiPlusFont::Clone() {
  if (!IsGdiPlusSupported()) {
    record(kUnsupported);
    return nullptr;
  }
  Native copy = nullptr;
  const auto status = Flat(GdipCloneFont, native(mHandle), &copy);
  auto font = std::make_shared<GdiPlusFont>();
  font->mHandle = handleOf(copy);
  font->mLastResult = status;
  return font;
}

GdiPlus::Status GdiPlusFont::GetFamily(std::shared_ptr<GdiPlusFontFamily>& family) {
  if (!IsGdiPlusSupported()) return record(kUnsupported);
  Native made = nullptr;
  if (record(Flat(GdipGetFamily, native(mHandle), &made)) != kOk) return mLastResult;
  family = std::make_shared<GdiPlusFontFamily>(handleOf(made), kOk);
  return mLastResult;
}

float GdiPlusFont::GetHeight(const GdiPlusGraphics* graphics) {
  if (!IsGdiPlusSupported()) {
    record(kUnsupported);
    return 0;
  }
  float height = 0;
  record(Flat(GdipGetFontHeight, native(mHandle), native(graphics ? graphics->Handle() : 0), &height));
  return height;
}

float GdiPlusFont::GetHeight(float dpi) {
  if (!IsGdiPlusSupported()) {
    record(kUnsupported);
    return 0;
  }
  float height = 0;
  record(Flat(GdipGetFontHeightGivenDPI, native(mHandle), dpi, &height));
  return height;
}

float GdiPlusFont::GetSize() { return readNative<float>(GdipGetFontSize, mHandle, mLastResult); }
GdiPlus::FontStyle GdiPlusFont::GetStyle() {
  return static_cast<GdiPlus::FontStyle>(readNative<std::int32_t>(GdipGetFontStyle, mHandle, mLastResult));
}
GdiPlus::Unit GdiPlusFont::GetUnit() {
  return static_cast<GdiPlus::Unit>(readNative<std::int32_t>(GdipGetFontUnit, mHandle, mLastResult));
}
