#pragma once
// A native GDI+ pen: colour or brush fill, width, alignment, caps, joins,
// dashes, compound lines and its own transformation.
#include "graphics/GdiPlusBase.h"

#include <memory>
#include <vector>

class GdiPlusBrush;
class GdiPlusColor;
class GdiPlusCustomLineCap;
class GdiPlusMatrix;

class GdiPlusPen final : public GdiPlusBase {
 public:
  // Both test support first (17), then a missing brush or colour (2); the
  // width is in world units.
  GdiPlusPen(const GdiPlusBrush* brush, float width);
  GdiPlusPen(const GdiPlusColor* color, float width);
  // Takes ownership of a native pen, with no GDI+ call.
  GdiPlusPen(std::uintptr_t handle, GdiPlus::Status status) noexcept : mHandle(handle), mLastResult(status) {}
  ~GdiPlusPen() override;

  // A pen owning a native copy, or nil.
  [[nodiscard]] std::shared_ptr<GdiPlusPen> Clone();

  [[nodiscard]] GdiPlus::PenAlignment GetAlignment();
  // A new brush of the class that matches the pen's type, owning a native
  // copy of the pen's fill; nil when not supported or the type is unknown.
  [[nodiscard]] std::shared_ptr<GdiPlusBrush> GetBrush();
  // Only for a solid pen (else 8, WrongState); on Ok the colour receives the
  // pen's colour through SetValue.
  GdiPlus::Status GetColor(GdiPlusColor* color);
  // On Ok the array holds exactly `count` values. A negative count gives 2.
  GdiPlus::Status GetCompoundArray(std::vector<float>* values, std::int64_t count);
  [[nodiscard]] std::int64_t GetCompoundArrayCount();
  // On Ok the cap object owns a native copy of the pen's cap.
  GdiPlus::Status GetCustomEndCap(GdiPlusCustomLineCap* cap);
  GdiPlus::Status GetCustomStartCap(GdiPlusCustomLineCap* cap);
  [[nodiscard]] GdiPlus::DashCap GetDashCap();
  [[nodiscard]] float GetDashOffset();
  GdiPlus::Status GetDashPattern(std::vector<float>* values, std::int64_t count);
  [[nodiscard]] std::int64_t GetDashPatternCount();
  [[nodiscard]] GdiPlus::DashStyle GetDashStyle();
  [[nodiscard]] GdiPlus::LineCap GetEndCap();
  GdiPlus::Status GetLastStatus() noexcept;
  [[nodiscard]] GdiPlus::LineJoin GetLineJoin();
  [[nodiscard]] float GetMiterLimit();
  [[nodiscard]] GdiPlus::PenType GetPenType();
  [[nodiscard]] GdiPlus::LineCap GetStartCap();
  // GDI+ writes the pen's transformation into the given matrix.
  GdiPlus::Status GetTransform(GdiPlusMatrix* matrix);
  [[nodiscard]] float GetWidth();
  [[nodiscard]] std::uintptr_t Handle() const noexcept { return mHandle; }

  GdiPlus::Status MultiplyTransform(const GdiPlusMatrix* matrix, GdiPlus::MatrixOrder order);
  GdiPlus::Status ResetTransform();
  GdiPlus::Status RotateTransform(float angle, GdiPlus::MatrixOrder order);
  GdiPlus::Status ScaleTransform(float sx, float sy, GdiPlus::MatrixOrder order);

  GdiPlus::Status SetAlignment(GdiPlus::PenAlignment alignment);
  GdiPlus::Status SetBrush(const GdiPlusBrush* brush);
  GdiPlus::Status SetColor(const GdiPlusColor* color);
  // A negative count gives 2; the array must hold at least `count` values.
  GdiPlus::Status SetCompoundArray(const std::vector<float>* values, std::int64_t count);
  // A missing cap hands GDI+ a null cap.
  GdiPlus::Status SetCustomEndCap(const GdiPlusCustomLineCap* cap);
  GdiPlus::Status SetCustomStartCap(const GdiPlusCustomLineCap* cap);
  GdiPlus::Status SetDashCap(GdiPlus::DashCap dashCap);
  GdiPlus::Status SetDashOffset(float offset);
  GdiPlus::Status SetDashPattern(const std::vector<float>* values, std::int64_t count);
  GdiPlus::Status SetDashStyle(GdiPlus::DashStyle style);
  GdiPlus::Status SetEndCap(GdiPlus::LineCap cap);
  GdiPlus::Status SetLineCap(GdiPlus::LineCap startCap, GdiPlus::LineCap endCap, GdiPlus::DashCap dashCap);
  GdiPlus::Status SetLineJoin(GdiPlus::LineJoin join);
  GdiPlus::Status SetMiterLimit(float limit);
  GdiPlus::Status SetStartCap(GdiPlus::LineCap cap);
  GdiPlus::Status SetTransform(const GdiPlusMatrix* matrix);
  GdiPlus::Status SetWidth(float width);
  GdiPlus::Status TranslateTransform(float dx, float dy, GdiPlus::MatrixOrder order);

 private:
  GdiPlus::Status record(GdiPlus::Status status) noexcept { return mLastResult = status; }
  template <typename T>
  T readValue(const Reader<T>& function);
  std::int64_t readCount(const Reader<std::int32_t>& function);
  template <typename F, typename... A>
  GdiPlus::Status call(const Export<F>& function, A... args);
  GdiPlus::Status getCap(const Reader<Native>& function, GdiPlusCustomLineCap* cap);
  GdiPlus::Status getArray(const Export<FlatStatus(Native, float*, std::int32_t)>& function, std::vector<float>* values,
                           std::int64_t count);
  GdiPlus::Status setArray(const Export<FlatStatus(Native, const float*, std::int32_t)>& function,
                           const std::vector<float>* values, std::int64_t count);

  std::uintptr_t mHandle = 0;
  GdiPlus::Status mLastResult = GdiPlus::Status::Ok;
};
