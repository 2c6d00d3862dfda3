#include "graphics/GdiPlusGraphicsPath.h"

#include "common/RuntimeException.h"
#include "graphics/GdiPlusFontFamily.h"
#include "graphics/GdiPlusGraphics.h"
#include "graphics/GdiPlusMatrix.h"
#include "graphics/GdiPlusPen.h"
#include "graphics/GdiPlusPoint.h"
#include "graphics/GdiPlusPointF.h"
#include "graphics/GdiPlusRect.h"
#include "graphics/GdiPlusRectF.h"
#include "graphics/GdiPlusStringFormat.h"
#include "platform/gdiplus/GdiPlusFlat.h"

#include <cstring>

using namespace GdiPlusFlat;

namespace {

constexpr std::int64_t kOriginBox = 32000;

std::int32_t i32(auto value) { return static_cast<std::int32_t>(value); }
float f32(std::int64_t value) { return static_cast<float>(value); }
// The native handle of an optional object; 0 for none.
std::uintptr_t handleOrZero(const auto* object) { return object ? object->Handle() : 0; }

// GDI+'s PathData record, 64-bit layout.
struct NativePathData {
  std::int32_t Count;
  void* Points;
  void* Types;
};

}  // namespace

// ---- Construction and ownership ----

GdiPlusGraphicsPath::GdiPlusGraphicsPath(GdiPlus::FillMode mode) {
  if (!IsGdiPlusSupported()) {
    record(kUnsupported);
    return;
  }
  Native path = nullptr;
  record(Flat(GdipCreatePath, i32(mode), &path));
  mHandle = handleOf(path);
}

template <typename P>
void GdiPlusGraphicsPath::create(
    const Export<FlatStatus(const void*, const void*, std::int32_t, std::int32_t, Native*)>& function,
    const Array<P>* points, const std::vector<GdiPlus::PathPointType>* types, std::int64_t count,
    GdiPlus::FillMode mode) {
  if (!IsGdiPlusSupported()) {
    record(kUnsupported);
    return;
  }
  if (count < 0) {
    record(kInvalidParameter);
    return;
  }
  const std::vector<unsigned char> pointBlock = blocksOf(points, count);
  std::vector<unsigned char> typeBlock(static_cast<std::size_t>(count));
  for (std::int64_t i = 0; i < count; ++i) {
    if (!types) throwNil("point type list");
    checkIndex(static_cast<std::int64_t>(types->size()), i);
    typeBlock[static_cast<std::size_t>(i)] = static_cast<unsigned char>((*types)[static_cast<std::size_t>(i)]);
  }
  Native path = nullptr;
  record(Flat(function, static_cast<const void*>(pointBlock.data()), static_cast<const void*>(typeBlock.data()),
              i32(count), i32(mode), &path));
  mHandle = handleOf(path);
}

GdiPlusGraphicsPath::GdiPlusGraphicsPath(const Array<GdiPlusPoint>* points,
                                         const std::vector<GdiPlus::PathPointType>* types, std::int64_t count,
                                         GdiPlus::FillMode mode) {
  create(GdipCreatePath2I, points, types, count, mode);
}

GdiPlusGraphicsPath::GdiPlusGraphicsPath(const Array<GdiPlusPointF>* points,
                                         const std::vector<GdiPlus::PathPointType>* types, std::int64_t count,
                                         GdiPlus::FillMode mode) {
  create(GdipCreatePath2, points, types, count, mode);
}

GdiPlusGraphicsPath::~GdiPlusGraphicsPath() { deleteNative(GdipDeletePath, mHandle); }

void GdiPlusGraphicsPath::Handle(std::uintptr_t handle) noexcept {
  // Releasing the path held and keeping its handle would leave a dead one.
  if (handle == mHandle) return;
  deleteNative(GdipDeletePath, mHandle);
  mHandle = handle;
}

GdiPlus::Status GdiPlusGraphicsPath::GetLastStatus() noexcept {
  const GdiPlus::Status status = mLastResult;
  mLastResult = kOk;
  return status;
}

std::shared_ptr<GdiPlusGraphicsPath> GdiPlusGraphicsPath::Clone() {
  if (!IsGdiPlusSupported()) {
    record(kUnsupported);
    return nullptr;
  }
  Native copy = nullptr;
  if (record(Flat(GdipClonePath, native(mHandle), &copy)) != kOk) return nullptr;
  return std::make_shared<GdiPlusGraphicsPath>(handleOf(copy), mLastResult);
}

