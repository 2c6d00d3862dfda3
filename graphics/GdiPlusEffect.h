#pragma once
// A GDI+ 1.1 image effect, made from the effect's class identifier. Only
// libraries that offer "GdipCreateEffect" have effects (GdiPlus::IsGdiPlus11);
// elsewhere making one raises FunctionNotFoundException, so callers test the
// flag first.
#include "graphics/GdiPlusBase.h"

#include <QByteArray>

class GdiPlusEffect : public GdiPlusBase {
 public:
  ~GdiPlusEffect() override;

  // Bytes of the effect's auxiliary data, sized by the library's own size
  // query.
  [[nodiscard]] QByteArray GetAuxData();
  // Size of the effect's parameter record; the status is kept.
  [[nodiscard]] std::int64_t GetParameterSize();
  // Whether the auxiliary data is to be collected when the effect is used.
  void UseAuxData(bool use) noexcept { mUseAuxData = use; }
  [[nodiscard]] bool UsesAuxData() const noexcept { return mUseAuxData; }

  // The native effect, read directly by image drawing; 0 = none.
  std::uintptr_t mHandle = 0;
  GdiPlus::Status mLastResult = GdiPlus::Status::Ok;

 protected:
  // Not supported: status 17 and no native effect.
  explicit GdiPlusEffect(const GdiPlus::CLSID& classId);
  // An identifier from its text form's groups (the last two as 16 hex digits).
  [[nodiscard]] static GdiPlus::CLSID makeClassId(std::uint32_t data1, std::uint16_t data2, std::uint16_t data3,
                                                  const char* data4Hex);
  // Hands the parameter record to GDI+ and returns its status without
  // keeping it. An effect without a native effect gives 2 with no call.
  GdiPlus::Status setParameters(const void* record, std::uint32_t size);

 private:
  [[nodiscard]] std::int64_t GetAuxDataSize();

  bool mUseAuxData = false;
};
