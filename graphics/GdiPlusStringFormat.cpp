#include "graphics/GdiPlusStringFormat.h"

#include "platform/gdiplus/GdiPlusFlat.h"

#include <cstring>

using namespace GdiPlusFlat;

namespace {

std::int32_t i32(auto value) { return static_cast<std::int32_t>(value); }

// A generic format: held once GDI+ gave it, never deleted (GDI+ owns it).
std::shared_ptr<GdiPlusStringFormat> generic(std::shared_ptr<GdiPlusStringFormat>& kept,
                                             const GdiPlusLibrary::Export<Status(Gp*)>& function) {
  if (kept) return kept;
  if (!GdiPlusBase::IsGdiPlusSupported()) {
    return std::make_shared<GdiPlusStringFormat>(0, GdiPlus::Status::UnsupportedGdiplusVersion);
  }
  Gp format = nullptr;
  const auto status = static_cast<GdiPlus::Status>(GdiPlusLibrary::Bind(function)(&format));
  auto wrapper = std::shared_ptr<GdiPlusStringFormat>(
      new GdiPlusStringFormat(reinterpret_cast<std::uintptr_t>(format), status), [](GdiPlusStringFormat*) {});
  if (status == GdiPlus::Status::Ok) kept = wrapper;
  return wrapper;
}

std::shared_ptr<GdiPlusStringFormat>& keptDefault() {
  static auto* kept = new std::shared_ptr<GdiPlusStringFormat>;
  return *kept;
}
std::shared_ptr<GdiPlusStringFormat>& keptTypographic() {
  static auto* kept = new std::shared_ptr<GdiPlusStringFormat>;
  return *kept;
}

}  // namespace

QByteArray GdiPlusCharacterRange::Operator_Convert() const {
  const std::int32_t fields[2] = {i32(First), i32(Length)};
  return QByteArray(reinterpret_cast<const char*>(fields), sizeof fields);
}

GdiPlusStringFormat::GdiPlusStringFormat(const GdiPlusStringFormat* format) {
  if (!IsGdiPlusSupported()) {
    record(kUnsupported);
    return;
  }
  Native copy = nullptr;
  record(Flat(GdipCloneStringFormat, native(format ? format->mHandle : 0), &copy));
  mHandle = handleOf(copy);
}

GdiPlusStringFormat::GdiPlusStringFormat(GdiPlus::StringFormatFlags flags, std::uint16_t language) {
  if (!IsGdiPlusSupported()) {
    record(kUnsupported);
    return;
  }
  Native format = nullptr;
  record(Flat(GdipCreateStringFormat, i32(flags), language, &format));
  mHandle = handleOf(format);
}

GdiPlusStringFormat::~GdiPlusStringFormat() { deleteNative(GdipDeleteStringFormat, mHandle); }

std::shared_ptr<GdiPlusStringFormat> GdiPlusStringFormat::GeneicDefault() {
  return generic(keptDefault(), GdipStringFormatGetGenericDefault);
}
std::shared_ptr<GdiPlusStringFormat> GdiPlusStringFormat::GenericTypographic() {
  return generic(keptTypographic(), GdipStringFormatGetGenericTypographic);
}

GdiPlus::Status GdiPlusStringFormat::GetLastStatus() noexcept {
  const GdiPlus::Status status = mLastResult;
  mLastResult = kOk;
  return status;
}

template <typename F, typename... A>
GdiPlus::Status GdiPlusStringFormat::call(const Export<F>& function, A... args) {
  if (!IsGdiPlusSupported()) return record(kUnsupported);
  return record(Flat(function, native(mHandle), args...));
}

std::shared_ptr<GdiPlusStringFormat> GdiPlusStringFormat::Clone(const GdiPlusStringFormat* format) {
  if (!IsGdiPlusSupported()) {
    record(kUnsupported);
    return nullptr;
  }
  Native copy = nullptr;
  record(Flat(GdipCloneStringFormat, native(format ? format->mHandle : 0), &copy));
  return std::make_shared<GdiPlusStringFormat>(handleOf(copy), mLastResult);
}

GdiPlus::StringAlignment GdiPlusStringFormat::GetAlignment() {
  return static_cast<GdiPlus::StringAlignment>(readValue<std::int32_t>(GdipGetStringFormatAlign));
}

std::uint16_t GdiPlusStringFormat::GetDigitSubstitutionLanguage() {
  if (!IsGdiPlusSupported()) {
    record(kUnsupported);
    return 0;
  }
  std::uint16_t language = 0;
  std::int32_t method = 0;
  record(Flat(GdipGetStringFormatDigitSubstitution, native(mHandle), &language, &method));
  return language;
}

GdiPlus::StringDigitSubstitute GdiPlusStringFormat::GetDigitSubstitutionMethod() {
  if (!IsGdiPlusSupported()) {
    record(kUnsupported);
    return GdiPlus::StringDigitSubstitute::User;
  }
  std::uint16_t language = 0;
  std::int32_t method = 0;
  record(Flat(GdipGetStringFormatDigitSubstitution, native(mHandle), &language, &method));
  return static_cast<GdiPlus::StringDigitSubstitute>(method);
}