template <typename F, typename... A>
GdiPlus::Status GdiPlusGraphicsPath::call(const Export<F>& function, A... args) {
  if (!IsGdiPlusSupported()) return record(kUnsupported);
  return record(Flat(function, native(mHandle), args...));
}

// ---- Figures: number and object forms ----

GdiPlus::Status GdiPlusGraphicsPath::AddArc(const GdiPlusRectF* rect, float startAngle, float sweepAngle) {
  if (!rect) return record(kInvalidParameter);
  return AddArc(rect->X(), rect->Y(), rect->Width(), rect->Height(), startAngle, sweepAngle);
}
GdiPlus::Status GdiPlusGraphicsPath::AddArc(float x, float y, float width, float height, float startAngle,
                                            float sweepAngle) {
  return call(GdipAddPathArc, x, y, width, height, startAngle, sweepAngle);
}
GdiPlus::Status GdiPlusGraphicsPath::AddArcI(const GdiPlusRect* rect, float startAngle, float sweepAngle) {
  if (!rect) return record(kInvalidParameter);
  return AddArcI(rect->X(), rect->Y(), rect->Width(), rect->Height(), startAngle, sweepAngle);
}
GdiPlus::Status GdiPlusGraphicsPath::AddArcI(std::int64_t x, std::int64_t y, std::int64_t width, std::int64_t height,
                                             float startAngle, float sweepAngle) {
  return call(GdipAddPathArcI, i32(x), i32(y), i32(width), i32(height), startAngle, sweepAngle);
}

GdiPlus::Status GdiPlusGraphicsPath::AddBezier(const GdiPlusPointF* pt1, const GdiPlusPointF* pt2,
                                               const GdiPlusPointF* pt3, const GdiPlusPointF* pt4) {
  if (!pt1 || !pt2 || !pt3 || !pt4) return record(kInvalidParameter);
  return AddBezier(pt1->X(), pt1->Y(), pt2->X(), pt2->Y(), pt3->X(), pt3->Y(), pt4->X(), pt4->Y());
}
GdiPlus::Status GdiPlusGraphicsPath::AddBezier(float x1, float y1, float x2, float y2, float x3, float y3, float x4,
                                               float y4) {
  return call(GdipAddPathBezier, x1, y1, x2, y2, x3, y3, x4, y4);
}
GdiPlus::Status GdiPlusGraphicsPath::AddBezierI(const GdiPlusPoint* pt1, const GdiPlusPoint* pt2,
                                                const GdiPlusPoint* pt3, const GdiPlusPoint* pt4) {
  if (!pt1 || !pt2 || !pt3 || !pt4) return record(kInvalidParameter);
  return AddBezier(f32(pt1->X()), f32(pt1->Y()), f32(pt2->X()), f32(pt2->Y()), f32(pt3->X()), f32(pt3->Y()),
                   f32(pt4->X()), f32(pt4->Y()));
}
GdiPlus::Status GdiPlusGraphicsPath::AddBezierI(std::int64_t x1, std::int64_t y1, std::int64_t x2, std::int64_t y2,
                                                std::int64_t x3, std::int64_t y3, std::int64_t x4, std::int64_t y4) {
  return call(GdipAddPathBezierI, i32(x1), i32(y1), i32(x2), i32(y2), i32(x3), i32(y3), i32(x4), i32(y4));
}

GdiPlus::Status GdiPlusGraphicsPath::AddEllipse(const GdiPlusRectF* rect) {
  if (!rect) return record(kInvalidParameter);
  return AddEllipse(rect->X(), rect->Y(), rect->Width(), rect->Height());
}
GdiPlus::Status GdiPlusGraphicsPath::AddEllipse(float x, float y, float width, float height) {
  return call(GdipAddPathEllipse, x, y, width, height);
}
GdiPlus::Status GdiPlusGraphicsPath::AddEllipseI(const GdiPlusRect* rect) {
  if (!rect) return record(kInvalidParameter);
  return AddEllipse(f32(rect->X()), f32(rect->Y()), f32(rect->Width()), f32(rect->Height()));
}
GdiPlus::Status GdiPlusGraphicsPath::AddEllipseI(std::int64_t x, std::int64_t y, std::int64_t width,
                                                 std::int64_t height) {
  return call(GdipAddPathEllipseI, i32(x), i32(y), i32(width), i32(height));
}

