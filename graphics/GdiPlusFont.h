#pragma once
// A native GDI+ font: family, em size, style and unit.
#include "graphics/GdiPlusBase.h"

#include <QString>

#include <memory>

class GdiPlusFontCollection;
class GdiPlusFontFamily;
class GdiPlusGraphics;

class GdiPlusFont final : public GdiPlusBase {
 public:
  // Holds no font.
  GdiPlusFont() = default;
  // A missing family is handed to GDI+ as none, which answers for it.
  // Takes ownership of a native font, with no GDI+ call.
  GdiPlusFont(std::uintptr_t handle, GdiPlus::Status status) noexcept : mHandle(handle), mLastResult(status) {}
  GdiPlusFont(const GdiPlusFontFamily* family, float emSize, GdiPlus::FontStyle style, GdiPlus::Unit unit);
  // The font selected into the device context.
  explicit GdiPlusFont(std::uintptr_t hdc);
  // From a GDI font, or the device context's font when it cannot be read.
  GdiPlusFont(std::uintptr_t hdc, std::uintptr_t hfont);
  // The named family (a missing collection means none); when it cannot be
  // had, the generic serif family, and when the font cannot be made on it,
  // the generic sans-serif family.
  GdiPlusFont(const QString& familyName, float emSize, GdiPlus::FontStyle style, std::int64_t unit,
              const GdiPlusFontCollection* collection);
  ~GdiPlusFont() override;

  [[nodiscard]] std::uintptr_t Handle() const noexcept { return mHandle; }
  GdiPlus::Status GetLastStatus() noexcept;
  [[nodiscard]] bool IsAvailable() const noexcept { return mHandle != 0; }

  // A new font with the copy's status (this font's status is unchanged);
  // nil only when GDI+ is not started.
  [[nodiscard]] std::shared_ptr<GdiPlusFont> Clone();
  // On Ok the family is replaced by a new one owning the font's family.
  GdiPlus::Status GetFamily(std::shared_ptr<GdiPlusFontFamily>& family);
  // Line height for the graphics object (none: the screen's).
  [[nodiscard]] float GetHeight(const GdiPlusGraphics* graphics);
  [[nodiscard]] float GetHeight(float dpi);
  [[nodiscard]] float GetSize();
  [[nodiscard]] GdiPlus::FontStyle GetStyle();
  [[nodiscard]] GdiPlus::Unit GetUnit();

 private:
  GdiPlus::Status record(GdiPlus::Status status) noexcept { return mLastResult = status; }
  // Makes the font on a family; false when it was not made.
  bool create(std::uintptr_t family, float emSize, GdiPlus::FontStyle style, std::int32_t unit);
  // Takes a generic family's handle and status; false when there is none or
  // its status is not Ok.
  bool takeGeneric(const std::shared_ptr<GdiPlusFontFamily>& family, std::uintptr_t& handle);

  std::uintptr_t mHandle = 0;
  GdiPlus::Status mLastResult = GdiPlus::Status::Ok;
};
