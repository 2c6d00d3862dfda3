#pragma once
// A native GDI+ string format (layout rules of drawn and measured text), and
// the character range value its measurable ranges are made of.
#include "graphics/GdiPlusBase.h"

#include <QByteArray>

#include <memory>
#include <vector>

// A first character and a length; GDI+'s CharacterRange as bytes.
class GdiPlusCharacterRange final {
 public:
  GdiPlusCharacterRange() = default;
  GdiPlusCharacterRange(std::int64_t first, std::int64_t length) : First(first), Length(length) {}
  // Eight bytes: the low 32 bits of First, then of Length, little-endian.
  [[nodiscard]] QByteArray Operator_Convert() const;

  std::int64_t First = 0;
  std::int64_t Length = 0;
};

class GdiPlusStringFormat final : public GdiPlusBase {
 public:
  // Takes ownership of a native format, with no GDI+ call.
  GdiPlusStringFormat(std::uintptr_t handle, GdiPlus::Status status) noexcept : mHandle(handle), mLastResult(status) {}
  // A copy of the format (none: GDI+ answers for a null format).
  explicit GdiPlusStringFormat(const GdiPlusStringFormat* format);
  GdiPlusStringFormat(GdiPlus::StringFormatFlags flags, std::uint16_t language);
  ~GdiPlusStringFormat() override;

  // GDI+'s generic formats, one shared wrapper each: settings made through
  // it are seen by every later caller. Kept only once GDI+ has given the
  // format, so a call before start-up does not spoil the rest of the run.
  [[nodiscard]] static std::shared_ptr<GdiPlusStringFormat> GeneicDefault();
  [[nodiscard]] static std::shared_ptr<GdiPlusStringFormat> GenericTypographic();

  [[nodiscard]] std::uintptr_t Handle() const noexcept { return mHandle; }
  GdiPlus::Status GetLastStatus() noexcept;

  // A new format holding a copy of the argument's (not this one's) native
  // format, with the copy's status, which this format also keeps.
  [[nodiscard]] std::shared_ptr<GdiPlusStringFormat> Clone(const GdiPlusStringFormat* format);

  [[nodiscard]] GdiPlus::StringAlignment GetAlignment();
  [[nodiscard]] std::uint16_t GetDigitSubstitutionLanguage();
  [[nodiscard]] GdiPlus::StringDigitSubstitute GetDigitSubstitutionMethod();
  [[nodiscard]] GdiPlus::StringFormatFlags GetFormatFlags();
  [[nodiscard]] GdiPlus::HotkeyPrefix GetHotkeyPrefix();
  [[nodiscard]] GdiPlus::StringAlignment GetLineAlignment();
  [[nodiscard]] std::int64_t GetMeasurableCharacterRangeCount();
  [[nodiscard]] std::int64_t GetTabStopCount();
  // The array is emptied, then holds exactly `count` stops (0 where GDI+
  // wrote none). A negative count gives 2.
  GdiPlus::Status GetTabStops(std::int64_t count, float& firstTabOffset, std::vector<float>* tabStops);
  [[nodiscard]] GdiPlus::StringTrimming GetTrimming();

  GdiPlus::Status SetAlignment(GdiPlus::StringAlignment alignment);
  GdiPlus::Status SetDigitSubstitution(std::uint16_t language, GdiPlus::StringDigitSubstitute method);
  GdiPlus::Status SetFormatFlags(GdiPlus::StringFormatFlags flags);
  GdiPlus::Status SetHotkeyPrefix(GdiPlus::HotkeyPrefix prefix);
  GdiPlus::Status SetLineAlignment(GdiPlus::StringAlignment alignment);
  // The first `count` ranges; a short array raises OutOfBoundsException, a
  // missing one NilObjectException, before any call. A negative count gives 2.
  GdiPlus::Status SetMeasurableCharacterRanges(std::int64_t count, const std::vector<GdiPlusCharacterRange>* ranges);
  GdiPlus::Status SetTabStops(float firstTabOffset, std::int64_t count, const std::vector<float>* tabStops);
  GdiPlus::Status SetTrimming(GdiPlus::StringTrimming trimming);

 private:
  GdiPlus::Status record(GdiPlus::Status status) noexcept { return mLastResult = status; }
  template <typename T>
  T readValue(const Reader<T>& function) {
    return readNative<T>(function, mHandle, mLastResult);
  }
  template <typename F, typename... A>
  GdiPlus::Status call(const Export<F>& function, A... args);

  std::uintptr_t mHandle = 0;
  GdiPlus::Status mLastResult = GdiPlus::Status::Ok;
};