GdiPlus::Status GdiPlusGraphicsPath::AddLine(const GdiPlusPointF* pt1, const GdiPlusPointF* pt2) {
  if (!pt1 || !pt2) return record(kInvalidParameter);
  return AddLine(pt1->X(), pt1->Y(), pt2->X(), pt2->Y());
}
GdiPlus::Status GdiPlusGraphicsPath::AddLine(float x1, float y1, float x2, float y2) {
  return call(GdipAddPathLine, x1, y1, x2, y2);
}
GdiPlus::Status GdiPlusGraphicsPath::AddLineI(const GdiPlusPoint* pt1, const GdiPlusPoint* pt2) {
  if (!pt1 || !pt2) return record(kInvalidParameter);
  return AddLine(f32(pt1->X()), f32(pt1->Y()), f32(pt2->X()), f32(pt2->Y()));
}
GdiPlus::Status GdiPlusGraphicsPath::AddLineI(std::int64_t x1, std::int64_t y1, std::int64_t x2, std::int64_t y2) {
  return call(GdipAddPathLineI, i32(x1), i32(y1), i32(x2), i32(y2));
}

GdiPlus::Status GdiPlusGraphicsPath::AddPie(const GdiPlusRectF* rect, float startAngle, float sweepAngle) {
  if (!rect) return record(kInvalidParameter);
  return AddPie(rect->X(), rect->Y(), rect->Width(), rect->Height(), startAngle, sweepAngle);
}
GdiPlus::Status GdiPlusGraphicsPath::AddPie(float x, float y, float width, float height, float startAngle,
                                            float sweepAngle) {
  return call(GdipAddPathPie, x, y, width, height, startAngle, sweepAngle);
}
GdiPlus::Status GdiPlusGraphicsPath::AddPieI(const GdiPlusRect* rect, float startAngle, float sweepAngle) {
  if (!rect) return record(kInvalidParameter);
  return AddPieI(rect->X(), rect->Y(), rect->Width(), rect->Height(), startAngle, sweepAngle);
}
GdiPlus::Status GdiPlusGraphicsPath::AddPieI(std::int64_t x, std::int64_t y, std::int64_t width, std::int64_t height,
                                             float startAngle, float sweepAngle) {
  return call(GdipAddPathPieI, i32(x), i32(y), i32(width), i32(height), startAngle, sweepAngle);
}

GdiPlus::Status GdiPlusGraphicsPath::AddRectangle(const GdiPlusRectF* rect) {
  if (!rect) return record(kInvalidParameter);
  return call(GdipAddPathRectangle, rect->X(), rect->Y(), rect->Width(), rect->Height());
}
GdiPlus::Status GdiPlusGraphicsPath::AddRectangleI(const GdiPlusRect* rect) {
  if (!rect) return record(kInvalidParameter);
  return call(GdipAddPathRectangleI, i32(rect->X()), i32(rect->Y()), i32(rect->Width()), i32(rect->Height()));
}

GdiPlus::Status GdiPlusGraphicsPath::ClearMarkers() { return call(GdipClearPathMarkers); }

// ---- Figures: array forms ----

template <typename T>
GdiPlus::Status GdiPlusGraphicsPath::addArray(const Export<FlatStatus(Native, const void*, std::int32_t)>& function,
                                              const Array<T>* items, std::int64_t count) {
  if (!IsGdiPlusSupported()) return record(kUnsupported);
  if (count < 0) return record(kInvalidParameter);
  const std::vector<unsigned char> block = blocksOf(items, count);
  return record(Flat(function, native(mHandle), static_cast<const void*>(block.data()), i32(count)));
}

template <typename T>
GdiPlus::Status GdiPlusGraphicsPath::addArray(
    const Export<FlatStatus(Native, const void*, std::int32_t, float)>& function, const Array<T>* items,
    std::int64_t count, float tension) {
  if (!IsGdiPlusSupported()) return record(kUnsupported);
  if (count < 0) return record(kInvalidParameter);
  const std::vector<unsigned char> block = blocksOf(items, count);
  return record(Flat(function, native(mHandle), static_cast<const void*>(block.data()), i32(count), tension));
}

