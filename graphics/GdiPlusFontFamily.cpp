#include "graphics/GdiPlusFontFamily.h"

#include "platform/gdiplus/GdiPlusFlat.h"

using namespace GdiPlusFlat;

namespace {

constexpr int kFamilyNameUnits = 32;

// The class's generic families and the installed fonts that a name is
// retried in: made on first need, kept for the whole run.
struct Shared {
  std::shared_ptr<GdiPlusFontFamily> monospace;
  std::shared_ptr<GdiPlusFontFamily> sansSerif;
  std::shared_ptr<GdiPlusFontFamily> serif;
  std::unique_ptr<GdiPlusInstalledFontCollection> installed;
};
Shared& shared() {
  static Shared* kept = new Shared;  // never destroyed: its families outlive every user
  return *kept;
}

std::shared_ptr<GdiPlusFontFamily> generic(std::shared_ptr<GdiPlusFontFamily>& kept,
                                           const GdiPlusLibrary::Export<Status(Gp*)>& function) {
  if (kept) return kept;
  if (!GdiPlusBase::IsGdiPlusSupported()) return nullptr;
  Gp family = nullptr;
  if (GdiPlusLibrary::Bind(function)(&family) != 0) return nullptr;
  // Generic families belong to GDI+ and are never deleted: the wrapper
  // keeps its handle for the whole run.
  kept = std::shared_ptr<GdiPlusFontFamily>(
      new GdiPlusFontFamily(reinterpret_cast<std::uintptr_t>(family), GdiPlus::Status::Ok), [](GdiPlusFontFamily*) {});
  return kept;
}

}  // namespace

GdiPlusFontFamily::GdiPlusFontFamily(const QString& name, const GdiPlusFontCollection* collection) {
  if (!IsGdiPlusSupported()) {
    record(kUnsupported);
    return;
  }
  const std::u16string wideName = wide(name);
  Native family = nullptr;
  if (collection) {
    record(Flat(GdipCreateFontFamilyFromName, wideName.c_str(), native(collection->Handle()), &family));
    mHandle = handleOf(family);
    return;
  }
  record(Flat(GdipCreateFontFamilyFromName, wideName.c_str(), nullptr, &family));
  if (mLastResult == GdiPlus::Status::FontFamilyNotFound) {
    auto& installed = shared().installed;
    if (!installed) installed = std::make_unique<GdiPlusInstalledFontCollection>();
    if (installed->Handle() != 0) {
      record(Flat(GdipCreateFontFamilyFromName, wideName.c_str(), native(installed->Handle()), &family));
    }
  }
  if (mLastResult != kOk) record(Flat(GdipGetGenericFontFamilySansSerif, &family));
  mHandle = handleOf(family);
}

GdiPlusFontFamily::~GdiPlusFontFamily() { deleteNative(GdipDeleteFontFamily, mHandle); }

std::shared_ptr<GdiPlusFontFamily> GdiPlusFontFamily::GenericMonospace() {
  return generic(shared().monospace, GdipGetGenericFontFamilyMonospace);
}
std::shared_ptr<GdiPlusFontFamily> GdiPlusFontFamily::GenericSansSerif() {
  return generic(shared().sansSerif, GdipGetGenericFontFamilySansSerif);
}
std::shared_ptr<GdiPlusFontFamily> GdiPlusFontFamily::GenericSerif() {
  return generic(shared().serif, GdipGetGenericFontFamilySerif);
}

GdiPlus::Status GdiPlusFontFamily::GetLastStatus() noexcept {
  const GdiPlus::Status status = mLastResult;
  mLastResult = kOk;
  return status;
}

std::shared_ptr<GdiPlusFontFamily> GdiPlusFontFamily::Clone() {
  if (!IsGdiPlusSupported()) {
    record(kUnsupported);
    return nullptr;
  }
  Native copy = nullptr;
  if (record(Flat(GdipCloneFontFamily, native(mHandle), &copy)) != kOk) return nullptr;
  return std::make_shared<GdiPlusFontFamily>(handleOf(copy), kOk);
}

