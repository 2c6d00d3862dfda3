#pragma once
// Base of every brush wrapper: owns one native GDI+ brush (mBrush) and keeps
// the last status. Clone and Type only return their status.
#include "graphics/GdiPlusBase.h"

#include <memory>
#include <vector>

class GdiPlusColor;
class GdiPlusMatrix;

class GdiPlusBrush : public GdiPlusBase {
 public:
  using ColorArray = std::vector<std::shared_ptr<GdiPlusColor>>;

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

  // The steps every brush call shares: 17 when not supported, else the
  // native call with this brush first; the status is recorded.
  template <typename F, typename... A>
  GdiPlus::Status call(const Export<F>& function, A... args) {
    if (!IsGdiPlusSupported()) return record(kUnsupported);
    return record(Flat(function, native(mBrush), args...));
  }
  // Creates the native brush through `function`, whose last argument
  // receives it.
  template <typename F, typename... A>
  void create(const Export<F>& function, A... args) {
    if (!IsGdiPlusSupported()) {
      record(kUnsupported);
      return;
    }
    Native brush = nullptr;
    record(Flat(function, args..., &brush));
    mBrush = handleOf(brush);
  }
  // Reads one 32-bit value (a count, a flag, a mode); 0 when not supported.
  std::int32_t readInt32(const Reader<std::int32_t>& function);
  // Keeps the matrix class out of this header.
  [[nodiscard]] static std::uintptr_t matrixHandle(const GdiPlusMatrix& matrix) noexcept;
  // A call whose first argument after the brush is a matrix: a missing
  // matrix gives 2 without a call.
  template <typename F, typename... A>
  GdiPlus::Status matrixCall(const Export<F>& function, const GdiPlusMatrix* matrix, A... args) {
    if (!matrix) return record(kInvalidParameter);
    return call(function, native(matrixHandle(*matrix)), args...);
  }

  // Blend factors and preset colours, each with their positions. Readers
  // fill both arrays with exactly `count` entries on Ok and leave them
  // untouched otherwise; setters read `count` entries of each array, raising
  // before any GDI+ call on a short array or an empty colour. A negative
  // count gives 2.
  using BlendReader = Export<FlatStatus(Native, float*, float*, std::int32_t)>;
  using BlendWriter = Export<FlatStatus(Native, const float*, const float*, std::int32_t)>;
  using PresetBlendReader = Export<FlatStatus(Native, std::uint32_t*, float*, std::int32_t)>;
  using PresetBlendWriter = Export<FlatStatus(Native, const std::uint32_t*, const float*, std::int32_t)>;
  GdiPlus::Status getBlend(const BlendReader& function, std::vector<float>& factors, std::vector<float>& positions,
                           std::int64_t count);
  GdiPlus::Status setBlend(const BlendWriter& function, const std::vector<float>& factors,
                           const std::vector<float>& positions, std::int64_t count);
  GdiPlus::Status getPresetBlend(const PresetBlendReader& function, ColorArray& colors, std::vector<float>& positions,
                                 std::int64_t count);
  GdiPlus::Status setPresetBlend(const PresetBlendWriter& function, const ColorArray& colors,
                                 const std::vector<float>& positions, std::int64_t count);

  std::uintptr_t mBrush = 0;
  GdiPlus::Status mLastResult = GdiPlus::Status::Ok;
};
