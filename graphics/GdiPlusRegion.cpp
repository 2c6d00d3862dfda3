#include "graphics/GdiPlusRegion.h"

#include "graphics/GdiPlusGraphics.h"
#include "graphics/GdiPlusGraphicsPath.h"
#include "graphics/GdiPlusMatrix.h"
#include "graphics/GdiPlusPoint.h"
#include "graphics/GdiPlusPointF.h"
#include "graphics/GdiPlusRect.h"
#include "graphics/GdiPlusRectF.h"
#include "platform/gdiplus/GdiPlusFlat.h"

#include <cstring>

using namespace GdiPlusFlat;
using GdiPlus::CombineMode;

namespace {
std::int32_t i32(auto value) { return static_cast<std::int32_t>(value); }
const void* blockOf(const auto* value) { return static_cast<const void*>(value->Operator_Convert().data()); }
}  // namespace

template <typename C>
void GdiPlusRegion::create(const Export<FlatStatus(C, Native*)>& function, C argument) {
  if (!IsGdiPlusSupported()) {
    record(kUnsupported);
    return;
  }
  Native region = nullptr;
  record(Flat(function, argument, &region));
  mHandle = handleOf(region);
}

GdiPlusRegion::GdiPlusRegion() {
  if (!IsGdiPlusSupported()) {
    record(kUnsupported);
    return;
  }
  Native region = nullptr;
  record(Flat(GdipCreateRegion, &region));
  mHandle = handleOf(region);
}

GdiPlusRegion::GdiPlusRegion(const GdiPlusGraphicsPath* path) {
  if (!path) {
    record(kInvalidParameter);
    return;
  }
  create(GdipCreateRegionPath, native(path->Handle()));
}

GdiPlusRegion::GdiPlusRegion(const GdiPlusRect* rect) {
  if (!rect) {
    record(kInvalidParameter);
    return;
  }
  create(GdipCreateRegionRectI, blockOf(rect));
}

GdiPlusRegion::GdiPlusRegion(const GdiPlusRectF* rect) {
  if (!rect) {
    record(kInvalidParameter);
    return;
  }
  create(GdipCreateRegionRect, blockOf(rect));
}

GdiPlusRegion::GdiPlusRegion(std::uintptr_t hrgn) { create(GdipCreateRegionHrgn, reinterpret_cast<void*>(hrgn)); }

GdiPlusRegion::GdiPlusRegion(const QByteArray* data, std::int64_t size) {
  if (!data) {
    record(kInvalidParameter);
    return;
  }
  if (!IsGdiPlusSupported()) {
    record(kUnsupported);
    return;
  }
  // GDI+ reads as many bytes as the size says: never past the block.
  if (size < 0 || size > data->size()) {
    record(kInvalidParameter);
    return;
  }
  Native region = nullptr;
  record(Flat(GdipCreateRegionRgnData, static_cast<const void*>(data->constData()), i32(size), &region));
  mHandle = handleOf(region);
}

GdiPlusRegion::~GdiPlusRegion() { deleteNative(GdipDeleteRegion, mHandle); }

std::shared_ptr<GdiPlusRegion> GdiPlusRegion::FromHRGN(std::uintptr_t hrgn) {
  return std::make_shared<GdiPlusRegion>(hrgn);
}

void GdiPlusRegion::Handle(std::uintptr_t handle) noexcept {
  // Deleting the region held and keeping its handle would leave a dead one.
  if (handle == mHandle) return;
  deleteNative(GdipDeleteRegion, mHandle);
  mHandle = handle;
}

GdiPlus::Status GdiPlusRegion::GetLastStatus() noexcept {
  const GdiPlus::Status status = mLastResult;
  mLastResult = kOk;
  return status;
}

template <typename F, typename... A>
GdiPlus::Status GdiPlusRegion::call(const Export<F>& function, A... args) {
  if (!IsGdiPlusSupported()) return record(kUnsupported);
  return record(Flat(function, native(mHandle), args...));
}