template <typename T>
GdiPlus::Status GdiPlusGraphicsPath::addCurve3(
    const Export<FlatStatus(Native, const void*, std::int32_t, std::int32_t, std::int32_t, float)>& function,
    const Array<T>* points, std::int64_t count, std::int64_t offset, std::int64_t numberOfSegments, float tension) {
  if (!IsGdiPlusSupported()) return record(kUnsupported);
  if (count < 0) return record(kInvalidParameter);
  const std::vector<unsigned char> block = blocksOf(points, count);
  return record(Flat(function, native(mHandle), static_cast<const void*>(block.data()), i32(count), i32(offset),
                     i32(numberOfSegments), tension));
}

GdiPlus::Status GdiPlusGraphicsPath::AddBezier(const Array<GdiPlusPointF>* points, std::int64_t count) {
  return addArray(GdipAddPathBeziers, points, count);
}
GdiPlus::Status GdiPlusGraphicsPath::AddBezierI(const Array<GdiPlusPoint>* points, std::int64_t count) {
  return addArray(GdipAddPathBeziersI, points, count);
}
GdiPlus::Status GdiPlusGraphicsPath::AddClosedCurve(const Array<GdiPlusPointF>* points, std::int64_t count) {
  return addArray(GdipAddPathClosedCurve, points, count);
}
GdiPlus::Status GdiPlusGraphicsPath::AddClosedCurve(const Array<GdiPlusPointF>* points, std::int64_t count,
                                                    float tension) {
  return addArray(GdipAddPathClosedCurve2, points, count, tension);
}
GdiPlus::Status GdiPlusGraphicsPath::AddClosedCurveI(const Array<GdiPlusPoint>* points, std::int64_t count) {
  return addArray(GdipAddPathClosedCurveI, points, count);
}
GdiPlus::Status GdiPlusGraphicsPath::AddClosedCurveI(const Array<GdiPlusPoint>* points, std::int64_t count,
                                                     float tension) {
  return addArray(GdipAddPathClosedCurve2I, points, count, tension);
}
GdiPlus::Status GdiPlusGraphicsPath::AddCurve(const Array<GdiPlusPointF>* points, std::int64_t count) {
  return addArray(GdipAddPathCurve, points, count);
}
GdiPlus::Status GdiPlusGraphicsPath::AddCurve(const Array<GdiPlusPointF>* points, std::int64_t count,
                                              std::int64_t offset, std::int64_t numberOfSegments, float tension) {
  return addCurve3(GdipAddPathCurve3, points, count, offset, numberOfSegments, tension);
}
GdiPlus::Status GdiPlusGraphicsPath::AddCurve(const Array<GdiPlusPointF>* points, std::int64_t count, float tension) {
  return addArray(GdipAddPathCurve2, points, count, tension);
}
GdiPlus::Status GdiPlusGraphicsPath::AddCurveI(const Array<GdiPlusPoint>* points, std::int64_t count) {
  return addArray(GdipAddPathCurveI, points, count);
}
GdiPlus::Status GdiPlusGraphicsPath::AddCurveI(const Array<GdiPlusPoint>* points, std::int64_t count,
                                               std::int64_t offset, std::int64_t numberOfSegments, float tension) {
  return addCurve3(GdipAddPathCurve3I, points, count, offset, numberOfSegments, tension);
}
GdiPlus::Status GdiPlusGraphicsPath::AddCurveI(const Array<GdiPlusPoint>* points, std::int64_t count, float tension) {
  return addArray(GdipAddPathCurve2I, points, count, tension);
}
GdiPlus::Status GdiPlusGraphicsPath::AddLines(const Array<GdiPlusPointF>* points, std::int64_t count) {
  return addArray(GdipAddPathLine2, points, count);
}
GdiPlus::Status GdiPlusGraphicsPath::AddLinesI(const Array<GdiPlusPoint>* points, std::int64_t count) {
  return addArray(GdipAddPathLine2I, points, count);
}
GdiPlus::Status GdiPlusGraphicsPath::AddPolygon(const Array<GdiPlusPointF>* points, std::int64_t count) {
  return addArray(GdipAddPathPolygon, points, count);
}
GdiPlus::Status GdiPlusGraphicsPath::AddPolygonI(const Array<GdiPlusPoint>* points, std::int64_t count) {
  return addArray(GdipAddPathPolygonI, points, count);
}
GdiPlus::Status GdiPlusGraphicsPath::AddRectangles(const Array<GdiPlusRectF>* rects, std::int64_t count) {
  return addArray(GdipAddPathRectangles, rects, count);
}
GdiPlus::Status GdiPlusGraphicsPath::AddRectanglesI(const Array<GdiPlusRect>* rects, std::int64_t count) {
  return addArray(GdipAddPathRectanglesI, rects, count);
}

