#include "graphics/GdiPlusCustomLineCap.h"

#include "graphics/GdiPlusGraphicsPath.h"
#include "platform/gdiplus/GdiPlusFlat.h"

using namespace GdiPlusFlat;

GdiPlusCustomLineCap::GdiPlusCustomLineCap(const GdiPlusGraphicsPath* fillPath, const GdiPlusGraphicsPath* strokePath,
                                           GdiPlus::LineCap baseCap, float baseInset) {
  if (!IsGdiPlusSupported()) {
    record(kUnsupported);
    return;
  }
  Native cap = nullptr;
  record(Flat(GdipCreateCustomLineCap, native(fillPath ? fillPath->Handle() : 0),
              native(strokePath ? strokePath->Handle() : 0), static_cast<std::int32_t>(baseCap), baseInset, &cap));
  mHandle = handleOf(cap);
}

GdiPlusCustomLineCap::~GdiPlusCustomLineCap() { deleteNative(GdipDeleteCustomLineCap, mHandle); }

std::shared_ptr<GdiPlusCustomLineCap> GdiPlusCustomLineCap::Clone() {
  if (!IsGdiPlusSupported()) {
    record(kUnsupported);
    return nullptr;
  }
  Native copy = nullptr;
  if (record(Flat(GdipCloneCustomLineCap, native(mHandle), &copy)) != kOk) return nullptr;
  return std::make_shared<GdiPlusCustomLineCap>(handleOf(copy), mLastResult);
}

template <typename T>
T GdiPlusCustomLineCap::readValue(const Reader<T>& function) {
  return readNative<T>(function, mHandle, mLastResult);
}

GdiPlus::LineCap GdiPlusCustomLineCap::GetBaseCap() {
  return static_cast<GdiPlus::LineCap>(readValue<std::int32_t>(GdipGetCustomLineCapBaseCap));
}
float GdiPlusCustomLineCap::GetBaseInset() { return readValue<float>(GdipGetCustomLineCapBaseInset); }
GdiPlus::LineJoin GdiPlusCustomLineCap::GetStrokeJoin() {
  return static_cast<GdiPlus::LineJoin>(readValue<std::int32_t>(GdipGetCustomLineCapStrokeJoin));
}
float GdiPlusCustomLineCap::GetWidthScale() { return readValue<float>(GdipGetCustomLineCapWidthScale); }

GdiPlus::Status GdiPlusCustomLineCap::GetLastStatus() noexcept {
  const GdiPlus::Status status = mLastResult;
  mLastResult = kOk;
  return status;
}

GdiPlus::Status GdiPlusCustomLineCap::GetStrokeCaps(GdiPlus::LineCap& startCap, GdiPlus::LineCap& endCap) {
  if (!IsGdiPlusSupported()) return record(kUnsupported);
  return record(Flat(GdipGetCustomLineCapStrokeCaps, native(mHandle), reinterpret_cast<std::int32_t*>(&startCap),
                     reinterpret_cast<std::int32_t*>(&endCap)));
}

void GdiPlusCustomLineCap::setHandle(std::uintptr_t handle) noexcept {
  if (handle == mHandle) return;
  deleteNative(GdipDeleteCustomLineCap, mHandle);
  mHandle = handle;
}

GdiPlus::Status GdiPlusCustomLineCap::SetBaseCap(GdiPlus::LineCap baseCap) {
  if (!IsGdiPlusSupported()) return record(kUnsupported);
  return record(Flat(GdipSetCustomLineCapBaseCap, native(mHandle), static_cast<std::int32_t>(baseCap)));
}

GdiPlus::Status GdiPlusCustomLineCap::SetBaseInset(float inset) {
  if (!IsGdiPlusSupported()) return record(kUnsupported);
  return record(Flat(GdipSetCustomLineCapBaseInset, native(mHandle), inset));
}

GdiPlus::Status GdiPlusCustomLineCap::SetStrokeCaps(GdiPlus::LineCap startCap, GdiPlus::LineCap endCap) {
  if (!IsGdiPlusSupported()) return record(kUnsupported);
  return record(Flat(GdipSetCustomLineCapStrokeCaps, native(mHandle), static_cast<std::int32_t>(startCap),
                     static_cast<std::int32_t>(endCap)));
}

GdiPlus::Status GdiPlusCustomLineCap::SetStrokeJoin(GdiPlus::LineJoin join) {
  if (!IsGdiPlusSupported()) return record(kUnsupported);
  return record(Flat(GdipSetCustomLineCapStrokeJoin, native(mHandle), static_cast<std::int32_t>(join)));
}

GdiPlus::Status GdiPlusCustomLineCap::SetWidthScale(float scale) {
  if (!IsGdiPlusSupported()) return record(kUnsupported);
  return record(Flat(GdipSetCustomLineCapWidthScale, native(mHandle), scale));
}
