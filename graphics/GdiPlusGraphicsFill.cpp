// GdiPlusGraphics: shapes filled with a brush.
#include "graphics/GdiPlusBrush.h"
#include "graphics/GdiPlusGraphics.h"
#include "graphics/GdiPlusGraphicsPath.h"
#include "graphics/GdiPlusPoint.h"
#include "graphics/GdiPlusPointF.h"
#include "graphics/GdiPlusRect.h"
#include "graphics/GdiPlusRectF.h"
#include "graphics/GdiPlusRegion.h"
#include "platform/gdiplus/GdiPlusFlat.h"

using namespace GdiPlusFlat;

namespace {
std::int32_t mode32(GdiPlus::FillMode mode) noexcept { return static_cast<std::int32_t>(mode); }
}  // namespace

GdiPlus::Status GdiPlusGraphics::FillClosedCurve(const GdiPlusBrush* brush, const PointsF* points, std::int64_t count) {
  return arrayCall(GdipFillClosedCurve, brush, points, count);
}

GdiPlus::Status GdiPlusGraphics::FillClosedCurve(const GdiPlusBrush* brush, const PointsF* points, std::int64_t count,
                                                 GdiPlus::FillMode mode, float tension) {
  // GDI+ takes the tension before the fill mode.
  return arrayCall(GdipFillClosedCurve2, brush, points, count, tension, mode32(mode));
}

GdiPlus::Status GdiPlusGraphics::FillClosedCurveI(const GdiPlusBrush* brush, const Points* points, std::int64_t count) {
  return arrayCall(GdipFillClosedCurveI, brush, points, count);
}

GdiPlus::Status GdiPlusGraphics::FillClosedCurveI(const GdiPlusBrush* brush, const Points* points, std::int64_t count,
                                                  GdiPlus::FillMode mode, float tension) {
  return arrayCall(GdipFillClosedCurve2I, brush, points, count, tension, mode32(mode));
}

GdiPlus::Status GdiPlusGraphics::FillEllipse(const GdiPlusBrush* brush, const GdiPlusRectF* rect) {
  if (!rect) return record(kInvalidParameter);
  return FillEllipse(brush, rect->X(), rect->Y(), rect->Width(), rect->Height());
}

GdiPlus::Status GdiPlusGraphics::FillEllipse(const GdiPlusBrush* brush, float x, float y, float width, float height) {
  return toolCall(GdipFillEllipse, brush, x, y, width, height);
}

GdiPlus::Status GdiPlusGraphics::FillEllipseI(const GdiPlusBrush* brush, const GdiPlusRect* rect) {
  if (!rect) return record(kInvalidParameter);
  return FillEllipse(brush, real(rect->X()), real(rect->Y()), real(rect->Width()), real(rect->Height()));
}

GdiPlus::Status GdiPlusGraphics::FillEllipseI(const GdiPlusBrush* brush, std::int64_t x, std::int64_t y,
                                              std::int64_t width, std::int64_t height) {
  return toolCall(GdipFillEllipseI, brush, low32(x), low32(y), low32(width), low32(height));
}

GdiPlus::Status GdiPlusGraphics::FillPath(const GdiPlusBrush* brush, const GdiPlusGraphicsPath* path) {
  return call(GdipFillPath, native(brush ? brush->Handle() : 0), native(path ? path->Handle() : 0));
}

GdiPlus::Status GdiPlusGraphics::FillPie(const GdiPlusBrush* brush, const GdiPlusRectF* rect, float startAngle,
                                         float sweepAngle) {
  if (!rect) return record(kInvalidParameter);
  return FillPie(brush, rect->X(), rect->Y(), rect->Width(), rect->Height(), startAngle, sweepAngle);
}

GdiPlus::Status GdiPlusGraphics::FillPie(const GdiPlusBrush* brush, float x, float y, float width, float height,
                                         float startAngle, float sweepAngle) {
  return toolCall(GdipFillPie, brush, x, y, width, height, startAngle, sweepAngle);
}