std::shared_ptr<GdiPlusRegion> GdiPlusRegion::Clone() {
  if (!IsGdiPlusSupported()) {
    record(kUnsupported);
    return nullptr;
  }
  Native copy = nullptr;
  if (record(Flat(GdipCloneRegion, native(mHandle), &copy)) != kOk) return nullptr;
  return std::make_shared<GdiPlusRegion>(handleOf(copy), mLastResult);
}

GdiPlus::Status GdiPlusRegion::combine(const GdiPlusGraphicsPath* path, CombineMode mode) {
  if (!path) return record(kInvalidParameter);
  return call(GdipCombineRegionPath, native(path->Handle()), i32(mode));
}
GdiPlus::Status GdiPlusRegion::combine(const GdiPlusRect* rect, CombineMode mode) {
  if (!rect) return record(kInvalidParameter);
  return call(GdipCombineRegionRectI, blockOf(rect), i32(mode));
}
GdiPlus::Status GdiPlusRegion::combine(const GdiPlusRectF* rect, CombineMode mode) {
  if (!rect) return record(kInvalidParameter);
  return call(GdipCombineRegionRect, blockOf(rect), i32(mode));
}
GdiPlus::Status GdiPlusRegion::combine(const GdiPlusRegion* region, CombineMode mode) {
  if (!region) return record(kInvalidParameter);
  return call(GdipCombineRegionRegion, native(region->mHandle), i32(mode));
}

GdiPlus::Status GdiPlusRegion::Complement(const GdiPlusGraphicsPath* path) {
  return combine(path, CombineMode::Complement);
}
GdiPlus::Status GdiPlusRegion::Complement(const GdiPlusRect* rect) { return combine(rect, CombineMode::Complement); }
GdiPlus::Status GdiPlusRegion::Complement(const GdiPlusRectF* rect) { return combine(rect, CombineMode::Complement); }
GdiPlus::Status GdiPlusRegion::Complement(const GdiPlusRegion* region) {
  return combine(region, CombineMode::Complement);
}
GdiPlus::Status GdiPlusRegion::Exclude(const GdiPlusGraphicsPath* path) { return combine(path, CombineMode::Exclude); }
GdiPlus::Status GdiPlusRegion::Exclude(const GdiPlusRect* rect) { return combine(rect, CombineMode::Exclude); }
GdiPlus::Status GdiPlusRegion::Exclude(const GdiPlusRectF* rect) { return combine(rect, CombineMode::Exclude); }
GdiPlus::Status GdiPlusRegion::Exclude(const GdiPlusRegion* region) { return combine(region, CombineMode::Exclude); }
GdiPlus::Status GdiPlusRegion::ExclusiveOr(const GdiPlusGraphicsPath* path) { return combine(path, CombineMode::Xor); }
GdiPlus::Status GdiPlusRegion::ExclusiveOr(const GdiPlusRect* rect) { return combine(rect, CombineMode::Xor); }
GdiPlus::Status GdiPlusRegion::ExclusiveOr(const GdiPlusRectF* rect) { return combine(rect, CombineMode::Xor); }
GdiPlus::Status GdiPlusRegion::ExclusiveOr(const GdiPlusRegion* region) { return combine(region, CombineMode::Xor); }
GdiPlus::Status GdiPlusRegion::Intersect(const GdiPlusGraphicsPath* path) {
  return combine(path, CombineMode::Intersect);
}
GdiPlus::Status GdiPlusRegion::Intersect(const GdiPlusRect* rect) { return combine(rect, CombineMode::Intersect); }
GdiPlus::Status GdiPlusRegion::Intersect(const GdiPlusRectF* rect) { return combine(rect, CombineMode::Intersect); }
GdiPlus::Status GdiPlusRegion::Intersect(const GdiPlusRegion* region) {
  return combine(region, CombineMode::Intersect);
}
GdiPlus::Status GdiPlusRegion::Union(const GdiPlusGraphicsPath* path) { return combine(path, CombineMode::Union); }
GdiPlus::Status GdiPlusRegion::Union(const GdiPlusRect* rect) { return combine(rect, CombineMode::Union); }
GdiPlus::Status GdiPlusRegion::Union(const GdiPlusRectF* rect) { return combine(rect, CombineMode::Union); }
GdiPlus::Status GdiPlusRegion::Union(const GdiPlusRegion* region) { return combine(region, CombineMode::Union); }

