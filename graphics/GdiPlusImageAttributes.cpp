#include "graphics/GdiPlusImageAttributes.h"

#include "graphics/GdiPlusColor.h"
#include "graphics/GdiPlusColorMatrix.h"
#include "platform/gdiplus/GdiPlusFlat.h"

#include <cstring>

using namespace GdiPlusFlat;

namespace {
constexpr GdiPlus::ColorAdjustType kBrush = GdiPlus::ColorAdjustType::Brush;
constexpr std::int32_t kNoChannel = 4;
constexpr BOOL kEnable = 1;
constexpr BOOL kDisable = 0;
std::int32_t i32(auto value) { return static_cast<std::int32_t>(value); }
const void* blockOf(const GdiPlusColorMatrix* matrix) {
  return matrix ? static_cast<const void*>(matrix->Operator_Convert().data()) : nullptr;
}
}  // namespace

GdiPlusImageAttributes::GdiPlusImageAttributes() {
  if (!IsGdiPlusSupported()) {
    record(kUnsupported);
    return;
  }
  Native attributes = nullptr;
  record(Flat(GdipCreateImageAttributes, &attributes));
  mHandle = handleOf(attributes);
}

GdiPlusImageAttributes::~GdiPlusImageAttributes() { deleteNative(GdipDisposeImageAttributes, mHandle); }

GdiPlus::Status GdiPlusImageAttributes::GetLastStatus() noexcept {
  const GdiPlus::Status status = mLastResult;
  mLastResult = kOk;
  return status;
}

template <typename F, typename... A>
GdiPlus::Status GdiPlusImageAttributes::call(const Export<F>& function, A... args) {
  if (!IsGdiPlusSupported()) return record(kUnsupported);
  return record(Flat(function, native(mHandle), args...));
}

std::shared_ptr<GdiPlusImageAttributes> GdiPlusImageAttributes::Clone() {
  if (!IsGdiPlusSupported()) {
    record(kUnsupported);
    return nullptr;
  }
  Native copy = nullptr;
  if (record(Flat(GdipCloneImageAttributes, native(mHandle), &copy)) != kOk) return nullptr;
  return std::make_shared<GdiPlusImageAttributes>(handleOf(copy), mLastResult);
}

GdiPlus::Status GdiPlusImageAttributes::ClearBrushRemapTable() { return ClearRemapTable(kBrush); }
GdiPlus::Status GdiPlusImageAttributes::ClearColorKey(GdiPlus::ColorAdjustType type) {
  return call(GdipSetImageAttributesColorKeys, i32(type), kDisable, 0u, 0u);
}
GdiPlus::Status GdiPlusImageAttributes::ClearColorMatrices(GdiPlus::ColorAdjustType type) {
  return ClearColorMatrix(type);
}
GdiPlus::Status GdiPlusImageAttributes::ClearColorMatrix(GdiPlus::ColorAdjustType type) {
  return call(GdipSetImageAttributesColorMatrix, i32(type), kDisable, nullptr, nullptr, 0);
}
GdiPlus::Status GdiPlusImageAttributes::ClearGamma(GdiPlus::ColorAdjustType type) {
  return call(GdipSetImageAttributesGamma, i32(type), kDisable, 0.0f);
}
GdiPlus::Status GdiPlusImageAttributes::ClearNoOp(GdiPlus::ColorAdjustType type) {
  return call(GdipSetImageAttributesNoOp, i32(type), kDisable);
}
GdiPlus::Status GdiPlusImageAttributes::ClearOutputChannel(GdiPlus::ColorAdjustType type) {
  return call(GdipSetImageAttributesOutputChannel, i32(type), kDisable, kNoChannel);
}
GdiPlus::Status GdiPlusImageAttributes::ClearOutputChannelColorProfile(GdiPlus::ColorAdjustType type) {
  return call(GdipSetImageAttributesOutputChannelColorProfile, i32(type), kDisable, nullptr);
}
GdiPlus::Status GdiPlusImageAttributes::ClearRemapTable(GdiPlus::ColorAdjustType type) {
  return call(GdipSetImageAttributesRemapTable, i32(type), kDisable, 0u, nullptr);
}
GdiPlus::Status GdiPlusImageAttributes::ClearThreshold(GdiPlus::ColorAdjustType type) {
  return call(GdipSetImageAttributesThreshold, i32(type), kDisable, 0.0f);
}

GdiPlus::Status GdiPlusImageAttributes::GetAdjustedPalette(GdiPlus::ColorPalette& palette,
                                                           GdiPlus::ColorAdjustType type) {
  // GDI+ rewrites as many entries as the count says.
  if (palette.Count > std::size(palette.Entries)) return record(kInvalidParameter);
  return call(GdipGetImageAttributesAdjustedPalette, static_cast<void*>(&palette), i32(type));
}

