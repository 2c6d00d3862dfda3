// GdiPlusGraphics: outlines stroked with a pen.
#include "graphics/GdiPlusGraphics.h"
#include "graphics/GdiPlusGraphicsPath.h"
#include "graphics/GdiPlusPen.h"
#include "graphics/GdiPlusPoint.h"
#include "graphics/GdiPlusPointF.h"
#include "graphics/GdiPlusRect.h"
#include "graphics/GdiPlusRectF.h"
#include "platform/gdiplus/GdiPlusFlat.h"

using namespace GdiPlusFlat;

GdiPlus::Status GdiPlusGraphics::DrawArc(const GdiPlusPen* pen, const GdiPlusRectF* rect, float startAngle,
                                         float sweepAngle) {
  if (!rect) return record(kInvalidParameter);
  return DrawArc(pen, rect->X(), rect->Y(), rect->Width(), rect->Height(), startAngle, sweepAngle);
}

GdiPlus::Status GdiPlusGraphics::DrawArc(const GdiPlusPen* pen, float x, float y, float width, float height,
                                         float startAngle, float sweepAngle) {
  return toolCall(GdipDrawArc, pen, x, y, width, height, startAngle, sweepAngle);
}

GdiPlus::Status GdiPlusGraphics::DrawArcI(const GdiPlusPen* pen, const GdiPlusRect* rect, float startAngle,
                                          float sweepAngle) {
  if (!rect) return record(kInvalidParameter);
  return DrawArcI(pen, rect->X(), rect->Y(), rect->Width(), rect->Height(), startAngle, sweepAngle);
}

GdiPlus::Status GdiPlusGraphics::DrawArcI(const GdiPlusPen* pen, std::int64_t x, std::int64_t y, std::int64_t width,
                                          std::int64_t height, float startAngle, float sweepAngle) {
  return toolCall(GdipDrawArcI, pen, low32(x), low32(y), low32(width), low32(height), startAngle, sweepAngle);
}

GdiPlus::Status GdiPlusGraphics::DrawBezier(const GdiPlusPen* pen, const GdiPlusPointF* p1, const GdiPlusPointF* p2,
                                            const GdiPlusPointF* p3, const GdiPlusPointF* p4) {
  if (!p1 || !p2 || !p3 || !p4) return record(kInvalidParameter);
  if (!IsGdiPlusSupported()) return record(kUnsupported);
  return DrawBezier(pen, p1->X(), p1->Y(), p2->X(), p2->Y(), p3->X(), p3->Y(), p4->X(), p4->Y());
}

GdiPlus::Status GdiPlusGraphics::DrawBezier(const GdiPlusPen* pen, float x1, float y1, float x2, float y2, float x3,
                                            float y3, float x4, float y4) {
  return toolCall(GdipDrawBezier, pen, x1, y1, x2, y2, x3, y3, x4, y4);
}

GdiPlus::Status GdiPlusGraphics::DrawBezierI(const GdiPlusPen* pen, const GdiPlusPoint* p1, const GdiPlusPoint* p2,
                                             const GdiPlusPoint* p3, const GdiPlusPoint* p4) {
  if (!p1 || !p2 || !p3 || !p4) return record(kInvalidParameter);
  if (!IsGdiPlusSupported()) return record(kUnsupported);
  return DrawBezier(pen, real(p1->X()), real(p1->Y()), real(p2->X()), real(p2->Y()), real(p3->X()), real(p3->Y()),
                    real(p4->X()), real(p4->Y()));
}

GdiPlus::Status GdiPlusGraphics::DrawBezierI(const GdiPlusPen* pen, std::int64_t x1, std::int64_t y1, std::int64_t x2,
                                             std::int64_t y2, std::int64_t x3, std::int64_t y3, std::int64_t x4,
                                             std::int64_t y4) {
  return toolCall(GdipDrawBezierI, pen, low32(x1), low32(y1), low32(x2), low32(y2), low32(x3), low32(y3), low32(x4),
                  low32(y4));
}

GdiPlus::Status GdiPlusGraphics::DrawBeziers(const GdiPlusPen* pen, const PointsF* points, std::int64_t count) {
  return arrayCall(GdipDrawBeziers, pen, points, count);
}

GdiPlus::Status GdiPlusGraphics::DrawBeziersI(const GdiPlusPen* pen, const Points* points, std::int64_t count) {
  return arrayCall(GdipDrawBeziersI, pen, points, count);
}

GdiPlus::Status GdiPlusGraphics::DrawClosedCurve(const GdiPlusPen* pen, const PointsF* points, std::int64_t count) {
  return arrayCall(GdipDrawClosedCurve, pen, points, count);
}

