#pragma once
// A GDI+ custom line cap: a shape drawn at a line's start or end, from a fill
// path, a stroke path or both, around a base cap. No operation gives status 2:
// without a native cap GDI+ receives a null handle and answers itself.
#include "graphics/GdiPlusBase.h"

#include <memory>

class GdiPlusGraphicsPath;

class GdiPlusCustomLineCap final : public GdiPlusBase {
 public:
  // No native cap until a handle is assigned.
  GdiPlusCustomLineCap() = default;
  // A missing path passes a null path.
  GdiPlusCustomLineCap(const GdiPlusGraphicsPath* fillPath, const GdiPlusGraphicsPath* strokePath,
                       GdiPlus::LineCap baseCap, float baseInset);
  // Takes ownership of a native cap, with no GDI+ call.
  GdiPlusCustomLineCap(std::uintptr_t handle, GdiPlus::Status status) noexcept : mHandle(handle), mLastResult(status) {}
  ~GdiPlusCustomLineCap() override;

  // A cap owning a native copy, or nil.
  [[nodiscard]] std::shared_ptr<GdiPlusCustomLineCap> Clone();
  [[nodiscard]] GdiPlus::LineCap GetBaseCap();
  [[nodiscard]] float GetBaseInset();
  GdiPlus::Status GetLastStatus() noexcept;
  // GDI+ writes straight into the two variables (untouched when not supported).
  GdiPlus::Status GetStrokeCaps(GdiPlus::LineCap& startCap, GdiPlus::LineCap& endCap);
  [[nodiscard]] GdiPlus::LineJoin GetStrokeJoin();
  [[nodiscard]] float GetWidthScale();
  [[nodiscard]] std::uintptr_t Handle() const noexcept { return mHandle; }
  // Releases the held native cap, then owns the given one; writing the held
  // handle again changes nothing (a cap never keeps a deleted native cap).
  void setHandle(std::uintptr_t handle) noexcept;
  GdiPlus::Status SetBaseCap(GdiPlus::LineCap baseCap);
  GdiPlus::Status SetBaseInset(float inset);
  GdiPlus::Status SetStrokeCaps(GdiPlus::LineCap startCap, GdiPlus::LineCap endCap);
  GdiPlus::Status SetStrokeJoin(GdiPlus::LineJoin join);
  GdiPlus::Status SetWidthScale(float scale);

 private:
  GdiPlus::Status record(GdiPlus::Status status) noexcept { return mLastResult = status; }
  template <typename T>
  T readValue(const Reader<T>& function);

  std::uintptr_t mHandle = 0;
  GdiPlus::Status mLastResult = GdiPlus::Status::Ok;
};
