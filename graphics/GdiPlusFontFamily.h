#pragma once
// A native GDI+ font family, and the font collections that list families.
// A family made from a name the fonts lack falls back, without a
// collection, to GDI+'s generic sans-serif family.
#include "graphics/GdiPlusBase.h"

#include <QString>

#include <memory>
#include <vector>

class GdiPlusFontCollection;

class GdiPlusFontFamily final : public GdiPlusBase {
 public:
  GdiPlusFontFamily() = default;
  // Takes ownership of a native family, with no GDI+ call.
  GdiPlusFontFamily(std::uintptr_t handle, GdiPlus::Status status) noexcept : mHandle(handle), mLastResult(status) {}
  // A missing collection means none. Without one, a name that is not found
  // is retried in the installed fonts, then the generic sans-serif family
  // is taken; with one, a name it lacks leaves status 14 and no family.
  GdiPlusFontFamily(const QString& name, const GdiPlusFontCollection* collection);
  ~GdiPlusFontFamily() override;

  // GDI+'s generic families, one wrapper each for the whole run; nil (and
  // nothing kept) while GDI+ cannot give one.
  [[nodiscard]] static std::shared_ptr<GdiPlusFontFamily> GenericMonospace();
  [[nodiscard]] static std::shared_ptr<GdiPlusFontFamily> GenericSansSerif();
  [[nodiscard]] static std::shared_ptr<GdiPlusFontFamily> GenericSerif();

  [[nodiscard]] std::uintptr_t Handle() const noexcept { return mHandle; }
  GdiPlus::Status GetLastStatus() noexcept;
  [[nodiscard]] bool IsAvailable() const noexcept { return mHandle != 0; }

  // A family owning a native copy, or nil (the status stays here).
  [[nodiscard]] std::shared_ptr<GdiPlusFontFamily> Clone();
  // Metrics in design units for the style.
  [[nodiscard]] std::uint16_t GetCellAscent(std::int64_t style);
  [[nodiscard]] std::uint16_t GetCellDescent(std::int64_t style);
  [[nodiscard]] std::uint16_t GetEmHeight(std::int64_t style);
  [[nodiscard]] std::uint16_t GetLineSpacing(std::int64_t style);
  // The name is always replaced (empty when GDI+ wrote none).
  GdiPlus::Status GetFamilyName(QString& name, std::uint16_t language);
  [[nodiscard]] bool IsStyleAvailable(std::int64_t style);

 private:
  GdiPlus::Status record(GdiPlus::Status status) noexcept { return mLastResult = status; }
  std::uint16_t readMetric(const Export<FlatStatus(Native, std::int32_t, std::uint16_t*)>& function,
                           std::int64_t style);

  std::uintptr_t mHandle = 0;
  GdiPlus::Status mLastResult = GdiPlus::Status::Ok;
};

// A set of font families. GDI+ owns the native collection; it is never
// deleted.
class GdiPlusFontCollection : public GdiPlusBase {
 public:
  [[nodiscard]] std::uintptr_t Handle() const noexcept { return mHandle; }
  GdiPlus::Status GetLastStatus() noexcept;
  [[nodiscard]] std::int64_t GetFamilyCount();
  // Appends a family owning a native copy for each family found (after what
  // the array holds); fewer than one sought gives 2 without a call.
  GdiPlus::Status GetFamilies(std::int64_t numSought, std::vector<std::shared_ptr<GdiPlusFontFamily>>* families,
                              std::int64_t& numFound);

 protected:
  GdiPlusFontCollection() = default;

  std::uintptr_t mHandle = 0;
  GdiPlus::Status mLastResult = GdiPlus::Status::Ok;
};

// The fonts installed on the system.
class GdiPlusInstalledFontCollection final : public GdiPlusFontCollection {
 public:
  GdiPlusInstalledFontCollection();
};
