#pragma once
// One colour in GDI+'s ARGB packing (alpha in bits 24-31, then red, green,
// blue). Owns no native object and never calls GDI+. The public byte fields
// are copies refreshed by SetValue (and so by every constructor); SetVal and
// SetFromColor change only the packed colour.
#include <QColor>

#include <cstdint>

class GdiPlusColor {
 public:
  // Fully transparent black.
  GdiPlusColor() { SetValue(0); }
  // Opaque colour of the framework colour's red, green and blue; its alpha is
  // ignored.
  explicit GdiPlusColor(const QColor& color);
  explicit GdiPlusColor(std::uint32_t argb) { SetValue(argb); }
  GdiPlusColor(std::uint8_t red, std::uint8_t green, std::uint8_t blue) { SetValue(MakeARGB(255, red, green, blue)); }
  GdiPlusColor(std::uint8_t alpha, std::uint8_t red, std::uint8_t green, std::uint8_t blue) {
    SetValue(MakeARGB(alpha, red, green, blue));
  }
  GdiPlusColor(const GdiPlusColor& other) { SetValue(other.mColor); }
  GdiPlusColor& operator=(const GdiPlusColor&) = default;
  virtual ~GdiPlusColor() = default;

  [[nodiscard]] std::uint8_t GetAlpha() const noexcept { return static_cast<std::uint8_t>(mColor >> 24); }
  [[nodiscard]] std::uint8_t GetRed() const noexcept { return static_cast<std::uint8_t>(mColor >> 16); }
  [[nodiscard]] std::uint8_t GetGreen() const noexcept { return static_cast<std::uint8_t>(mColor >> 8); }
  [[nodiscard]] std::uint8_t GetBlue() const noexcept { return static_cast<std::uint8_t>(mColor); }
  [[nodiscard]] std::uint32_t GetValue() const noexcept { return mColor; }
  // The opaque framework colour of this colour's red, green and blue; the
  // GDI+ alpha is dropped.
  [[nodiscard]] QColor GetToColor() const;

  // Opaque ARGB of the framework colour's red, green and blue; the byte
  // fields stay as they were.
  void SetFromColor(const QColor& color);
  // The packed colour only; the byte fields stay as they were.
  void SetVal(std::uint32_t argb) noexcept { mColor = argb; }
  // The packed colour, then the byte fields refreshed from it.
  void SetValue(std::uint32_t argb) noexcept;

  [[nodiscard]] static std::uint32_t MakeARGB(std::uint8_t alpha, std::uint8_t red, std::uint8_t green,
                                              std::uint8_t blue) noexcept {
    return (std::uint32_t{alpha} << 24) | (std::uint32_t{red} << 16) | (std::uint32_t{green} << 8) | blue;
  }

  std::uint8_t Alpha = 0;
  std::uint8_t Blue = 0;
  std::uint8_t Green = 0;
  std::uint8_t Red = 0;

 private:
  std::uint32_t mColor = 0;
};
