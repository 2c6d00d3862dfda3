#include "graphics/GdiPlusPen.h"

#include "graphics/GdiPlusBrush.h"
#include "graphics/GdiPlusColor.h"
#include "graphics/GdiPlusCustomLineCap.h"
#include "graphics/GdiPlusHatchBrush.h"
#include "graphics/GdiPlusLinearGradientBrush.h"
#include "graphics/GdiPlusMatrix.h"
#include "graphics/GdiPlusSolidBrush.h"
#include "graphics/GdiPlusTextureBrush.h"
#include "platform/gdiplus/GdiPlusFlat.h"

using namespace GdiPlusFlat;

namespace {
constexpr std::int32_t kWorldUnit = 0;
std::int32_t i32(auto value) { return static_cast<std::int32_t>(value); }
}  // namespace

GdiPlusPen::GdiPlusPen(const GdiPlusBrush* brush, float width) {
  if (!IsGdiPlusSupported()) {
    record(kUnsupported);
    return;
  }
  if (!brush) {
    record(kInvalidParameter);
    return;
  }
  Native pen = nullptr;
  record(Flat(GdipCreatePen2, native(brush->Handle()), width, kWorldUnit, &pen));
  mHandle = handleOf(pen);
}

GdiPlusPen::GdiPlusPen(const GdiPlusColor* color, float width) {
  if (!IsGdiPlusSupported()) {
    record(kUnsupported);
    return;
  }
  if (!color) {
    record(kInvalidParameter);
    return;
  }
  Native pen = nullptr;
  record(Flat(GdipCreatePen1, color->GetValue(), width, kWorldUnit, &pen));
  mHandle = handleOf(pen);
}

GdiPlusPen::~GdiPlusPen() { deleteNative(GdipDeletePen, mHandle); }

std::shared_ptr<GdiPlusPen> GdiPlusPen::Clone() {
  if (!IsGdiPlusSupported()) {
    record(kUnsupported);
    return nullptr;
  }
  Native copy = nullptr;
  if (record(Flat(GdipClonePen, native(mHandle), &copy)) != kOk) return nullptr;
  return std::make_shared<GdiPlusPen>(handleOf(copy), mLastResult);
}

template <typename T>
T GdiPlusPen::readValue(const Reader<T>& function) {
  return readNative<T>(function, mHandle, mLastResult);
}

std::int64_t GdiPlusPen::readCount(const Reader<std::int32_t>& function) {
  if (!IsGdiPlusSupported()) {
    record(kUnsupported);
    return 0;
  }
  std::int32_t count = 0;
  record(Flat(function, native(mHandle), &count));
  return count;
}

template <typename F, typename... A>
GdiPlus::Status GdiPlusPen::call(const Export<F>& function, A... args) {
  if (!IsGdiPlusSupported()) return record(kUnsupported);
  return record(Flat(function, native(mHandle), args...));
}

GdiPlus::PenAlignment GdiPlusPen::GetAlignment() {
  return static_cast<GdiPlus::PenAlignment>(readValue<std::int32_t>(GdipGetPenMode));
}

std::shared_ptr<GdiPlusBrush> GdiPlusPen::GetBrush() {
  if (!IsGdiPlusSupported()) {
    record(kUnsupported);
    return nullptr;
  }
  std::shared_ptr<GdiPlusBrush> brush;
  switch (GetPenType()) {
    case GdiPlus::PenType::SolidColor: brush = std::make_shared<GdiPlusSolidBrush>(); break;
    case GdiPlus::PenType::HatchFill: brush = std::make_shared<GdiPlusHatchBrush>(); break;
    case GdiPlus::PenType::TextureFill: brush = std::make_shared<GdiPlusTextureBrush>(); break;
    case GdiPlus::PenType::PathGradient: brush = std::make_shared<GdiPlusBrush>(); break;
    case GdiPlus::PenType::LinearGradient: brush = std::make_shared<GdiPlusLinearGradientBrush>(); break;
    default: return nullptr;
  }
  Native fill = nullptr;
  record(Flat(GdipGetPenBrushFill, native(mHandle), &fill));
  brush->setHandle(handleOf(fill));
  return brush;
}

GdiPlus::Status GdiPlusPen::GetColor(GdiPlusColor* color) {
  if (!IsGdiPlusSupported()) return record(kUnsupported);
  if (!color) return record(kInvalidParameter);
  if (GetPenType() != GdiPlus::PenType::SolidColor) return record(GdiPlus::Status::WrongState);
  std::uint32_t argb = 0;
  const GdiPlus::Status status = record(Flat(GdipGetPenColor, native(mHandle), &argb));
  if (status == kOk) color->SetValue(argb);
  return status;
}

