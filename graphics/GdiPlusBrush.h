#pragma once
// Base of every brush wrapper: owns one native GDI+ brush (mBrush) and keeps
// the last status. Clone and Type only return their status.
#include "graphics/GdiPlusBase.h"

#include <memory>

class GdiPlusBrush : public GdiPlusBase {
 public:
  // No native brush; handle and last status 0.
  GdiPlusBrush() = default;
  ~GdiPlusBrush() override;

  // On Ok `brush` receives a plain GdiPlusBrush around a native copy,
  // whatever this brush's class; on any other status it is set to nil. Not
  // supported: 17, `brush` untouched. The last status is left alone.
  GdiPlus::Status Clone(std::shared_ptr<GdiPlusBrush>& brush) const;
  // Returns the last status and resets it to Ok.
  GdiPlus::Status GetLastStatus() noexcept;
  [[nodiscard]] std::uintptr_t Handle() const noexcept { return mBrush; }
  // Hands this (empty) wrapper a native brush to own. The previous native
  // brush is not released, so only an empty wrapper is given one; writing the
  // handle it already holds changes nothing.
  void setHandle(std::uintptr_t handle) noexcept;
  // GDI+ writes the type straight into `type`; 17 (type untouched) when not
  // supported. The last status is left alone.
  GdiPlus::Status Type(GdiPlus::BrushType& type) const;

 protected:
  // Takes ownership of a native brush, with no GDI+ call.
  explicit GdiPlusBrush(std::uintptr_t handle) noexcept : mBrush(handle) {}
  GdiPlus::Status record(GdiPlus::Status status) noexcept { return mLastResult = status; }

  std::uintptr_t mBrush = 0;
  GdiPlus::Status mLastResult = GdiPlus::Status::Ok;
};
