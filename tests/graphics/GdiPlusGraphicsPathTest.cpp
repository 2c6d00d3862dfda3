// Paths: figures from objects, arrays and value arrays, queries, hit tests
// and geometry, filled on a canvas where it matters.
#include "common/RuntimeException.h"
#include "graphics/GdiPlusColor.h"
#include "graphics/GdiPlusFontFamily.h"
#include "graphics/GdiPlusGraphicsPath.h"
#include "graphics/GdiPlusMatrix.h"
#include "graphics/GdiPlusPen.h"
#include "graphics/GdiPlusPoint.h"
#include "graphics/GdiPlusPointF.h"
#include "graphics/GdiPlusRect.h"
#include "graphics/GdiPlusRectF.h"
#include "graphics/GdiPlusSolidBrush.h"
#include "graphics/GdiPlusStringFormat.h"
#include "platform/gdiplus/GdiPlusFlat.h"
#include "tests/graphics/GdiPlusCanvas.h"

#include <gtest/gtest.h>

using GdiPlus::FillMode;
using GdiPlus::PathPointType;
using GdiPlus::Status;

namespace {

std::vector<std::pair<float, float>> pointsOf(GdiPlusGraphicsPath& path) {
  GdiPlusGraphicsPath::Array<GdiPlusPointF> points;
  EXPECT_EQ(path.GetPathPoints(&points, path.GetPointCount()), Status::Ok);
  std::vector<std::pair<float, float>> xy;
  for (const auto& p : points) xy.emplace_back(p->X(), p->Y());
  return xy;
}

using XY = std::vector<std::pair<float, float>>;

}  // namespace

TEST(GdiPlusGraphicsPath, ValueArraysStartAtIndexOneAndAreMoved) {
  GdiPlusGraphicsPath path;
  // GDI+ wants three corners at least; the first two are the pairs of
  // (0, 10, 20, 30, 40) moved by (5, 7).
  ASSERT_EQ(path.AddPolygonI2({0, 10, 20, 30, 40, 50, 60}, 5, 7), Status::Ok);
  const XY corners = pointsOf(path);
  ASSERT_GE(corners.size(), 3u);
  EXPECT_EQ(XY(corners.begin(), corners.begin() + 3), (XY{{15, 27}, {35, 47}, {55, 67}}));
  GdiPlusGraphicsPath curve;
  ASSERT_EQ(curve.AddClosedCurveI2({0, 10, 20, 30, 40, 50, 60}, -10, -20, 0.5f), Status::Ok);
  EXPECT_EQ(pointsOf(curve).front(), std::make_pair(0.0f, 0.0f));

  GdiPlusGraphicsPath lines;
  ASSERT_EQ(lines.AddLinesI2({99, 1, 2, 3, 4, 5, 6}), Status::Ok);
  EXPECT_EQ(pointsOf(lines), (XY{{1, 2}, {3, 4}, {5, 6}}));

  // Only entry 0: no point at all.
  GdiPlusGraphicsPath none;
  (void)none.AddLinesI2({7});
  EXPECT_EQ(none.GetPointCount(), 0);
  EXPECT_EQ(none.AddPolygonI2({}, 0, 0), Status::InvalidParameter);
}

TEST(GdiPlusGraphicsPath, AnOddValueArrayIsRefusedBeforeGdiPlus) {
  GdiPlusGraphicsPath path;
  (void)path.GetLastStatus();
  EXPECT_THROW((void)path.AddPolygonI2({0, 10, 20, 30}, 0, 0), OutOfBoundsException);
  EXPECT_THROW((void)path.AddClosedCurveI2({0, 1, 2, 3, 4, 5}, 0, 0, 0.5f), OutOfBoundsException);
  EXPECT_THROW((void)path.AddBezierI2({0, 1}, 0, 0), OutOfBoundsException);
  EXPECT_EQ(path.GetPointCount(), 0);
}