GdiPlus::Status GdiPlusPen::getArray(const Export<FlatStatus(Native, float*, std::int32_t)>& function,
                                     std::vector<float>* values, std::int64_t count) {
  if (count < 0) return record(kInvalidParameter);
  if (!IsGdiPlusSupported()) return record(kUnsupported);
  std::vector<float> block(static_cast<std::size_t>(count));
  const GdiPlus::Status status = record(Flat(function, native(mHandle), block.data(), i32(count)));
  if (status != kOk) return status;
  if (!values) throwNil("value array");
  *values = std::move(block);
  return status;
}

GdiPlus::Status GdiPlusPen::setArray(const Export<FlatStatus(Native, const float*, std::int32_t)>& function,
                                     const std::vector<float>* values, std::int64_t count) {
  if (count < 0) return record(kInvalidParameter);
  if (!IsGdiPlusSupported()) return record(kUnsupported);
  std::vector<float> block(static_cast<std::size_t>(count));
  if (count > 0 && !values) throwNil("value array");
  for (std::int64_t i = 0; i < count; ++i) block[static_cast<std::size_t>(i)] = elementAt(*values, i);
  return record(Flat(function, native(mHandle), static_cast<const float*>(block.data()), i32(count)));
}

GdiPlus::Status GdiPlusPen::GetCompoundArray(std::vector<float>* values, std::int64_t count) {
  return getArray(GdipGetPenCompoundArray, values, count);
}
std::int64_t GdiPlusPen::GetCompoundArrayCount() { return readCount(GdipGetPenCompoundCount); }

GdiPlus::Status GdiPlusPen::getCap(const Reader<Native>& function, GdiPlusCustomLineCap* cap) {
  if (!cap) return record(kInvalidParameter);
  if (!IsGdiPlusSupported()) return record(kUnsupported);
  Native native_cap = nullptr;
  const GdiPlus::Status status = record(Flat(function, native(mHandle), &native_cap));
  if (status == kOk) cap->setHandle(handleOf(native_cap));
  return status;
}

GdiPlus::Status GdiPlusPen::GetCustomEndCap(GdiPlusCustomLineCap* cap) { return getCap(GdipGetPenCustomEndCap, cap); }
GdiPlus::Status GdiPlusPen::GetCustomStartCap(GdiPlusCustomLineCap* cap) {
  return getCap(GdipGetPenCustomStartCap, cap);
}

GdiPlus::DashCap GdiPlusPen::GetDashCap() {
  return static_cast<GdiPlus::DashCap>(readValue<std::int32_t>(GdipGetPenDashCap197819));
}
float GdiPlusPen::GetDashOffset() { return readValue<float>(GdipGetPenDashOffset); }
GdiPlus::Status GdiPlusPen::GetDashPattern(std::vector<float>* values, std::int64_t count) {
  return getArray(GdipGetPenDashArray, values, count);
}
std::int64_t GdiPlusPen::GetDashPatternCount() { return readCount(GdipGetPenDashCount); }
GdiPlus::DashStyle GdiPlusPen::GetDashStyle() {
  return static_cast<GdiPlus::DashStyle>(readValue<std::int32_t>(GdipGetPenDashStyle));
}
GdiPlus::LineCap GdiPlusPen::GetEndCap() {
  return static_cast<GdiPlus::LineCap>(readValue<std::int32_t>(GdipGetPenEndCap));
}

GdiPlus::Status GdiPlusPen::GetLastStatus() noexcept {
  const GdiPlus::Status status = mLastResult;
  mLastResult = kOk;
  return status;
}

GdiPlus::LineJoin GdiPlusPen::GetLineJoin() {
  return static_cast<GdiPlus::LineJoin>(readValue<std::int32_t>(GdipGetPenLineJoin));
}
float GdiPlusPen::GetMiterLimit() { return readValue<float>(GdipGetPenMiterLimit); }
GdiPlus::PenType GdiPlusPen::GetPenType() {
  return static_cast<GdiPlus::PenType>(readValue<std::int32_t>(GdipGetPenFillType));
}
GdiPlus::LineCap GdiPlusPen::GetStartCap() {
  return static_cast<GdiPlus::LineCap>(readValue<std::int32_t>(GdipGetPenStartCap));
}