// ---- Figures: value arrays ----

std::vector<std::int32_t> GdiPlusGraphicsPath::valuePoints(const std::vector<std::int64_t>& values, std::int64_t dx,
                                                           std::int64_t dy) {
  const auto last = static_cast<std::int64_t>(values.size()) - 1;
  // An odd last index would read the y of a point past the array's end.
  if (last % 2 != 0) {
    throw OutOfBoundsException(QStringLiteral("Value array of last index %1 ends inside a point").arg(last));
  }
  std::vector<std::int32_t> block(static_cast<std::size_t>(last));
  for (std::int64_t i = 1; i <= last; i += 2) {
    block[static_cast<std::size_t>(i - 1)] = i32(values[static_cast<std::size_t>(i)] + dx);
    block[static_cast<std::size_t>(i)] = i32(values[static_cast<std::size_t>(i + 1)] + dy);
  }
  return block;
}

GdiPlus::Status GdiPlusGraphicsPath::AddBezierI2(const std::vector<std::int64_t>& values, std::int64_t dx,
                                                 std::int64_t dy) {
  if (!IsGdiPlusSupported()) return record(kUnsupported);
  if (values.empty()) return record(kInvalidParameter);
  const std::vector<std::int32_t> block = valuePoints(values, dx, dy);
  return record(
      Flat(GdipAddPathBeziersI, native(mHandle), static_cast<const void*>(block.data()), i32(block.size() / 2)));
}

GdiPlus::Status GdiPlusGraphicsPath::AddClosedCurveI2(const std::vector<std::int64_t>& values, std::int64_t dx,
                                                      std::int64_t dy, float tension) {
  if (!IsGdiPlusSupported()) return record(kUnsupported);
  if (values.empty()) return record(kInvalidParameter);
  const std::vector<std::int32_t> block = valuePoints(values, dx, dy);
  return record(Flat(GdipAddPathClosedCurve2I, native(mHandle), static_cast<const void*>(block.data()),
                     i32(block.size() / 2), tension));
}

GdiPlus::Status GdiPlusGraphicsPath::AddLinesI2(const std::vector<std::int64_t>& values) {
  if (!IsGdiPlusSupported()) return record(kUnsupported);
  if (values.empty()) return record(kInvalidParameter);
  const std::vector<std::int32_t> block = valuePoints(values, 0, 0);
  return record(
      Flat(GdipAddPathLine2I, native(mHandle), static_cast<const void*>(block.data()), i32(block.size() / 2)));
}

GdiPlus::Status GdiPlusGraphicsPath::AddPolygonI2(const std::vector<std::int64_t>& values, std::int64_t dx,
                                                  std::int64_t dy) {
  if (!IsGdiPlusSupported()) return record(kUnsupported);
  if (values.empty()) return record(kInvalidParameter);
  const std::vector<std::int32_t> block = valuePoints(values, dx, dy);
  return record(
      Flat(GdipAddPathPolygonI, native(mHandle), static_cast<const void*>(block.data()), i32(block.size() / 2)));
}

// ---- Text ----

GdiPlus::Status GdiPlusGraphicsPath::AddString(const QString& text, std::int64_t length,
                                               const GdiPlusFontFamily* family, GdiPlus::FontStyle style, float emSize,
                                               const GdiPlusPoint* origin, const GdiPlusStringFormat* format) {
  if (!origin) return record(kInvalidParameter);
  const GdiPlusRect box(origin->X(), origin->Y(), kOriginBox, kOriginBox);
  return AddString(text, length, family, style, emSize, &box, format);
}

GdiPlus::Status GdiPlusGraphicsPath::AddString(const QString& text, std::int64_t length,
                                               const GdiPlusFontFamily* family, GdiPlus::FontStyle style, float emSize,
                                               const GdiPlusPointF* origin, const GdiPlusStringFormat* format) {
  if (!origin) return record(kInvalidParameter);
  const GdiPlusRectF box(origin->X(), origin->Y(), f32(kOriginBox), f32(kOriginBox));
  return AddString(text, length, family, style, emSize, &box, format);
}

