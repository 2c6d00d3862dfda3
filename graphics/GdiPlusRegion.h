#pragma once
// A native GDI+ region: an area made from rectangles, paths, other regions
// or serialized region data, combined, transformed, serialized and
// hit-tested.
#include "graphics/GdiPlusBase.h"

#include <QByteArray>

#include <memory>
#include <vector>

class GdiPlusGraphics;
class GdiPlusGraphicsPath;
class GdiPlusMatrix;
class GdiPlusPoint;
class GdiPlusPointF;
class GdiPlusRect;
class GdiPlusRectF;

class GdiPlusRegion final : public GdiPlusBase {
 public:
  // Infinite.
  GdiPlusRegion();
  // A missing path or rectangle gives 2 and no region.
  explicit GdiPlusRegion(const GdiPlusGraphicsPath* path);
  explicit GdiPlusRegion(const GdiPlusRect* rect);
  explicit GdiPlusRegion(const GdiPlusRectF* rect);
  // From a GDI region, which stays the caller's.
  explicit GdiPlusRegion(std::uintptr_t hrgn);
  // Takes ownership of a native region, with no GDI+ call.
  GdiPlusRegion(std::uintptr_t handle, GdiPlus::Status status) noexcept : mHandle(handle), mLastResult(status) {}
  // From serialized region data; a missing block gives 2, a size beyond it
  // (or below 0) gives 2 without a call.
  GdiPlusRegion(const QByteArray* data, std::int64_t size);
  ~GdiPlusRegion() override;

  // A new region whatever its status.
  [[nodiscard]] static std::shared_ptr<GdiPlusRegion> FromHRGN(std::uintptr_t hrgn);

  [[nodiscard]] std::uintptr_t Handle() const noexcept { return mHandle; }
  // Deletes the native region held and takes this one; taking the one
  // already held changes nothing.
  void Handle(std::uintptr_t handle) noexcept;
  GdiPlus::Status GetLastStatus() noexcept;
  // A region owning a native copy, or nil.
  [[nodiscard]] std::shared_ptr<GdiPlusRegion> Clone();

  // Combining; a missing argument gives 2 and leaves the region unchanged.
  GdiPlus::Status Complement(const GdiPlusGraphicsPath* path);
  GdiPlus::Status Complement(const GdiPlusRect* rect);
  GdiPlus::Status Complement(const GdiPlusRectF* rect);
  GdiPlus::Status Complement(const GdiPlusRegion* region);
  GdiPlus::Status Exclude(const GdiPlusGraphicsPath* path);
  GdiPlus::Status Exclude(const GdiPlusRect* rect);
  GdiPlus::Status Exclude(const GdiPlusRectF* rect);
  GdiPlus::Status Exclude(const GdiPlusRegion* region);
  GdiPlus::Status ExclusiveOr(const GdiPlusGraphicsPath* path);
  GdiPlus::Status ExclusiveOr(const GdiPlusRect* rect);
  GdiPlus::Status ExclusiveOr(const GdiPlusRectF* rect);
  GdiPlus::Status ExclusiveOr(const GdiPlusRegion* region);
  GdiPlus::Status Intersect(const GdiPlusGraphicsPath* path);
  GdiPlus::Status Intersect(const GdiPlusRect* rect);
  GdiPlus::Status Intersect(const GdiPlusRectF* rect);
  GdiPlus::Status Intersect(const GdiPlusRegion* region);
  GdiPlus::Status Union(const GdiPlusGraphicsPath* path);
  GdiPlus::Status Union(const GdiPlusRect* rect);
  GdiPlus::Status Union(const GdiPlusRectF* rect);
  GdiPlus::Status Union(const GdiPlusRegion* region);

  // Queries; a missing argument gives 2 (false, 0).
  [[nodiscard]] bool Equals(const GdiPlusRegion* region, const GdiPlusGraphics* graphics);
  GdiPlus::Status GetBounds(GdiPlusRect* rect, const GdiPlusGraphics* graphics);
  GdiPlus::Status GetBounds(GdiPlusRectF* rect, const GdiPlusGraphics* graphics);
  // GDI+'s serialized form into the block; a size beyond the block gives 2
  // without a call.
  GdiPlus::Status GetData(QByteArray* buffer, std::int64_t bufferSize, std::int64_t& sizeFilled);
  [[nodiscard]] std::int64_t GetDataSize();
  // A new GDI region handle, the caller's.
  [[nodiscard]] std::uintptr_t GetHRGN(const GdiPlusGraphics* graphics);
  // With an empty array only the count is asked; otherwise on Ok the array
  // holds exactly the scan rectangles.
  GdiPlus::Status GetRegionScans(const GdiPlusMatrix* matrix, std::vector<std::shared_ptr<GdiPlusRect>>* rects,
                                 std::int64_t& count);
  GdiPlus::Status GetRegionScans(const GdiPlusMatrix* matrix, std::vector<std::shared_ptr<GdiPlusRectF>>* rects,
                                 std::int64_t& count);
  [[nodiscard]] std::int64_t GetRegionScansCount(const GdiPlusMatrix* matrix);
  [[nodiscard]] bool IsEmpty(const GdiPlusGraphics* graphics);
  [[nodiscard]] bool IsInfinite(const GdiPlusGraphics* graphics);
  [[nodiscard]] bool IsVisible(const GdiPlusPoint* point, const GdiPlusGraphics* graphics);
  [[nodiscard]] bool IsVisible(const GdiPlusPointF* point, const GdiPlusGraphics* graphics);
  [[nodiscard]] bool IsVisible(const GdiPlusRect* rect, const GdiPlusGraphics* graphics);
  [[nodiscard]] bool IsVisible(const GdiPlusRectF* rect, const GdiPlusGraphics* graphics);

  GdiPlus::Status MakeEmpty();
  GdiPlus::Status MakeInfinite();
  // A missing matrix gives 2.
  GdiPlus::Status Transform(const GdiPlusMatrix* matrix);
  GdiPlus::Status Translate(std::int64_t dx, std::int64_t dy);
  GdiPlus::Status Translate(float dx, float dy);

 private:
  GdiPlus::Status record(GdiPlus::Status status) noexcept { return mLastResult = status; }
  template <typename F, typename... A>
  GdiPlus::Status call(const Export<F>& function, A... args);
  template <typename C>
  void create(const Export<FlatStatus(C, Native*)>& function, C argument);
  GdiPlus::Status combine(const GdiPlusGraphicsPath* path, GdiPlus::CombineMode mode);
  GdiPlus::Status combine(const GdiPlusRect* rect, GdiPlus::CombineMode mode);
  GdiPlus::Status combine(const GdiPlusRectF* rect, GdiPlus::CombineMode mode);
  GdiPlus::Status combine(const GdiPlusRegion* region, GdiPlus::CombineMode mode);
  template <typename F, typename... A>
  bool ask(const GdiPlusGraphics* graphics, const Export<F>& function, A... args);
  template <typename R>
  GdiPlus::Status scans(const Export<FlatStatus(Native, void*, std::int32_t*, Native)>& function,
                        const GdiPlusMatrix* matrix, std::vector<std::shared_ptr<R>>* rects, std::int64_t& count);

  std::uintptr_t mHandle = 0;
  GdiPlus::Status mLastResult = GdiPlus::Status::Ok;
};