GdiPlus::Status GdiPlusPen::GetTransform(GdiPlusMatrix* matrix) {
  if (!matrix) return record(kInvalidParameter);
  return call(GdipGetPenTransform, native(matrix->Handle()));
}

float GdiPlusPen::GetWidth() { return readValue<float>(GdipGetPenWidth); }

GdiPlus::Status GdiPlusPen::MultiplyTransform(const GdiPlusMatrix* matrix, GdiPlus::MatrixOrder order) {
  if (!matrix) return record(kInvalidParameter);
  return call(GdipMultiplyPenTransform, native(matrix->Handle()), i32(order));
}
GdiPlus::Status GdiPlusPen::ResetTransform() { return call(GdipResetPenTransform); }
GdiPlus::Status GdiPlusPen::RotateTransform(float angle, GdiPlus::MatrixOrder order) {
  return call(GdipRotatePenTransform, angle, i32(order));
}
GdiPlus::Status GdiPlusPen::ScaleTransform(float sx, float sy, GdiPlus::MatrixOrder order) {
  return call(GdipScalePenTransform, sx, sy, i32(order));
}

GdiPlus::Status GdiPlusPen::SetAlignment(GdiPlus::PenAlignment alignment) {
  return call(GdipSetPenMode, i32(alignment));
}
GdiPlus::Status GdiPlusPen::SetBrush(const GdiPlusBrush* brush) {
  if (!brush) return record(kInvalidParameter);
  return call(GdipSetPenBrushFill, native(brush->Handle()));
}
GdiPlus::Status GdiPlusPen::SetColor(const GdiPlusColor* color) {
  if (!color) return record(kInvalidParameter);
  return call(GdipSetPenColor, color->GetValue());
}
GdiPlus::Status GdiPlusPen::SetCompoundArray(const std::vector<float>* values, std::int64_t count) {
  return setArray(GdipSetPenCompoundArray, values, count);
}
GdiPlus::Status GdiPlusPen::SetCustomEndCap(const GdiPlusCustomLineCap* cap) {
  return call(GdipSetPenCustomEndCap, native(cap ? cap->Handle() : 0));
}
GdiPlus::Status GdiPlusPen::SetCustomStartCap(const GdiPlusCustomLineCap* cap) {
  return call(GdipSetPenCustomStartCap, native(cap ? cap->Handle() : 0));
}
GdiPlus::Status GdiPlusPen::SetDashCap(GdiPlus::DashCap dashCap) { return call(GdipSetPenDashCap197819, i32(dashCap)); }
GdiPlus::Status GdiPlusPen::SetDashOffset(float offset) { return call(GdipSetPenDashOffset, offset); }
GdiPlus::Status GdiPlusPen::SetDashPattern(const std::vector<float>* values, std::int64_t count) {
  return setArray(GdipSetPenDashArray, values, count);
}
GdiPlus::Status GdiPlusPen::SetDashStyle(GdiPlus::DashStyle style) { return call(GdipSetPenDashStyle, i32(style)); }
GdiPlus::Status GdiPlusPen::SetEndCap(GdiPlus::LineCap cap) { return call(GdipSetPenEndCap, i32(cap)); }
GdiPlus::Status GdiPlusPen::SetLineCap(GdiPlus::LineCap startCap, GdiPlus::LineCap endCap, GdiPlus::DashCap dashCap) {
  return call(GdipSetPenLineCap197819, i32(startCap), i32(endCap), i32(dashCap));
}
GdiPlus::Status GdiPlusPen::SetLineJoin(GdiPlus::LineJoin join) { return call(GdipSetPenLineJoin, i32(join)); }
GdiPlus::Status GdiPlusPen::SetMiterLimit(float limit) { return call(GdipSetPenMiterLimit, limit); }
GdiPlus::Status GdiPlusPen::SetStartCap(GdiPlus::LineCap cap) { return call(GdipSetPenStartCap, i32(cap)); }
GdiPlus::Status GdiPlusPen::SetTransform(const GdiPlusMatrix* matrix) {
  if (!matrix) return record(kInvalidParameter);
  return call(GdipSetPenTransform, native(matrix->Handle()));
}
GdiPlus::Status GdiPlusPen::SetWidth(float width) { return call(GdipSetPenWidth, width); }
GdiPlus::Status GdiPlusPen::TranslateTransform(float dx, float dy, GdiPlus::MatrixOrder order) {
  return call(GdipTranslatePenTransform, dx, dy, i32(order));
}