namespace {
// The length GDI+ may read: the whole text for -1 (or anything below 0,
// with the ending zero), never more than the text holds.
std::int32_t textLength(const std::u16string& text, std::int64_t length) {
  if (length < 0) return -1;
  return i32(std::min<std::int64_t>(length, static_cast<std::int64_t>(text.size())));
}
}  // namespace

GdiPlus::Status GdiPlusGraphicsPath::AddString(const QString& text, std::int64_t length,
                                               const GdiPlusFontFamily* family, GdiPlus::FontStyle style, float emSize,
                                               const GdiPlusRect* layoutRect, const GdiPlusStringFormat* format) {
  if (!layoutRect) return record(kInvalidParameter);
  if (!IsGdiPlusSupported()) return record(kUnsupported);
  const std::u16string units = wide(text);
  return record(Flat(GdipAddPathStringI, native(mHandle), units.c_str(), textLength(units, length),
                     native(handleOrZero(family)), i32(style), emSize,
                     static_cast<const void*>(layoutRect->Operator_Convert().data()), native(handleOrZero(format))));
}

GdiPlus::Status GdiPlusGraphicsPath::AddString(const QString& text, std::int64_t length,
                                               const GdiPlusFontFamily* family, GdiPlus::FontStyle style, float emSize,
                                               const GdiPlusRectF* layoutRect, const GdiPlusStringFormat* format) {
  if (!layoutRect) return record(kInvalidParameter);
  if (!IsGdiPlusSupported()) return record(kUnsupported);
  const std::u16string units = wide(text);
  return record(Flat(GdipAddPathString, native(mHandle), units.c_str(), textLength(units, length),
                     native(handleOrZero(family)), i32(style), emSize,
                     static_cast<const void*>(layoutRect->Operator_Convert().data()), native(handleOrZero(format))));
}

// ---- Figures, fill mode and markers ----

GdiPlus::Status GdiPlusGraphicsPath::CloseAllFigures() { return call(GdipClosePathFigures); }
GdiPlus::Status GdiPlusGraphicsPath::CloseFigure() { return call(GdipClosePathFigure); }
GdiPlus::Status GdiPlusGraphicsPath::StartFigure() { return call(GdipStartPathFigure); }
GdiPlus::Status GdiPlusGraphicsPath::SetMarker() { return call(GdipSetPathMarker); }
GdiPlus::Status GdiPlusGraphicsPath::Reset() { return call(GdipResetPath); }
GdiPlus::Status GdiPlusGraphicsPath::Reverse() { return call(GdipReversePath); }
GdiPlus::FillMode GdiPlusGraphicsPath::GetFillMode() {
  return static_cast<GdiPlus::FillMode>(readNative<std::int32_t>(GdipGetPathFillMode, mHandle, mLastResult));
}
GdiPlus::Status GdiPlusGraphicsPath::SetFillMode(GdiPlus::FillMode mode) {
  return call(GdipSetPathFillMode, i32(mode));
}

// ---- Queries ----

GdiPlus::Status GdiPlusGraphicsPath::GetBounds(GdiPlusRectF* bounds, const GdiPlusMatrix* matrix,
                                               const GdiPlusPen* pen) {
  if (!bounds) return record(kInvalidParameter);
  return call(GdipGetPathWorldBounds, static_cast<void*>(bounds->Operator_Convert().data()),
              native(handleOrZero(matrix)), native(handleOrZero(pen)));
}

GdiPlus::Status GdiPlusGraphicsPath::GetBoundsI(GdiPlusRect* bounds, const GdiPlusMatrix* matrix,
                                                const GdiPlusPen* pen) {
  if (!bounds) return record(kInvalidParameter);
  return call(GdipGetPathWorldBoundsI, static_cast<void*>(bounds->Operator_Convert().data()),
              native(handleOrZero(matrix)), native(handleOrZero(pen)));
}

GdiPlus::Status GdiPlusGraphicsPath::GetLastPoint(GdiPlusPointF* point) {
  if (!point) return record(kInvalidParameter);
  return call(GdipGetPathLastPoint, static_cast<void*>(point->Operator_Convert().data()));
}

