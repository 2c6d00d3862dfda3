#pragma once
// A native GDI+ graphics path: figures of lines, curves, shapes and text
// outlines, its queries and hit tests, and its geometry. Also the plain
// record of a path's points and point types.
#include "graphics/GdiPlusBase.h"

#include <QString>

#include <memory>
#include <vector>

class GdiPlusFontFamily;
class GdiPlusGraphics;
class GdiPlusMatrix;
class GdiPlusPen;
class GdiPlusPoint;
class GdiPlusPointF;
class GdiPlusRect;
class GdiPlusRectF;
class GdiPlusStringFormat;

// A path's points and their GDI+ point types; Count leading entries of each
// list are valid.
struct GdiPlusPathData {
  std::int64_t Count = 0;
  std::vector<std::shared_ptr<GdiPlusPointF>> Points;
  std::vector<GdiPlus::PathPointType> Types;
};

class GdiPlusGraphicsPath final : public GdiPlusBase {
 public:
  template <typename T>
  using Array = std::vector<std::shared_ptr<T>>;

  explicit GdiPlusGraphicsPath(GdiPlus::FillMode mode = GdiPlus::FillMode::Alternate);
  // A path of the first `count` points and types of the lists.
  GdiPlusGraphicsPath(const Array<GdiPlusPoint>* points, const std::vector<GdiPlus::PathPointType>* types,
                      std::int64_t count, GdiPlus::FillMode mode);
  GdiPlusGraphicsPath(const Array<GdiPlusPointF>* points, const std::vector<GdiPlus::PathPointType>* types,
                      std::int64_t count, GdiPlus::FillMode mode);
  // Takes ownership of a native path, with no GDI+ call.
  GdiPlusGraphicsPath(std::uintptr_t handle, GdiPlus::Status status) noexcept : mHandle(handle), mLastResult(status) {}
  ~GdiPlusGraphicsPath() override;

  [[nodiscard]] std::uintptr_t Handle() const noexcept { return mHandle; }
  // Deletes the native path held and takes this one; taking the one already
  // held changes nothing.
  void Handle(std::uintptr_t handle) noexcept;
  GdiPlus::Status GetLastStatus() noexcept;
  // A path owning a native copy, or nil.
  [[nodiscard]] std::shared_ptr<GdiPlusGraphicsPath> Clone();

