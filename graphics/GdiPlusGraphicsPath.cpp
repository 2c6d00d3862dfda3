#include "graphics/GdiPlusGraphicsPath.h"

#include "platform/gdiplus/GdiPlusFlat.h"

using namespace GdiPlusFlat;

GdiPlusGraphicsPath::GdiPlusGraphicsPath(GdiPlus::FillMode mode) {
  if (!IsGdiPlusSupported()) {
    record(kUnsupported);
    return;
  }
  Native path = nullptr;
  record(Flat(GdipCreatePath, static_cast<std::int32_t>(mode), &path));
  mHandle = handleOf(path);
}

GdiPlusGraphicsPath::~GdiPlusGraphicsPath() { deleteNative(GdipDeletePath, mHandle); }

GdiPlus::Status GdiPlusGraphicsPath::GetLastStatus() noexcept {
  const GdiPlus::Status status = mLastResult;
  mLastResult = kOk;
  return status;
}

GdiPlus::Status GdiPlusGraphicsPath::AddEllipseI(std::int64_t x, std::int64_t y, std::int64_t width,
                                                 std::int64_t height) {
  if (!IsGdiPlusSupported()) return record(kUnsupported);
  return record(Flat(GdipAddPathEllipseI, native(mHandle), static_cast<std::int32_t>(x), static_cast<std::int32_t>(y),
                     static_cast<std::int32_t>(width), static_cast<std::int32_t>(height)));
}

GdiPlus::Status GdiPlusGraphicsPath::AddLinesI2(const std::vector<std::int64_t>& points) {
  if (!IsGdiPlusSupported()) return record(kUnsupported);
  const std::size_t count = points.empty() ? 0 : (points.size() - 1) / 2;
  std::vector<std::int32_t> block(count * 2);
  for (std::size_t i = 0; i < count * 2; ++i) block[i] = static_cast<std::int32_t>(points[i + 1]);
  return record(Flat(GdipAddPathLine2I, native(mHandle), static_cast<const void*>(block.data()),
                     static_cast<std::int32_t>(count)));
}

GdiPlus::Status GdiPlusGraphicsPath::CloseAllFigures() {
  if (!IsGdiPlusSupported()) return record(kUnsupported);
  return record(Flat(GdipClosePathFigures, native(mHandle)));
}