TEST(GdiPlusGraphicsPath, ObjectArraysUseTheFirstCountEntries) {
  GdiPlusGraphicsPath::Array<GdiPlusPoint> points = {
      std::make_shared<GdiPlusPoint>(1, 2), std::make_shared<GdiPlusPoint>(3, 4), std::make_shared<GdiPlusPoint>(5, 6)};
  GdiPlusGraphicsPath path;
  ASSERT_EQ(path.AddLinesI(&points, 2), Status::Ok);
  EXPECT_EQ(pointsOf(path), (XY{{1, 2}, {3, 4}}));
  EXPECT_THROW((void)path.AddLinesI(&points, 4), OutOfBoundsException);
  points[1] = nullptr;
  EXPECT_THROW((void)path.AddPolygonI(&points, 3), NilObjectException);
  EXPECT_THROW((void)path.AddCurveI(static_cast<const GdiPlusGraphicsPath::Array<GdiPlusPoint>*>(nullptr), 1),
               NilObjectException);
  EXPECT_EQ(path.AddLinesI(&points, -1), Status::InvalidParameter);
  EXPECT_EQ(pointsOf(path), (XY{{1, 2}, {3, 4}}));

  GdiPlusGraphicsPath::Array<GdiPlusRectF> rects = {std::make_shared<GdiPlusRectF>(0.f, 0.f, 4.f, 2.f)};
  GdiPlusGraphicsPath boxes;
  ASSERT_EQ(boxes.AddRectangles(&rects, 1), Status::Ok);
  EXPECT_EQ(pointsOf(boxes), (XY{{0, 0}, {4, 0}, {4, 2}, {0, 2}}));
}

TEST(GdiPlusGraphicsPath, ObjectFormsRefuseMissingObjects) {
  GdiPlusGraphicsPath path;
  const GdiPlusPointF a(0, 0);
  EXPECT_EQ(path.AddLine(&a, nullptr), Status::InvalidParameter);
  EXPECT_EQ(path.AddArc(static_cast<const GdiPlusRectF*>(nullptr), 0, 90), Status::InvalidParameter);
  EXPECT_EQ(path.AddEllipseI(static_cast<const GdiPlusRect*>(nullptr)), Status::InvalidParameter);
  EXPECT_EQ(path.AddRectangleI(nullptr), Status::InvalidParameter);
  EXPECT_EQ(path.AddString("x", -1, nullptr, GdiPlus::FontStyle::Regular, 10, static_cast<const GdiPlusPoint*>(nullptr),
                           nullptr),
            Status::InvalidParameter);
  EXPECT_EQ(path.GetBounds(nullptr, nullptr, nullptr), Status::InvalidParameter);
  EXPECT_EQ(path.Transform(nullptr), Status::InvalidParameter);
  EXPECT_EQ(path.Widen(nullptr, nullptr, 0.25f), Status::InvalidParameter);
  EXPECT_EQ(path.Warp(nullptr, 0, nullptr, nullptr, GdiPlus::WarpMode::Perspective, 0.25f), Status::InvalidParameter);
  EXPECT_FALSE(path.IsVisible(static_cast<const GdiPlusPointF*>(nullptr), nullptr));
  EXPECT_EQ(path.GetLastStatus(), Status::InvalidParameter);
  EXPECT_EQ(path.GetPointCount(), 0);

  // The integer object forms go through the float number forms.
  const GdiPlusPoint p1(1, 1);
  const GdiPlusPoint p2(9, 1);
  ASSERT_EQ(path.AddLineI(&p1, &p2), Status::Ok);
  EXPECT_EQ(pointsOf(path), (XY{{1, 1}, {9, 1}}));
}

TEST(GdiPlusGraphicsPath, RoundedRectangleBounds) {
  GdiPlusGraphicsPath path;
  const float x = 10, y = 20, w = 60, h = 30, d = 12;
  ASSERT_EQ(path.AddArc(x, y, d, d, 180, 90), Status::Ok);
  ASSERT_EQ(path.AddArc(x + w - d, y, d, d, 270, 90), Status::Ok);
  ASSERT_EQ(path.AddArc(x + w - d, y + h - d, d, d, 0, 90), Status::Ok);
  ASSERT_EQ(path.AddArc(x, y + h - d, d, d, 90, 90), Status::Ok);
  ASSERT_EQ(path.CloseAllFigures(), Status::Ok);
  GdiPlusRect bounds;
  GdiPlusRect& same = bounds;
  ASSERT_EQ(path.GetBoundsI(&bounds, nullptr, nullptr), Status::Ok);
  EXPECT_EQ(same.X(), 10);
  EXPECT_EQ(same.Y(), 20);
  EXPECT_EQ(same.Width(), 60);
  EXPECT_EQ(same.Height(), 30);
  GdiPlusRectF boundsF;
  ASSERT_EQ(path.GetBounds(&boundsF, nullptr, nullptr), Status::Ok);
  EXPECT_NEAR(boundsF.Width(), 60, 0.01);

  GdiPlusMatrix twice;
  ASSERT_EQ(twice.Scale(2, 2, GdiPlus::MatrixOrder::Prepend), Status::Ok);
  ASSERT_EQ(path.Transform(&twice), Status::Ok);
  ASSERT_EQ(path.GetBoundsI(&bounds, nullptr, nullptr), Status::Ok);
  EXPECT_EQ(bounds.X(), 20);
  EXPECT_EQ(bounds.Width(), 120);
}

