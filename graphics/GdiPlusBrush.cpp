#include "graphics/GdiPlusBrush.h"

#include <QtGlobal>

GdiPlusBrush::~GdiPlusBrush() { deleteNative("GdipDeleteBrush", mBrush); }

GdiPlus::Status GdiPlusBrush::Clone(std::shared_ptr<GdiPlusBrush>& brush) const {
  if (!IsGdiPlusSupported()) return kUnsupported;
  void* copy = nullptr;
  const GdiPlus::Status status = Flat("GdipCloneBrush", native(mBrush), &copy);
  if (status == kOk) {
    brush = std::shared_ptr<GdiPlusBrush>(new GdiPlusBrush(handleOf(copy)));
  } else {
    brush.reset();
  }
  return status;
}

GdiPlus::Status GdiPlusBrush::GetLastStatus() noexcept {
  const GdiPlus::Status status = mLastResult;
  mLastResult = kOk;
  return status;
}

void GdiPlusBrush::setHandle(std::uintptr_t handle) noexcept {
  Q_ASSERT_X(mBrush == 0 || mBrush == handle, "GdiPlusBrush::setHandle", "a held native brush would be lost");
  mBrush = handle;
}

GdiPlus::Status GdiPlusBrush::Type(GdiPlus::BrushType& type) const {
  if (!IsGdiPlusSupported()) return kUnsupported;
  auto* out = reinterpret_cast<std::int32_t*>(&type);
  return Flat("GdipGetBrushType", native(mBrush), out);
}
