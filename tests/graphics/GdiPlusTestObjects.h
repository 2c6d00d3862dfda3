#pragma once
// Native fonts, string formats and regions for graphics tests, made straight
// through the flat API and handed to the wrappers, which own them from then on.
#include "graphics/GdiPlusFont.h"
#include "graphics/GdiPlusRegion.h"
#include "graphics/GdiPlusStringFormat.h"
#include "platform/gdiplus/GdiPlusLibrary.h"

#include <cstdint>
#include <memory>

namespace GdiPlusTestObjects {

using GdiPlusLibrary::Export;
using GdiPlusLibrary::Object;
using GdiPlusLibrary::Status;

inline const Export<Status(const char16_t*, void*, Object**)> CreateFontFamilyFromName{"GdipCreateFontFamilyFromName"};
inline const Export<Status(Object*)> DeleteFontFamily{"GdipDeleteFontFamily"};
inline const Export<Status(Object*, float, std::int32_t, std::int32_t, Object**)> CreateFont{"GdipCreateFont"};
inline const Export<Status(std::int32_t, std::int32_t, Object**)> CreateStringFormat{"GdipCreateStringFormat"};
inline const Export<Status(Object**)> CreateRegion{"GdipCreateRegion"};
inline const Export<Status(Object*, std::int32_t, std::int32_t, std::uint32_t, std::uint32_t)> SetColorKeys{
    "GdipSetImageAttributesColorKeys"};
inline const Export<Status(Object*, Object*, void*)> GetRegionBounds{"GdipGetRegionBounds"};
inline const Export<Status(Object*, std::int32_t, const void*)> SetMeasurableCharacterRanges{
    "GdipSetStringFormatMeasurableCharacterRanges"};

// A regular font of the family, `pixels` high (unit pixel).
inline std::shared_ptr<GdiPlusFont> MakeFont(const char16_t* family, float pixels) {
  Object* nativeFamily = nullptr;
  if (GdiPlusLibrary::Bind(CreateFontFamilyFromName)(family, nullptr, &nativeFamily) != 0) return nullptr;
  Object* font = nullptr;
  const Status status = GdiPlusLibrary::Bind(CreateFont)(nativeFamily, pixels, 0, 2, &font);
  GdiPlusLibrary::Bind(DeleteFontFamily)(nativeFamily);
  return std::make_shared<GdiPlusFont>(reinterpret_cast<std::uintptr_t>(font), static_cast<GdiPlus::Status>(status));
}

// A string format with no flags, in the user's language.
inline std::shared_ptr<GdiPlusStringFormat> MakeStringFormat() {
  Object* format = nullptr;
  const Status status = GdiPlusLibrary::Bind(CreateStringFormat)(0, 0, &format);
  return std::make_shared<GdiPlusStringFormat>(reinterpret_cast<std::uintptr_t>(format),
                                               static_cast<GdiPlus::Status>(status));
}

// An infinite region.
inline std::shared_ptr<GdiPlusRegion> MakeRegion() {
  Object* region = nullptr;
  const Status status = GdiPlusLibrary::Bind(CreateRegion)(&region);
  return std::make_shared<GdiPlusRegion>(reinterpret_cast<std::uintptr_t>(region),
                                         static_cast<GdiPlus::Status>(status));
}

}  // namespace GdiPlusTestObjects