// libgdiplus leaves the winding outline undone; the binding unites the
// figures, so an alternate fill of the outline covers the overlap.
TEST(GdiPlusGraphicsPath, OutlineOfOverlappingCirclesFillsTheOverlap) {
  GdiPlusCanvas canvas(100, 60);
  GdiPlusGraphicsPath path(FillMode::Alternate);
  ASSERT_EQ(path.AddEllipseI(10, 10, 40, 40), Status::Ok);
  ASSERT_EQ(path.AddEllipseI(30, 10, 40, 40), Status::Ok);
  GdiPlusSolidBrush red(0xFFFF0000u);

  // Without the outline the overlap stays empty.
  GdiPlusCanvas before(100, 60);
  ASSERT_EQ(before.graphics->FillPath(&red, &path), Status::Ok);
  EXPECT_EQ(before.pixel(40, 30), 0u);
  EXPECT_EQ(before.pixel(20, 30), 0xFFFF0000u);

  ASSERT_EQ(path.Outline(nullptr, 0.25f), Status::Ok);
  EXPECT_EQ(path.GetFillMode(), FillMode::Alternate);
  ASSERT_EQ(canvas.graphics->FillPath(&red, &path), Status::Ok);
  EXPECT_EQ(canvas.pixel(40, 30), 0xFFFF0000u);
  EXPECT_EQ(canvas.pixel(20, 30), 0xFFFF0000u);
  EXPECT_EQ(canvas.pixel(60, 30), 0xFFFF0000u);
  EXPECT_EQ(canvas.pixel(5, 30), 0u);
  EXPECT_EQ(canvas.pixel(40, 5), 0u);
  EXPECT_TRUE(path.IsVisible(40.0f, 30.0f, nullptr));
}

TEST(GdiPlusGraphicsPath, PointsTypesAndPathData) {
  GdiPlusGraphicsPath path;
  ASSERT_EQ(path.AddRectangleI(std::make_unique<GdiPlusRect>(1, 2, 3, 4).get()), Status::Ok);
  std::vector<PathPointType> types = {PathPointType::Bezier};
  ASSERT_EQ(path.GetPathTypes(&types, 4), Status::Ok);
  ASSERT_EQ(types.size(), 4u);
  EXPECT_EQ(types[0], PathPointType::Start);
  EXPECT_EQ(types[1], PathPointType::Line);
  EXPECT_EQ(static_cast<int>(types[3]), 0x81);

  GdiPlusGraphicsPath::Array<GdiPlusPoint> points;
  ASSERT_EQ(path.GetPathPointsI(&points, 4), Status::Ok);
  ASSERT_EQ(points.size(), 4u);
  EXPECT_EQ(points[2]->X(), 4);
  EXPECT_EQ(points[2]->Y(), 6);

  GdiPlusPathData data;
  data.Count = 2;  // too small: the record is made anew
  ASSERT_EQ(path.GetPathData(&data), Status::Ok);
  EXPECT_EQ(data.Count, 4);
  ASSERT_EQ(data.Points.size(), 4u);
  EXPECT_EQ(data.Points[3]->Y(), 6.0f);
  EXPECT_EQ(static_cast<int>(data.Types[3]), 0x81);

  GdiPlusPointF last;
  ASSERT_EQ(path.GetLastPoint(&last), Status::Ok);
  EXPECT_EQ(last.X(), 1.0f);
  EXPECT_EQ(last.Y(), 6.0f);

  // Rebuilt from those lists.
  GdiPlusGraphicsPath copy(&points, &types, 4, FillMode::Winding);
  ASSERT_EQ(copy.GetLastStatus(), Status::Ok);
  EXPECT_EQ(copy.GetFillMode(), FillMode::Winding);
  EXPECT_EQ(pointsOf(copy), pointsOf(path));
  GdiPlusGraphicsPath empty(&points, static_cast<const std::vector<PathPointType>*>(nullptr), 0, FillMode::Alternate);
  EXPECT_EQ(empty.GetPointCount(), 0);

  GdiPlusPathData none;
  GdiPlusGraphicsPath blank;
  EXPECT_EQ(blank.GetPathData(&none), Status::Ok);
  EXPECT_EQ(none.Count, 0);
  EXPECT_TRUE(none.Points.empty());
}