std::int64_t GdiPlusGraphicsPath::GetPointCount() {
  return readNative<std::int32_t>(GdipGetPointCount, mHandle, mLastResult);
}

GdiPlus::Status GdiPlusGraphicsPath::GetPathData(GdiPlusPathData* data) {
  if (!data) return record(kInvalidParameter);
  if (!IsGdiPlusSupported()) return record(kUnsupported);
  const std::int64_t count = GetPointCount();
  if (count <= 0 || (data->Count > 0 && data->Count < count)) {
    data->Count = 0;
    data->Points.clear();
    data->Types.clear();
    if (count <= 0) return mLastResult;
  }
  if (data->Count == 0) {
    data->Points.assign(static_cast<std::size_t>(count), nullptr);
    data->Types.assign(static_cast<std::size_t>(count), GdiPlus::PathPointType::Start);
    data->Count = count;
  }
  std::vector<float> points(static_cast<std::size_t>(2 * count));
  std::vector<unsigned char> types(static_cast<std::size_t>(count));
  NativePathData record{i32(count), points.data(), types.data()};
  if (this->record(Flat(GdipGetPathData, native(mHandle), static_cast<void*>(&record))) != kOk) return mLastResult;
  // GDI+ reports how many it wrote; never more than the buffers hold.
  const std::int64_t written = std::clamp<std::int64_t>(record.Count, 0, count);
  data->Count = written;
  for (std::int64_t i = 0; i < written; ++i) {
    const auto at = static_cast<std::size_t>(i);
    data->Points[at] = std::make_shared<GdiPlusPointF>(points[2 * at], points[2 * at + 1]);
    data->Types[at] = static_cast<GdiPlus::PathPointType>(types[at]);
  }
  return mLastResult;
}

template <typename P>
GdiPlus::Status GdiPlusGraphicsPath::readPoints(const Export<FlatStatus(Native, void*, std::int32_t)>& function,
                                                Array<P>* points, std::int64_t count) {
  if (!IsGdiPlusSupported()) return record(kUnsupported);
  if (count < 0) return record(kInvalidParameter);
  std::vector<P> block(static_cast<std::size_t>(count));
  static_assert(sizeof(P) == 8);
  if (record(Flat(function, native(mHandle), static_cast<void*>(block.data()), i32(count))) != kOk) {
    return mLastResult;
  }
  if (!points) throwNil("point list");
  points->clear();
  for (const P& point : block) points->push_back(std::make_shared<P>(point));
  return mLastResult;
}

GdiPlus::Status GdiPlusGraphicsPath::GetPathPoints(Array<GdiPlusPointF>* points, std::int64_t count) {
  return readPoints(GdipGetPathPoints, points, count);
}
GdiPlus::Status GdiPlusGraphicsPath::GetPathPointsI(Array<GdiPlusPoint>* points, std::int64_t count) {
  return readPoints(GdipGetPathPointsI, points, count);
}

GdiPlus::Status GdiPlusGraphicsPath::GetPathTypes(std::vector<GdiPlus::PathPointType>* types, std::int64_t count) {
  if (!IsGdiPlusSupported()) return record(kUnsupported);
  if (count < 0) return record(kInvalidParameter);
  std::vector<unsigned char> block(static_cast<std::size_t>(count));
  if (record(Flat(GdipGetPathTypes, native(mHandle), static_cast<void*>(block.data()), i32(count))) != kOk) {
    return mLastResult;
  }
  if (!types) throwNil("point type list");
  types->clear();
  for (unsigned char type : block) types->push_back(static_cast<GdiPlus::PathPointType>(type));
  return mLastResult;
}

// ---- Hit tests ----

bool GdiPlusGraphicsPath::answer(GdiPlus::Status status, std::int32_t visible) noexcept {
  record(status);
  return visible != 0;
}