GdiPlus::Status GdiPlusImageAttributes::Reset(GdiPlus::ColorAdjustType type) {
  return call(GdipResetImageAttributes, i32(type));
}

GdiPlus::Status GdiPlusImageAttributes::SetBrushRemapTable(std::int64_t count,
                                                           const std::vector<GdiPlus::ColorMap>* map) {
  return SetRemapTable(count, map, kBrush);
}

GdiPlus::Status GdiPlusImageAttributes::SetColorKey(const GdiPlusColor* low, const GdiPlusColor* high,
                                                    GdiPlus::ColorAdjustType type) {
  if (!low || !high) return record(kInvalidParameter);
  return call(GdipSetImageAttributesColorKeys, i32(type), kEnable, low->GetValue(), high->GetValue());
}

GdiPlus::Status GdiPlusImageAttributes::SetColorMatrices(const GdiPlusColorMatrix* color,
                                                         const GdiPlusColorMatrix* grey,
                                                         GdiPlus::ColorMatrixFlags flags,
                                                         GdiPlus::ColorAdjustType type) {
  if (!color || !grey) return record(kInvalidParameter);
  return call(GdipSetImageAttributesColorMatrix, i32(type), kEnable, blockOf(color), blockOf(grey), i32(flags));
}

GdiPlus::Status GdiPlusImageAttributes::SetColorMatrix(const GdiPlusColorMatrix* matrix,
                                                       GdiPlus::ColorMatrixFlags flags, GdiPlus::ColorAdjustType type) {
  if (!matrix) return record(kInvalidParameter);
  return call(GdipSetImageAttributesColorMatrix, i32(type), kEnable, blockOf(matrix), nullptr, i32(flags));
}

GdiPlus::Status GdiPlusImageAttributes::SetGamma(float gamma, GdiPlus::ColorAdjustType type) {
  return call(GdipSetImageAttributesGamma, i32(type), kEnable, gamma);
}
GdiPlus::Status GdiPlusImageAttributes::SetNoOp(GdiPlus::ColorAdjustType type) {
  return call(GdipSetImageAttributesNoOp, i32(type), kEnable);
}
GdiPlus::Status GdiPlusImageAttributes::SetOutputChannel(GdiPlus::ColorChannelFlags channel,
                                                         GdiPlus::ColorAdjustType type) {
  return call(GdipSetImageAttributesOutputChannel, i32(type), kEnable, i32(channel));
}
GdiPlus::Status GdiPlusImageAttributes::SetOutputChannelColorProfile(const QString& file,
                                                                     GdiPlus::ColorAdjustType type) {
  const std::u16string name = wide(file);
  return call(GdipSetImageAttributesOutputChannelColorProfile, i32(type), kEnable, name.c_str());
}

GdiPlus::Status GdiPlusImageAttributes::SetRemapTable(std::int64_t count, const std::vector<GdiPlus::ColorMap>* map,
                                                      GdiPlus::ColorAdjustType type) {
  if (!IsGdiPlusSupported()) return record(kUnsupported);
  if (count < 0) return record(kInvalidParameter);
  std::vector<GdiPlus::ColorMap> table(static_cast<std::size_t>(count));
  for (std::int64_t k = 0; k < count; ++k) {
    if (!map) throwNil("colour map");
    checkIndex(static_cast<std::int64_t>(map->size()), k);
    table[static_cast<std::size_t>(k)] = (*map)[static_cast<std::size_t>(k)];
  }
  return record(Flat(GdipSetImageAttributesRemapTable, native(mHandle), i32(type), kEnable,
                     static_cast<std::uint32_t>(count), static_cast<const void*>(table.data())));
}

GdiPlus::Status GdiPlusImageAttributes::SetThreshold(float threshold, GdiPlus::ColorAdjustType type) {
  return call(GdipSetImageAttributesThreshold, i32(type), kEnable, threshold);
}
GdiPlus::Status GdiPlusImageAttributes::SetToIdentity(GdiPlus::ColorAdjustType type) {
  return call(GdipSetImageAttributesToIdentity, i32(type));
}
GdiPlus::Status GdiPlusImageAttributes::SetWrapMode(GdiPlus::WrapMode mode, const GdiPlusColor* border, bool clamp) {
  return call(GdipSetImageAttributesWrapMode, i32(mode), border ? border->GetValue() : 0u, BOOL(clamp ? 1 : 0));
}