GdiPlus::StringFormatFlags GdiPlusStringFormat::GetFormatFlags() {
  return static_cast<GdiPlus::StringFormatFlags>(readValue<std::int32_t>(GdipGetStringFormatFlags));
}
GdiPlus::HotkeyPrefix GdiPlusStringFormat::GetHotkeyPrefix() {
  return static_cast<GdiPlus::HotkeyPrefix>(readValue<std::int32_t>(GdipGetStringFormatHotkeyPrefix));
}
GdiPlus::StringAlignment GdiPlusStringFormat::GetLineAlignment() {
  return static_cast<GdiPlus::StringAlignment>(readValue<std::int32_t>(GdipGetStringFormatLineAlign));
}
std::int64_t GdiPlusStringFormat::GetMeasurableCharacterRangeCount() {
  return readValue<std::int32_t>(GdipGetStringFormatMeasurableCharacterRangeCount);
}
std::int64_t GdiPlusStringFormat::GetTabStopCount() { return readValue<std::int32_t>(GdipGetStringFormatTabStopCount); }

GdiPlus::Status GdiPlusStringFormat::GetTabStops(std::int64_t count, float& firstTabOffset,
                                                 std::vector<float>* tabStops) {
  if (!tabStops) throwNil("tab stop array");
  tabStops->clear();
  if (!IsGdiPlusSupported()) return record(kUnsupported);
  if (count < 0) return record(kInvalidParameter);
  std::vector<float> block(static_cast<std::size_t>(count), 0.0f);
  record(Flat(GdipGetStringFormatTabStops, native(mHandle), i32(count), &firstTabOffset, block.data()));
  *tabStops = std::move(block);
  return mLastResult;
}

GdiPlus::StringTrimming GdiPlusStringFormat::GetTrimming() {
  return static_cast<GdiPlus::StringTrimming>(readValue<std::int32_t>(GdipGetStringFormatTrimming));
}

GdiPlus::Status GdiPlusStringFormat::SetAlignment(GdiPlus::StringAlignment alignment) {
  return call(GdipSetStringFormatAlign, i32(alignment));
}
GdiPlus::Status GdiPlusStringFormat::SetDigitSubstitution(std::uint16_t language,
                                                          GdiPlus::StringDigitSubstitute method) {
  return call(GdipSetStringFormatDigitSubstitution, language, i32(method));
}
GdiPlus::Status GdiPlusStringFormat::SetFormatFlags(GdiPlus::StringFormatFlags flags) {
  return call(GdipSetStringFormatFlags, i32(flags));
}
GdiPlus::Status GdiPlusStringFormat::SetHotkeyPrefix(GdiPlus::HotkeyPrefix prefix) {
  return call(GdipSetStringFormatHotkeyPrefix, i32(prefix));
}
GdiPlus::Status GdiPlusStringFormat::SetLineAlignment(GdiPlus::StringAlignment alignment) {
  return call(GdipSetStringFormatLineAlign, i32(alignment));
}

GdiPlus::Status GdiPlusStringFormat::SetMeasurableCharacterRanges(std::int64_t count,
                                                                  const std::vector<GdiPlusCharacterRange>* ranges) {
  if (!IsGdiPlusSupported()) return record(kUnsupported);
  if (count < 0) return record(kInvalidParameter);
  QByteArray block;
  block.reserve(static_cast<qsizetype>(8 * count));
  for (std::int64_t i = 0; i < count; ++i) {
    if (!ranges) throwNil("character range array");
    checkIndex(static_cast<std::int64_t>(ranges->size()), i);
    block += (*ranges)[static_cast<std::size_t>(i)].Operator_Convert();
  }
  return record(Flat(GdipSetStringFormatMeasurableCharacterRanges, native(mHandle), i32(count),
                     static_cast<const void*>(block.constData())));
}

GdiPlus::Status GdiPlusStringFormat::SetTabStops(float firstTabOffset, std::int64_t count,
                                                 const std::vector<float>* tabStops) {
  if (!IsGdiPlusSupported()) return record(kUnsupported);
  if (count < 0) return record(kInvalidParameter);
  std::vector<float> block(static_cast<std::size_t>(count));
  for (std::int64_t i = 0; i < count; ++i) {
    if (!tabStops) throwNil("tab stop array");
    block[static_cast<std::size_t>(i)] = elementAt(*tabStops, i);
  }
  return record(Flat(GdipSetStringFormatTabStops, native(mHandle), firstTabOffset, i32(count),
                     static_cast<const float*>(block.data())));
}

GdiPlus::Status GdiPlusStringFormat::SetTrimming(GdiPlus::StringTrimming trimming) {
  return call(GdipSetStringFormatTrimming, i32(trimming));
}