  // ---- Figures. Object forms: a missing object gives 2. ----
  GdiPlus::Status AddArc(const GdiPlusRectF* rect, float startAngle, float sweepAngle);
  GdiPlus::Status AddArc(float x, float y, float width, float height, float startAngle, float sweepAngle);
  GdiPlus::Status AddArcI(const GdiPlusRect* rect, float startAngle, float sweepAngle);
  GdiPlus::Status AddArcI(std::int64_t x, std::int64_t y, std::int64_t width, std::int64_t height, float startAngle,
                          float sweepAngle);
  GdiPlus::Status AddBezier(const Array<GdiPlusPointF>* points, std::int64_t count);
  GdiPlus::Status AddBezier(const GdiPlusPointF* pt1, const GdiPlusPointF* pt2, const GdiPlusPointF* pt3,
                            const GdiPlusPointF* pt4);
  GdiPlus::Status AddBezier(float x1, float y1, float x2, float y2, float x3, float y3, float x4, float y4);
  GdiPlus::Status AddBezierI(const Array<GdiPlusPoint>* points, std::int64_t count);
  GdiPlus::Status AddBezierI(const GdiPlusPoint* pt1, const GdiPlusPoint* pt2, const GdiPlusPoint* pt3,
                             const GdiPlusPoint* pt4);
  GdiPlus::Status AddBezierI(std::int64_t x1, std::int64_t y1, std::int64_t x2, std::int64_t y2, std::int64_t x3,
                             std::int64_t y3, std::int64_t x4, std::int64_t y4);
  GdiPlus::Status AddBezierI2(const std::vector<std::int64_t>& values, std::int64_t dx, std::int64_t dy);
  GdiPlus::Status AddClosedCurve(const Array<GdiPlusPointF>* points, std::int64_t count);
  GdiPlus::Status AddClosedCurve(const Array<GdiPlusPointF>* points, std::int64_t count, float tension);
  GdiPlus::Status AddClosedCurveI(const Array<GdiPlusPoint>* points, std::int64_t count);
  GdiPlus::Status AddClosedCurveI(const Array<GdiPlusPoint>* points, std::int64_t count, float tension);
  GdiPlus::Status AddClosedCurveI2(const std::vector<std::int64_t>& values, std::int64_t dx, std::int64_t dy,
                                   float tension);
  GdiPlus::Status AddCurve(const Array<GdiPlusPointF>* points, std::int64_t count);
  GdiPlus::Status AddCurve(const Array<GdiPlusPointF>* points, std::int64_t count, std::int64_t offset,
                           std::int64_t numberOfSegments, float tension);
  GdiPlus::Status AddCurve(const Array<GdiPlusPointF>* points, std::int64_t count, float tension);
  GdiPlus::Status AddCurveI(const Array<GdiPlusPoint>* points, std::int64_t count);
  GdiPlus::Status AddCurveI(const Array<GdiPlusPoint>* points, std::int64_t count, std::int64_t offset,
                            std::int64_t numberOfSegments, float tension);
  GdiPlus::Status AddCurveI(const Array<GdiPlusPoint>* points, std::int64_t count, float tension);
  GdiPlus::Status AddEllipse(const GdiPlusRectF* rect);
  GdiPlus::Status AddEllipse(float x, float y, float width, float height);
  GdiPlus::Status AddEllipseI(const GdiPlusRect* rect);
  GdiPlus::Status AddEllipseI(std::int64_t x, std::int64_t y, std::int64_t width, std::int64_t height);
  GdiPlus::Status AddLine(const GdiPlusPointF* pt1, const GdiPlusPointF* pt2);
  GdiPlus::Status AddLine(float x1, float y1, float x2, float y2);
  GdiPlus::Status AddLineI(const GdiPlusPoint* pt1, const GdiPlusPoint* pt2);
  GdiPlus::Status AddLineI(std::int64_t x1, std::int64_t y1, std::int64_t x2, std::int64_t y2);
  GdiPlus::Status AddLines(const Array<GdiPlusPointF>* points, std::int64_t count);
  GdiPlus::Status AddLinesI(const Array<GdiPlusPoint>* points, std::int64_t count);
  // Value arrays: entry 0 is not used; x and y alternate from entry 1 on, so
  // the point count is the last index / 2. An odd last index raises
  // OutOfBoundsException before any call; an empty array gives 2.
  GdiPlus::Status AddLinesI2(const std::vector<std::int64_t>& values);
  GdiPlus::Status AddPie(const GdiPlusRectF* rect, float startAngle, float sweepAngle);
  GdiPlus::Status AddPie(float x, float y, float width, float height, float startAngle, float sweepAngle);
  GdiPlus::Status AddPieI(const GdiPlusRect* rect, float startAngle, float sweepAngle);
  GdiPlus::Status AddPieI(std::int64_t x, std::int64_t y, std::int64_t width, std::int64_t height, float startAngle,
                          float sweepAngle);
  GdiPlus::Status AddPolygon(const Array<GdiPlusPointF>* points, std::int64_t count);
  GdiPlus::Status AddPolygonI(const Array<GdiPlusPoint>* points, std::int64_t count);
  GdiPlus::Status AddPolygonI2(const std::vector<std::int64_t>& values, std::int64_t dx, std::int64_t dy);
  GdiPlus::Status AddRectangle(const GdiPlusRectF* rect);
  GdiPlus::Status AddRectangleI(const GdiPlusRect* rect);
  GdiPlus::Status AddRectangles(const Array<GdiPlusRectF>* rects, std::int64_t count);
  GdiPlus::Status AddRectanglesI(const Array<GdiPlusRect>* rects, std::int64_t count);
  // Text outlines; a length of -1 is the whole text, longer lengths are cut
  // to it. The origin forms lay the text out in a 32000 x 32000 box there.
  // A missing origin or rectangle gives 2; a missing family or format is
  // handed to GDI+ as none.
  GdiPlus::Status AddString(const QString& text, std::int64_t length, const GdiPlusFontFamily* family,
                            GdiPlus::FontStyle style, float emSize, const GdiPlusPoint* origin,
                            const GdiPlusStringFormat* format);
  GdiPlus::Status AddString(const QString& text, std::int64_t length, const GdiPlusFontFamily* family,
                            GdiPlus::FontStyle style, float emSize, const GdiPlusPointF* origin,
                            const GdiPlusStringFormat* format);
  GdiPlus::Status AddString(const QString& text, std::int64_t length, const GdiPlusFontFamily* family,
                            GdiPlus::FontStyle style, float emSize, const GdiPlusRect* layoutRect,
                            const GdiPlusStringFormat* format);
  GdiPlus::Status AddString(const QString& text, std::int64_t length, const GdiPlusFontFamily* family,
                            GdiPlus::FontStyle style, float emSize, const GdiPlusRectF* layoutRect,
                            const GdiPlusStringFormat* format);
  GdiPlus::Status ClearMarkers();

  // ---- Figures, fill mode and markers. ----
  GdiPlus::Status CloseAllFigures();
  GdiPlus::Status CloseFigure();
  GdiPlus::Status StartFigure();
  GdiPlus::Status SetMarker();
  GdiPlus::Status Reset();
  GdiPlus::Status Reverse();
  [[nodiscard]] GdiPlus::FillMode GetFillMode();
  GdiPlus::Status SetFillMode(GdiPlus::FillMode mode);