TEST(GdiPlusGraphicsPath, HitTestsAndOutlineHitTests) {
  GdiPlusGraphicsPath path;
  ASSERT_EQ(path.AddRectangle(std::make_unique<GdiPlusRectF>(0.f, 0.f, 10.f, 10.f).get()), Status::Ok);
  const GdiPlusPoint inside(3, 4);
  EXPECT_TRUE(path.IsVisibleI(&inside, nullptr));
  EXPECT_EQ(path.IsVisibleI(&inside, nullptr), path.IsVisible(3.0f, 4.0f, nullptr));
  EXPECT_FALSE(path.IsVisibleI(std::int64_t{20}, std::int64_t{4}, nullptr));
  GdiPlusPen pen(std::make_unique<GdiPlusColor>(0xFF000000u).get(), 2);
  EXPECT_TRUE(path.IsOutlineVisible(10.0f, 5.0f, &pen, nullptr));
  EXPECT_FALSE(path.IsOutlineVisibleI(std::int64_t{5}, std::int64_t{5}, &pen, nullptr));
}

TEST(GdiPlusGraphicsPath, CloneHandleAndFigures) {
  GdiPlusGraphicsPath path;
  ASSERT_EQ(path.AddLineI(0, 0, 5, 5), Status::Ok);
  ASSERT_EQ(path.StartFigure(), Status::Ok);
  ASSERT_EQ(path.AddLineI(10, 0, 15, 5), Status::Ok);
  ASSERT_EQ(path.CloseFigure(), Status::Ok);
  ASSERT_EQ(path.SetMarker(), Status::Ok);
  ASSERT_EQ(path.ClearMarkers(), Status::Ok);
  const auto copy = path.Clone();
  ASSERT_NE(copy, nullptr);
  EXPECT_NE(copy->Handle(), path.Handle());
  ASSERT_EQ(path.Reverse(), Status::Ok);
  EXPECT_EQ(pointsOf(path).front(), std::make_pair(15.0f, 5.0f));
  EXPECT_EQ(pointsOf(*copy).front(), std::make_pair(0.0f, 0.0f));

  // Taking another native path deletes the one held; taking the same one
  // keeps it alive.
  GdiPlusLibrary::Object* taken = nullptr;
  ASSERT_EQ(GdiPlusLibrary::Bind(GdiPlusFlat::GdipClonePath)(reinterpret_cast<GdiPlusLibrary::Object*>(copy->Handle()),
                                                             &taken),
            0);
  path.Handle(reinterpret_cast<std::uintptr_t>(taken));
  path.Handle(reinterpret_cast<std::uintptr_t>(taken));
  EXPECT_EQ(path.GetPointCount(), 4);
  ASSERT_EQ(path.Reset(), Status::Ok);
  EXPECT_EQ(path.GetPointCount(), 0);
}

TEST(GdiPlusGraphicsPath, TextOutlinesFromAFamily) {
  GdiPlusFontFamily family("DejaVu Sans", nullptr);
  ASSERT_EQ(family.GetLastStatus(), Status::Ok);
  GdiPlusStringFormat format(static_cast<GdiPlus::StringFormatFlags>(0), 0);
  GdiPlusGraphicsPath path;
  const GdiPlusPoint origin(5, 5);
  ASSERT_EQ(path.AddString("Hi", -1, &family, GdiPlus::FontStyle::Regular, 20, &origin, &format), Status::Ok);
  EXPECT_GT(path.GetPointCount(), 8);
  GdiPlusRect bounds;
  ASSERT_EQ(path.GetBoundsI(&bounds, nullptr, nullptr), Status::Ok);
  EXPECT_GE(bounds.X(), 5);
  EXPECT_LT(bounds.X(), 20);
  EXPECT_LT(bounds.Width(), 60);

  // A length longer than the text is cut to it.
  GdiPlusGraphicsPath longer;
  ASSERT_EQ(longer.AddString("Hi", 50, &family, GdiPlus::FontStyle::Regular, 20, &origin, &format), Status::Ok);
  EXPECT_EQ(longer.GetPointCount(), path.GetPointCount());
}