bool GdiPlusGraphicsPath::IsOutlineVisible(const GdiPlusPointF* point, const GdiPlusPen* pen,
                                           const GdiPlusGraphics* graphics) {
  if (!point) return answer(kInvalidParameter, 0);
  return IsOutlineVisible(point->X(), point->Y(), pen, graphics);
}
bool GdiPlusGraphicsPath::IsOutlineVisible(float x, float y, const GdiPlusPen* pen, const GdiPlusGraphics* graphics) {
  if (!IsGdiPlusSupported()) return answer(kUnsupported, 0);
  BOOL visible = 0;
  const auto status = Flat(GdipIsOutlineVisiblePathPoint, native(mHandle), x, y, native(handleOrZero(pen)),
                           native(handleOrZero(graphics)), &visible);
  return answer(status, visible);
}
bool GdiPlusGraphicsPath::IsOutlineVisibleI(const GdiPlusPoint* point, const GdiPlusPen* pen,
                                            const GdiPlusGraphics* graphics) {
  if (!point) return answer(kInvalidParameter, 0);
  return IsOutlineVisible(f32(point->X()), f32(point->Y()), pen, graphics);
}
bool GdiPlusGraphicsPath::IsOutlineVisibleI(std::int64_t x, std::int64_t y, const GdiPlusPen* pen,
                                            const GdiPlusGraphics* graphics) {
  if (!IsGdiPlusSupported()) return answer(kUnsupported, 0);
  BOOL visible = 0;
  const auto status = Flat(GdipIsOutlineVisiblePathPointI, native(mHandle), i32(x), i32(y), native(handleOrZero(pen)),
                           native(handleOrZero(graphics)), &visible);
  return answer(status, visible);
}
bool GdiPlusGraphicsPath::IsVisible(const GdiPlusPointF* point, const GdiPlusGraphics* graphics) {
  if (!point) return answer(kInvalidParameter, 0);
  return IsVisible(point->X(), point->Y(), graphics);
}
bool GdiPlusGraphicsPath::IsVisible(float x, float y, const GdiPlusGraphics* graphics) {
  if (!IsGdiPlusSupported()) return answer(kUnsupported, 0);
  BOOL visible = 0;
  const auto status = Flat(GdipIsVisiblePathPoint, native(mHandle), x, y, native(handleOrZero(graphics)), &visible);
  return answer(status, visible);
}
bool GdiPlusGraphicsPath::IsVisibleI(const GdiPlusPoint* point, const GdiPlusGraphics* graphics) {
  if (!point) return answer(kInvalidParameter, 0);
  return IsVisible(f32(point->X()), f32(point->Y()), graphics);
}
bool GdiPlusGraphicsPath::IsVisibleI(std::int64_t x, std::int64_t y, const GdiPlusGraphics* graphics) {
  if (!IsGdiPlusSupported()) return answer(kUnsupported, 0);
  BOOL visible = 0;
  const auto status =
      Flat(GdipIsVisiblePathPointI, native(mHandle), i32(x), i32(y), native(handleOrZero(graphics)), &visible);
  return answer(status, visible);
}

// ---- Geometry ----

GdiPlus::Status GdiPlusGraphicsPath::Flatten(const GdiPlusMatrix* matrix, float flatness) {
  return call(GdipFlattenPath, native(handleOrZero(matrix)), flatness);
}
GdiPlus::Status GdiPlusGraphicsPath::Outline(const GdiPlusMatrix* matrix, float flatness) {
  return call(GdipWindingModeOutline, native(handleOrZero(matrix)), flatness);
}
GdiPlus::Status GdiPlusGraphicsPath::Transform(const GdiPlusMatrix* matrix) {
  if (!matrix) return record(kInvalidParameter);
  return call(GdipTransformPath, native(matrix->Handle()));
}

GdiPlus::Status GdiPlusGraphicsPath::Warp(const Array<GdiPlusPointF>* destPoints, std::int64_t count,
                                          const GdiPlusRectF* srcRect, const GdiPlusMatrix* matrix,
                                          GdiPlus::WarpMode warpMode, float flatness) {
  if (!srcRect) return record(kInvalidParameter);
  if (!IsGdiPlusSupported()) return record(kUnsupported);
  if (count < 0) return record(kInvalidParameter);
  const std::vector<unsigned char> block = blocksOf(destPoints, count);
  return record(Flat(GdipWarpPath, native(mHandle), native(handleOrZero(matrix)),
                     static_cast<const void*>(block.data()), i32(count), srcRect->X(), srcRect->Y(), srcRect->Width(),
                     srcRect->Height(), i32(warpMode), flatness));
}

GdiPlus::Status GdiPlusGraphicsPath::Widen(const GdiPlusPen* pen, const GdiPlusMatrix* matrix, float flatness) {
  if (!pen) return record(kInvalidParameter);
  return call(GdipWidenPath, native(pen->Handle()), native(handleOrZero(matrix)), flatness);
}