// A Boolean query: the graphics object is required; the answer is read
// whatever the status.
template <typename F, typename... A>
bool GdiPlusRegion::ask(const GdiPlusGraphics* graphics, const Export<F>& function, A... args) {
  if (!graphics) {
    record(kInvalidParameter);
    return false;
  }
  if (!IsGdiPlusSupported()) {
    record(kUnsupported);
    return false;
  }
  BOOL answer = 0;
  record(Flat(function, native(mHandle), args..., native(graphics->Handle()), &answer));
  return answer != 0;
}

bool GdiPlusRegion::Equals(const GdiPlusRegion* region, const GdiPlusGraphics* graphics) {
  if (!region) {
    record(kInvalidParameter);
    return false;
  }
  return ask(graphics, GdipIsEqualRegion, native(region->mHandle));
}

GdiPlus::Status GdiPlusRegion::GetBounds(GdiPlusRect* rect, const GdiPlusGraphics* graphics) {
  if (!rect || !graphics) return record(kInvalidParameter);
  return call(GdipGetRegionBoundsI, native(graphics->Handle()), static_cast<void*>(rect->Operator_Convert().data()));
}

GdiPlus::Status GdiPlusRegion::GetBounds(GdiPlusRectF* rect, const GdiPlusGraphics* graphics) {
  if (!rect || !graphics) return record(kInvalidParameter);
  return call(GdipGetRegionBounds, native(graphics->Handle()), static_cast<void*>(rect->Operator_Convert().data()));
}

GdiPlus::Status GdiPlusRegion::GetData(QByteArray* buffer, std::int64_t bufferSize, std::int64_t& sizeFilled) {
  if (!buffer) return record(kInvalidParameter);
  if (!IsGdiPlusSupported()) return record(kUnsupported);
  // GDI+ writes up to the size given: never past the caller's block.
  if (bufferSize < 0 || bufferSize > buffer->size()) return record(kInvalidParameter);
  std::uint32_t filled = 0;
  record(Flat(GdipGetRegionData, native(mHandle), static_cast<void*>(buffer->data()),
              static_cast<std::uint32_t>(bufferSize), &filled));
  sizeFilled = filled;
  return mLastResult;
}

std::int64_t GdiPlusRegion::GetDataSize() {
  return readNative<std::uint32_t>(GdipGetRegionDataSize, mHandle, mLastResult);
}

std::uintptr_t GdiPlusRegion::GetHRGN(const GdiPlusGraphics* graphics) {
  if (!graphics) {
    record(kInvalidParameter);
    return 0;
  }
  if (!IsGdiPlusSupported()) {
    record(kUnsupported);
    return 0;
  }
  void* hrgn = nullptr;
  record(Flat(GdipGetRegionHRgn, native(mHandle), native(graphics->Handle()), &hrgn));
  return reinterpret_cast<std::uintptr_t>(hrgn);
}

std::int64_t GdiPlusRegion::GetRegionScansCount(const GdiPlusMatrix* matrix) {
  if (!matrix) {
    record(kInvalidParameter);
    return 0;
  }
  if (!IsGdiPlusSupported()) {
    record(kUnsupported);
    return 0;
  }
  std::uint32_t count = 0;
  record(Flat(GdipGetRegionScansCount, native(mHandle), &count, native(matrix->Handle())));
  return count;
}