GdiPlus::Status GdiPlusGraphics::DrawClosedCurve(const GdiPlusPen* pen, const PointsF* points, std::int64_t count,
                                                 float tension) {
  return arrayCall(GdipDrawClosedCurve2, pen, points, count, tension);
}

GdiPlus::Status GdiPlusGraphics::DrawClosedCurveI(const GdiPlusPen* pen, const Points* points, std::int64_t count) {
  return arrayCall(GdipDrawClosedCurveI, pen, points, count);
}

GdiPlus::Status GdiPlusGraphics::DrawClosedCurveI(const GdiPlusPen* pen, const Points* points, std::int64_t count,
                                                  float tension) {
  return arrayCall(GdipDrawClosedCurve2I, pen, points, count, tension);
}

GdiPlus::Status GdiPlusGraphics::DrawCurve(const GdiPlusPen* pen, const PointsF* points, std::int64_t count) {
  return arrayCall(GdipDrawCurve, pen, points, count);
}

GdiPlus::Status GdiPlusGraphics::DrawCurve(const GdiPlusPen* pen, const PointsF* points, std::int64_t count,
                                           std::int64_t offset, std::int64_t segments, float tension) {
  return arrayCall(GdipDrawCurve3, pen, points, count, low32(offset), low32(segments), tension);
}

GdiPlus::Status GdiPlusGraphics::DrawCurve(const GdiPlusPen* pen, const PointsF* points, std::int64_t count,
                                           float tension) {
  return arrayCall(GdipDrawCurve2, pen, points, count, tension);
}

GdiPlus::Status GdiPlusGraphics::DrawCurveI(const GdiPlusPen* pen, const Points* points, std::int64_t count) {
  return arrayCall(GdipDrawCurveI, pen, points, count);
}

GdiPlus::Status GdiPlusGraphics::DrawCurveI(const GdiPlusPen* pen, const Points* points, std::int64_t count,
                                            std::int64_t offset, std::int64_t segments, float tension) {
  return arrayCall(GdipDrawCurve3I, pen, points, count, low32(offset), low32(segments), tension);
}

GdiPlus::Status GdiPlusGraphics::DrawCurveI(const GdiPlusPen* pen, const Points* points, std::int64_t count,
                                            float tension) {
  return arrayCall(GdipDrawCurve2I, pen, points, count, tension);
}

GdiPlus::Status GdiPlusGraphics::DrawEllipse(const GdiPlusPen* pen, const GdiPlusRectF* rect) {
  if (!rect) return record(kInvalidParameter);
  return DrawEllipse(pen, rect->X(), rect->Y(), rect->Width(), rect->Height());
}

GdiPlus::Status GdiPlusGraphics::DrawEllipse(const GdiPlusPen* pen, float x, float y, float width, float height) {
  return toolCall(GdipDrawEllipse, pen, x, y, width, height);
}

GdiPlus::Status GdiPlusGraphics::DrawEllipseI(const GdiPlusPen* pen, const GdiPlusRect* rect) {
  if (!rect) return record(kInvalidParameter);
  return DrawEllipse(pen, real(rect->X()), real(rect->Y()), real(rect->Width()), real(rect->Height()));
}

GdiPlus::Status GdiPlusGraphics::DrawEllipseI(const GdiPlusPen* pen, std::int64_t x, std::int64_t y, std::int64_t width,
                                              std::int64_t height) {
  return toolCall(GdipDrawEllipseI, pen, low32(x), low32(y), low32(width), low32(height));
}

GdiPlus::Status GdiPlusGraphics::DrawLiine(const GdiPlusPen* pen, const GdiPlusPointF* p1, const GdiPlusPointF* p2) {
  if (!p1 || !p2) return record(kInvalidParameter);
  return DrawLiine(pen, p1->X(), p1->Y(), p2->X(), p2->Y());
}

GdiPlus::Status GdiPlusGraphics::DrawLiine(const GdiPlusPen* pen, float x1, float y1, float x2, float y2) {
  return toolCall(GdipDrawLine, pen, x1, y1, x2, y2);
}

GdiPlus::Status GdiPlusGraphics::DrawLiineI(const GdiPlusPen* pen, const GdiPlusPoint* p1, const GdiPlusPoint* p2) {
  if (!p1 || !p2) return record(kInvalidParameter);
  return DrawLiine(pen, real(p1->X()), real(p1->Y()), real(p2->X()), real(p2->Y()));
}

GdiPlus::Status GdiPlusGraphics::DrawLiineI(const GdiPlusPen* pen, std::int64_t x1, std::int64_t y1, std::int64_t x2,
                                            std::int64_t y2) {
  return toolCall(GdipDrawLineI, pen, low32(x1), low32(y1), low32(x2), low32(y2));
}