  // ---- Queries. A missing result object gives 2; results are written into
  // the caller's object. A missing matrix or pen is none. ----
  GdiPlus::Status GetBounds(GdiPlusRectF* bounds, const GdiPlusMatrix* matrix, const GdiPlusPen* pen);
  GdiPlus::Status GetBoundsI(GdiPlusRect* bounds, const GdiPlusMatrix* matrix, const GdiPlusPen* pen);
  GdiPlus::Status GetLastPoint(GdiPlusPointF* point);
  [[nodiscard]] std::int64_t GetPointCount();
  GdiPlus::Status GetPathData(GdiPlusPathData* data);
  // On Ok the list holds exactly `count` new entries; otherwise untouched.
  GdiPlus::Status GetPathPoints(Array<GdiPlusPointF>* points, std::int64_t count);
  GdiPlus::Status GetPathPointsI(Array<GdiPlusPoint>* points, std::int64_t count);
  GdiPlus::Status GetPathTypes(std::vector<GdiPlus::PathPointType>* types, std::int64_t count);

  // ---- Hit tests: false for a missing point (status 2) or a failed call. ----
  [[nodiscard]] bool IsOutlineVisible(const GdiPlusPointF* point, const GdiPlusPen* pen,
                                      const GdiPlusGraphics* graphics);
  [[nodiscard]] bool IsOutlineVisible(float x, float y, const GdiPlusPen* pen, const GdiPlusGraphics* graphics);
  [[nodiscard]] bool IsOutlineVisibleI(const GdiPlusPoint* point, const GdiPlusPen* pen,
                                       const GdiPlusGraphics* graphics);
  [[nodiscard]] bool IsOutlineVisibleI(std::int64_t x, std::int64_t y, const GdiPlusPen* pen,
                                       const GdiPlusGraphics* graphics);
  [[nodiscard]] bool IsVisible(const GdiPlusPointF* point, const GdiPlusGraphics* graphics);
  [[nodiscard]] bool IsVisible(float x, float y, const GdiPlusGraphics* graphics);
  [[nodiscard]] bool IsVisibleI(const GdiPlusPoint* point, const GdiPlusGraphics* graphics);
  [[nodiscard]] bool IsVisibleI(std::int64_t x, std::int64_t y, const GdiPlusGraphics* graphics);

  // ---- Geometry. ----
  GdiPlus::Status Flatten(const GdiPlusMatrix* matrix, float flatness);
  // The union of the figures, as figures whose alternate fill is that union.
  GdiPlus::Status Outline(const GdiPlusMatrix* matrix, float flatness);
  // A missing matrix gives 2.
  GdiPlus::Status Transform(const GdiPlusMatrix* matrix);
  // A missing source rectangle gives 2.
  GdiPlus::Status Warp(const Array<GdiPlusPointF>* destPoints, std::int64_t count, const GdiPlusRectF* srcRect,
                       const GdiPlusMatrix* matrix, GdiPlus::WarpMode warpMode, float flatness);
  // A missing pen gives 2.
  GdiPlus::Status Widen(const GdiPlusPen* pen, const GdiPlusMatrix* matrix, float flatness);

 private:
  GdiPlus::Status record(GdiPlus::Status status) noexcept { return mLastResult = status; }
  template <typename F, typename... A>
  GdiPlus::Status call(const Export<F>& function, A... args);
  template <typename T>
  GdiPlus::Status addArray(const Export<FlatStatus(Native, const void*, std::int32_t)>& function, const Array<T>* items,
                           std::int64_t count);
  template <typename T>
  GdiPlus::Status addArray(const Export<FlatStatus(Native, const void*, std::int32_t, float)>& function,
                           const Array<T>* items, std::int64_t count, float tension);
  template <typename T>
  GdiPlus::Status addCurve3(
      const Export<FlatStatus(Native, const void*, std::int32_t, std::int32_t, std::int32_t, float)>& function,
      const Array<T>* points, std::int64_t count, std::int64_t offset, std::int64_t numberOfSegments, float tension);
  // The 32-bit x, y pairs of a value array (entries 1 on) moved by (dx, dy);
  // an odd last index raises OutOfBoundsException.
  [[nodiscard]] static std::vector<std::int32_t> valuePoints(const std::vector<std::int64_t>& values, std::int64_t dx,
                                                             std::int64_t dy);
  template <typename P>
  void create(const Export<FlatStatus(const void*, const void*, std::int32_t, std::int32_t, Native*)>& function,
              const Array<P>* points, const std::vector<GdiPlus::PathPointType>* types, std::int64_t count,
              GdiPlus::FillMode mode);
  template <typename P>
  GdiPlus::Status readPoints(const Export<FlatStatus(Native, void*, std::int32_t)>& function, Array<P>* points,
                             std::int64_t count);
  bool answer(GdiPlus::Status status, std::int32_t visible) noexcept;

  std::uintptr_t mHandle = 0;
  GdiPlus::Status mLastResult = GdiPlus::Status::Ok;
};