std::uint16_t GdiPlusFontFamily::readMetric(const Export<FlatStatus(Native, std::int32_t, std::uint16_t*)>& function,
                                            std::int64_t style) {
  if (!IsGdiPlusSupported()) {
    record(kUnsupported);
    return 0;
  }
  std::uint16_t value = 0;
  record(Flat(function, native(mHandle), static_cast<std::int32_t>(style), &value));
  return value;
}

std::uint16_t GdiPlusFontFamily::GetCellAscent(std::int64_t style) { return readMetric(GdipGetCellAscent, style); }
std::uint16_t GdiPlusFontFamily::GetCellDescent(std::int64_t style) { return readMetric(GdipGetCellDescent, style); }
std::uint16_t GdiPlusFontFamily::GetEmHeight(std::int64_t style) { return readMetric(GdipGetEmHeight, style); }
std::uint16_t GdiPlusFontFamily::GetLineSpacing(std::int64_t style) { return readMetric(GdipGetLineSpacing, style); }

GdiPlus::Status GdiPlusFontFamily::GetFamilyName(QString& name, std::uint16_t language) {
  if (!IsGdiPlusSupported()) return record(kUnsupported);
  // One unit more than GDI+'s face-name size, so the text always ends.
  char16_t buffer[kFamilyNameUnits + 1] = {};
  record(Flat(GdipGetFamilyName, native(mHandle), buffer, language));
  name = QString::fromUtf16(buffer);
  return mLastResult;
}

bool GdiPlusFontFamily::IsStyleAvailable(std::int64_t style) {
  if (!IsGdiPlusSupported()) {
    record(kUnsupported);
    return false;
  }
  Win32::BOOL available = 0;
  record(Flat(GdipIsStyleAvailable, native(mHandle), static_cast<std::int32_t>(style), &available));
  return available != 0;
}

GdiPlus::Status GdiPlusFontCollection::GetLastStatus() noexcept {
  const GdiPlus::Status status = mLastResult;
  mLastResult = kOk;
  return status;
}

std::int64_t GdiPlusFontCollection::GetFamilyCount() {
  return readNative<std::int32_t>(GdipGetFontCollectionFamilyCount, mHandle, mLastResult);
}

GdiPlus::Status GdiPlusFontCollection::GetFamilies(std::int64_t numSought,
                                                   std::vector<std::shared_ptr<GdiPlusFontFamily>>* families,
                                                   std::int64_t& numFound) {
  if (!IsGdiPlusSupported()) return mLastResult = kUnsupported;
  if (numSought < 1) return mLastResult = kInvalidParameter;
  numFound = 0;
  std::vector<Native> list(static_cast<std::size_t>(numSought));
  std::int32_t found = 0;
  mLastResult =
      Flat(GdipGetFontCollectionFamilyList, native(mHandle), static_cast<std::int32_t>(numSought), list.data(), &found);
  if (mLastResult != kOk) return mLastResult;
  numFound = std::min<std::int64_t>(found, numSought);
  for (std::int64_t i = 0; i < numFound; ++i) {
    Native copy = nullptr;
    const GdiPlus::Status status = Flat(GdipCloneFontFamily, list[static_cast<std::size_t>(i)], &copy);
    if (!families) throwNil("font family array");
    families->push_back(std::make_shared<GdiPlusFontFamily>(handleOf(copy), status));
  }
  return mLastResult;
}

GdiPlusInstalledFontCollection::GdiPlusInstalledFontCollection() {
  if (!IsGdiPlusSupported()) {
    mLastResult = kUnsupported;
    return;
  }
  Native collection = nullptr;
  mLastResult = Flat(GdipNewInstalledFontCollection, &collection);
  mHandle = handleOf(collection);
}