GdiPlus::Status GdiPlusGraphics::DrawLiines(const GdiPlusPen* pen, const PointsF* points, std::int64_t count) {
  return arrayCall(GdipDrawLines, pen, points, count);
}

GdiPlus::Status GdiPlusGraphics::DrawLiinesI(const GdiPlusPen* pen, const Points* points, std::int64_t count) {
  return arrayCall(GdipDrawLinesI, pen, points, count);
}

GdiPlus::Status GdiPlusGraphics::DrawLiinesII(const GdiPlusPen* pen, const Coordinates* coordinates) {
  return coordinateCall(GdipDrawLinesI, pen, coordinates);
}

GdiPlus::Status GdiPlusGraphics::DrawPath(const GdiPlusPen* pen, const GdiPlusGraphicsPath* path) {
  return call(GdipDrawPath, native(pen ? pen->Handle() : 0), native(path ? path->Handle() : 0));
}

GdiPlus::Status GdiPlusGraphics::DrawPie(const GdiPlusPen* pen, const GdiPlusRectF* rect, float startAngle,
                                         float sweepAngle) {
  if (!rect) return record(kInvalidParameter);
  return DrawPie(pen, rect->X(), rect->Y(), rect->Width(), rect->Height(), startAngle, sweepAngle);
}

GdiPlus::Status GdiPlusGraphics::DrawPie(const GdiPlusPen* pen, float x, float y, float width, float height,
                                         float startAngle, float sweepAngle) {
  return toolCall(GdipDrawPie, pen, x, y, width, height, startAngle, sweepAngle);
}

GdiPlus::Status GdiPlusGraphics::DrawPieI(const GdiPlusPen* pen, const GdiPlusRect* rect, float startAngle,
                                          float sweepAngle) {
  if (!rect) return record(kInvalidParameter);
  return DrawPie(pen, real(rect->X()), real(rect->Y()), real(rect->Width()), real(rect->Height()), startAngle,
                 sweepAngle);
}

GdiPlus::Status GdiPlusGraphics::DrawPieI(const GdiPlusPen* pen, std::int64_t x, std::int64_t y, std::int64_t width,
                                          std::int64_t height, float startAngle, float sweepAngle) {
  return toolCall(GdipDrawPieI, pen, low32(x), low32(y), low32(width), low32(height), startAngle, sweepAngle);
}

GdiPlus::Status GdiPlusGraphics::DrawPoolygon(const GdiPlusPen* pen, const PointsF* points, std::int64_t count) {
  return arrayCall(GdipDrawPolygon, pen, points, count);
}

GdiPlus::Status GdiPlusGraphics::DrawPoolygonI(const GdiPlusPen* pen, const Points* points, std::int64_t count) {
  return arrayCall(GdipDrawPolygonI, pen, points, count);
}

GdiPlus::Status GdiPlusGraphics::DrawPoolygonII(const GdiPlusPen* pen, const Coordinates* coordinates) {
  return coordinateCall(GdipDrawPolygonI, pen, coordinates);
}

GdiPlus::Status GdiPlusGraphics::DrawReectangle(const GdiPlusPen* pen, const GdiPlusRectF* rect) {
  if (!rect) return record(kInvalidParameter);
  return DrawReectangle(pen, rect->X(), rect->Y(), rect->Width(), rect->Height());
}

GdiPlus::Status GdiPlusGraphics::DrawReectangle(const GdiPlusPen* pen, float x, float y, float width, float height) {
  return toolCall(GdipDrawRectangle, pen, x, y, width, height);
}

GdiPlus::Status GdiPlusGraphics::DrawReectangleI(const GdiPlusPen* pen, const GdiPlusRect* rect) {
  if (!rect) return record(kInvalidParameter);
  return DrawReectangle(pen, real(rect->X()), real(rect->Y()), real(rect->Width()), real(rect->Height()));
}

GdiPlus::Status GdiPlusGraphics::DrawReectangleI(const GdiPlusPen* pen, std::int64_t x, std::int64_t y,
                                                 std::int64_t width, std::int64_t height) {
  return toolCall(GdipDrawRectangleI, pen, low32(x), low32(y), low32(width), low32(height));
}

GdiPlus::Status GdiPlusGraphics::DrawReectangles(const GdiPlusPen* pen, const RectsF* rects, std::int64_t count) {
  return arrayCall(GdipDrawRectangles, pen, rects, count);
}

GdiPlus::Status GdiPlusGraphics::DrawReectanglesI(const GdiPlusPen* pen, const Rects* rects, std::int64_t count) {
  return arrayCall(GdipDrawRectanglesI, pen, rects, count);
}