GdiPlus::Status GdiPlusGraphics::FillPieI(const GdiPlusBrush* brush, const GdiPlusRect* rect, float startAngle,
                                          float sweepAngle) {
  if (!rect) return record(kInvalidParameter);
  return FillPieI(brush, rect->X(), rect->Y(), rect->Width(), rect->Height(), startAngle, sweepAngle);
}

GdiPlus::Status GdiPlusGraphics::FillPieI(const GdiPlusBrush* brush, std::int64_t x, std::int64_t y, std::int64_t width,
                                          std::int64_t height, float startAngle, float sweepAngle) {
  return toolCall(GdipFillPieI, brush, low32(x), low32(y), low32(width), low32(height), startAngle, sweepAngle);
}

GdiPlus::Status GdiPlusGraphics::FillPoolygon(const GdiPlusBrush* brush, const PointsF* points, std::int64_t count) {
  return FillPoolygon(brush, points, count, GdiPlus::FillMode::Alternate);
}

GdiPlus::Status GdiPlusGraphics::FillPoolygon(const GdiPlusBrush* brush, const PointsF* points, std::int64_t count,
                                              GdiPlus::FillMode mode) {
  return arrayCall(GdipFillPolygon, brush, points, count, mode32(mode));
}

GdiPlus::Status GdiPlusGraphics::FillPoolygonI(const GdiPlusBrush* brush, const Points* points, std::int64_t count) {
  return FillPoolygonI(brush, points, count, GdiPlus::FillMode::Alternate);
}

GdiPlus::Status GdiPlusGraphics::FillPoolygonI(const GdiPlusBrush* brush, const Points* points, std::int64_t count,
                                               GdiPlus::FillMode mode) {
  return arrayCall(GdipFillPolygonI, brush, points, count, mode32(mode));
}

GdiPlus::Status GdiPlusGraphics::FillPoolygonII(const GdiPlusBrush* brush, const Coordinates* coordinates,
                                                GdiPlus::FillMode mode) {
  return coordinateCall(GdipFillPolygonI, brush, coordinates, mode32(mode));
}

GdiPlus::Status GdiPlusGraphics::FillReectangle(const GdiPlusBrush* brush, const GdiPlusRectF* rect) {
  if (!rect) return record(kInvalidParameter);
  return FillReectangle(brush, rect->X(), rect->Y(), rect->Width(), rect->Height());
}

GdiPlus::Status GdiPlusGraphics::FillReectangle(const GdiPlusBrush* brush, float x, float y, float width,
                                                float height) {
  return toolCall(GdipFillRectangle, brush, x, y, width, height);
}

GdiPlus::Status GdiPlusGraphics::FillReectangleI(const GdiPlusBrush* brush, const GdiPlusRect* rect) {
  if (!rect) return record(kInvalidParameter);
  return FillReectangle(brush, real(rect->X()), real(rect->Y()), real(rect->Width()), real(rect->Height()));
}

GdiPlus::Status GdiPlusGraphics::FillReectangleI(const GdiPlusBrush* brush, std::int64_t x, std::int64_t y,
                                                 std::int64_t width, std::int64_t height) {
  return toolCall(GdipFillRectangleI, brush, low32(x), low32(y), low32(width), low32(height));
}

GdiPlus::Status GdiPlusGraphics::FillReectangles(const GdiPlusBrush* brush, const RectsF* rects, std::int64_t count) {
  return arrayCall(GdipFillRectangles, brush, rects, count);
}

GdiPlus::Status GdiPlusGraphics::FillReectanglesI(const GdiPlusBrush* brush, const Rects* rects, std::int64_t count) {
  return arrayCall(GdipFillRectanglesI, brush, rects, count);
}

GdiPlus::Status GdiPlusGraphics::FillRegion(const GdiPlusBrush* brush, const GdiPlusRegion* region) {
  if (!region) return record(kInvalidParameter);
  return toolCall(GdipFillRegion, brush, native(region->Handle()));
}
