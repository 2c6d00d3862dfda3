#pragma once
// A native GDI+ image-attributes object: the colour adjustments GDI+ applies
// while it draws a picture, each for one colour-adjust type.
#include "graphics/GdiPlusBase.h"

#include <QString>

#include <memory>
#include <vector>

class GdiPlusColor;
class GdiPlusColorMatrix;

class GdiPlusImageAttributes final : public GdiPlusBase {
 public:
  GdiPlusImageAttributes();
  // Takes ownership of a native object, with no GDI+ call.
  GdiPlusImageAttributes(std::uintptr_t handle, GdiPlus::Status status) noexcept
      : mHandle(handle), mLastResult(status) {}
  ~GdiPlusImageAttributes() override;

  [[nodiscard]] std::uintptr_t Handle() const noexcept { return mHandle; }
  GdiPlus::Status GetLastStatus() noexcept;
  // Attributes owning a native copy, or nil.
  [[nodiscard]] std::shared_ptr<GdiPlusImageAttributes> Clone();

  GdiPlus::Status ClearBrushRemapTable();
  GdiPlus::Status ClearColorKey(GdiPlus::ColorAdjustType type);
  GdiPlus::Status ClearColorMatrices(GdiPlus::ColorAdjustType type);
  GdiPlus::Status ClearColorMatrix(GdiPlus::ColorAdjustType type);
  GdiPlus::Status ClearGamma(GdiPlus::ColorAdjustType type);
  GdiPlus::Status ClearNoOp(GdiPlus::ColorAdjustType type);
  GdiPlus::Status ClearOutputChannel(GdiPlus::ColorAdjustType type);
  GdiPlus::Status ClearOutputChannelColorProfile(GdiPlus::ColorAdjustType type);
  GdiPlus::Status ClearRemapTable(GdiPlus::ColorAdjustType type);
  GdiPlus::Status ClearThreshold(GdiPlus::ColorAdjustType type);
  // GDI+ adjusts the palette's entries in place; the record holds two, so a
  // larger count gives 2 without a call.
  GdiPlus::Status GetAdjustedPalette(GdiPlus::ColorPalette& palette, GdiPlus::ColorAdjustType type);
  GdiPlus::Status Reset(GdiPlus::ColorAdjustType type);
  GdiPlus::Status SetBrushRemapTable(std::int64_t count, const std::vector<GdiPlus::ColorMap>* map);
  // Colours from low to high (alpha ignored) are drawn transparent. A
  // missing colour gives 2.
  GdiPlus::Status SetColorKey(const GdiPlusColor* low, const GdiPlusColor* high, GdiPlus::ColorAdjustType type);
  // A missing matrix gives 2.
  GdiPlus::Status SetColorMatrices(const GdiPlusColorMatrix* color, const GdiPlusColorMatrix* grey,
                                   GdiPlus::ColorMatrixFlags flags, GdiPlus::ColorAdjustType type);
  GdiPlus::Status SetColorMatrix(const GdiPlusColorMatrix* matrix, GdiPlus::ColorMatrixFlags flags,
                                 GdiPlus::ColorAdjustType type);
  GdiPlus::Status SetGamma(float gamma, GdiPlus::ColorAdjustType type);
  GdiPlus::Status SetNoOp(GdiPlus::ColorAdjustType type);
  GdiPlus::Status SetOutputChannel(GdiPlus::ColorChannelFlags channel, GdiPlus::ColorAdjustType type);
  GdiPlus::Status SetOutputChannelColorProfile(const QString& file, GdiPlus::ColorAdjustType type);
  // The first `count` pairs of the array: a missing array raises
  // NilObjectException, a short one OutOfBoundsException, before any call.
  GdiPlus::Status SetRemapTable(std::int64_t count, const std::vector<GdiPlus::ColorMap>* map,
                                GdiPlus::ColorAdjustType type);
  GdiPlus::Status SetThreshold(float threshold, GdiPlus::ColorAdjustType type);
  GdiPlus::Status SetToIdentity(GdiPlus::ColorAdjustType type);
  // A missing border colour is transparent black.
  GdiPlus::Status SetWrapMode(GdiPlus::WrapMode mode, const GdiPlusColor* border, bool clamp);

 private:
  GdiPlus::Status record(GdiPlus::Status status) noexcept { return mLastResult = status; }
  template <typename F, typename... A>
  GdiPlus::Status call(const Export<F>& function, A... args);

  std::uintptr_t mHandle = 0;
  GdiPlus::Status mLastResult = GdiPlus::Status::Ok;
};