template <typename R>
GdiPlus::Status GdiPlusRegion::scans(const Export<FlatStatus(Native, void*, std::int32_t*, Native)>& function,
                                     const GdiPlusMatrix* matrix, std::vector<std::shared_ptr<R>>* rects,
                                     std::int64_t& count) {
  if (!matrix) return record(kInvalidParameter);
  if (!IsGdiPlusSupported()) return record(kUnsupported);
  std::int32_t written = 0;
  if (!rects || rects->empty()) {
    record(Flat(function, native(mHandle), nullptr, &written, native(matrix->Handle())));
    count = written;
    return mLastResult;
  }
  // GDI+ writes one record per scan rectangle whatever count the caller
  // gave: the buffer has room for every one.
  const std::int64_t needed = GetRegionScansCount(matrix);
  const std::int64_t room = std::max<std::int64_t>(std::max<std::int64_t>(count, needed), 0);
  std::vector<R> block(static_cast<std::size_t>(room));
  static_assert(sizeof(R) == 16);
  record(Flat(function, native(mHandle), static_cast<void*>(block.data()), &written, native(matrix->Handle())));
  count = written;
  if (mLastResult != kOk) return mLastResult;
  rects->clear();
  for (std::int64_t i = 0; i < std::min<std::int64_t>(written, room); ++i) {
    rects->push_back(std::make_shared<R>(block[static_cast<std::size_t>(i)]));
  }
  return mLastResult;
}

GdiPlus::Status GdiPlusRegion::GetRegionScans(const GdiPlusMatrix* matrix,
                                              std::vector<std::shared_ptr<GdiPlusRect>>* rects, std::int64_t& count) {
  return scans(GdipGetRegionScansI, matrix, rects, count);
}
GdiPlus::Status GdiPlusRegion::GetRegionScans(const GdiPlusMatrix* matrix,
                                              std::vector<std::shared_ptr<GdiPlusRectF>>* rects, std::int64_t& count) {
  return scans(GdipGetRegionScans, matrix, rects, count);
}

bool GdiPlusRegion::IsEmpty(const GdiPlusGraphics* graphics) { return ask(graphics, GdipIsEmptyRegion); }
bool GdiPlusRegion::IsInfinite(const GdiPlusGraphics* graphics) { return ask(graphics, GdipIsInfiniteRegion); }

bool GdiPlusRegion::IsVisible(const GdiPlusPoint* point, const GdiPlusGraphics* graphics) {
  if (!point) {
    record(kInvalidParameter);
    return false;
  }
  return ask(graphics, GdipIsVisibleRegionPointI, i32(point->X()), i32(point->Y()));
}
bool GdiPlusRegion::IsVisible(const GdiPlusPointF* point, const GdiPlusGraphics* graphics) {
  if (!point) {
    record(kInvalidParameter);
    return false;
  }
  return ask(graphics, GdipIsVisibleRegionPoint, point->X(), point->Y());
}
bool GdiPlusRegion::IsVisible(const GdiPlusRect* rect, const GdiPlusGraphics* graphics) {
  if (!rect) {
    record(kInvalidParameter);
    return false;
  }
  return ask(graphics, GdipIsVisibleRegionRectI, i32(rect->X()), i32(rect->Y()), i32(rect->Width()),
             i32(rect->Height()));
}
bool GdiPlusRegion::IsVisible(const GdiPlusRectF* rect, const GdiPlusGraphics* graphics) {
  if (!rect) {
    record(kInvalidParameter);
    return false;
  }
  return ask(graphics, GdipIsVisibleRegionRect, rect->X(), rect->Y(), rect->Width(), rect->Height());
}

GdiPlus::Status GdiPlusRegion::MakeEmpty() { return call(GdipSetEmpty); }
GdiPlus::Status GdiPlusRegion::MakeInfinite() { return call(GdipSetInfinite); }
GdiPlus::Status GdiPlusRegion::Transform(const GdiPlusMatrix* matrix) {
  if (!matrix) return record(kInvalidParameter);
  return call(GdipTransformRegion, native(matrix->Handle()));
}
GdiPlus::Status GdiPlusRegion::Translate(std::int64_t dx, std::int64_t dy) {
  return call(GdipTranslateRegionI, i32(dx), i32(dy));
}
GdiPlus::Status GdiPlusRegion::Translate(float dx, float dy) { return call(GdipTranslateRegion, dx, dy); }
