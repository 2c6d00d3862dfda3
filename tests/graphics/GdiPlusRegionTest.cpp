// Regions: combining checked by hit tests, serialized data round trips,
// scans, bounds and the refusals.
#include "common/RuntimeException.h"
#include "graphics/GdiPlusGraphicsPath.h"
#include "graphics/GdiPlusMatrix.h"
#include "graphics/GdiPlusPoint.h"
#include "graphics/GdiPlusPointF.h"
#include "graphics/GdiPlusRect.h"
#include "graphics/GdiPlusRectF.h"
#include "graphics/GdiPlusRegion.h"
#include "platform/gdiplus/GdiPlusFlat.h"
#include "tests/graphics/GdiPlusCanvas.h"

#include <gtest/gtest.h>

using GdiPlus::Status;

namespace {

class GdiPlusRegionTest : public ::testing::Test {
 protected:
  bool visible(GdiPlusRegion& region, int x, int y) {
    const GdiPlusPoint point(x, y);
    return region.IsVisible(&point, canvas.graphics.get());
  }
  GdiPlusCanvas canvas{20, 20};
};

}  // namespace

TEST_F(GdiPlusRegionTest, UnionAndExcludeCheckedByHitTests) {
  const GdiPlusRect left(0, 0, 10, 10);
  const GdiPlusRect right(20, 0, 10, 10);
  const GdiPlusRectF hole(2.f, 2.f, 3.f, 3.f);
  GdiPlusRegion region(&left);
  ASSERT_EQ(region.GetLastStatus(), Status::Ok);
  ASSERT_EQ(region.Union(&right), Status::Ok);
  ASSERT_EQ(region.Exclude(&hole), Status::Ok);
  EXPECT_TRUE(visible(region, 1, 1));
  EXPECT_TRUE(visible(region, 25, 5));
  EXPECT_FALSE(visible(region, 15, 5));
  EXPECT_FALSE(visible(region, 3, 3));
  const GdiPlusRectF partly(8.f, 8.f, 4.f, 4.f);
  EXPECT_TRUE(region.IsVisible(&partly, canvas.graphics.get()));
  const GdiPlusPointF gap(15.5f, 5.f);
  EXPECT_FALSE(region.IsVisible(&gap, canvas.graphics.get()));

  GdiPlusRegion other(&right);
  ASSERT_EQ(other.Intersect(&left), Status::Ok);
  EXPECT_TRUE(other.IsEmpty(canvas.graphics.get()));
  GdiPlusRegion both(&left);
  const GdiPlusRect shifted(5, 0, 10, 10);
  GdiPlusRegion overlapping(&shifted);
  ASSERT_EQ(both.ExclusiveOr(&overlapping), Status::Ok);
  EXPECT_TRUE(visible(both, 2, 2));
  EXPECT_FALSE(visible(both, 7, 5));
  EXPECT_TRUE(visible(both, 12, 5));
  GdiPlusRegion outside(&left);
  ASSERT_EQ(outside.Complement(&right), Status::Ok);
  EXPECT_TRUE(visible(outside, 25, 5));
  EXPECT_FALSE(visible(outside, 1, 1));
}

TEST_F(GdiPlusRegionTest, DataRoundTripGivesAnEqualRegion) {
  GdiPlusGraphicsPath path;
  ASSERT_EQ(path.AddEllipseI(0, 0, 16, 12), Status::Ok);
  GdiPlusRegion region(&path);
  const GdiPlusRect bar(0, 20, 30, 2);
  ASSERT_EQ(region.Union(&bar), Status::Ok);

  const std::int64_t size = region.GetDataSize();
  ASSERT_GT(size, 0);
  QByteArray data(size, '\0');
  std::int64_t filled = -1;
  ASSERT_EQ(region.GetData(&data, size, filled), Status::Ok);
  EXPECT_EQ(filled, size);

  GdiPlusRegion copy(&data, size);
  ASSERT_EQ(copy.GetLastStatus(), Status::Ok);
  EXPECT_TRUE(copy.Equals(&region, canvas.graphics.get()));
  EXPECT_TRUE(visible(copy, 8, 6));
  EXPECT_TRUE(visible(copy, 25, 21));
  EXPECT_FALSE(visible(copy, 25, 10));

  const GdiPlusRect other(0, 0, 1, 1);
  GdiPlusRegion different(&other);
  EXPECT_FALSE(different.Equals(&region, canvas.graphics.get()));

  // Sizes beyond the caller's block never reach GDI+.
  QByteArray small(4, '\0');
  EXPECT_EQ(region.GetData(&small, size, filled), Status::InvalidParameter);
  GdiPlusRegion refused(&small, size);
  EXPECT_EQ(refused.GetLastStatus(), Status::InvalidParameter);
  EXPECT_EQ(refused.Handle(), 0u);
  GdiPlusRegion none(static_cast<const QByteArray*>(nullptr), 0);
  EXPECT_EQ(none.GetLastStatus(), Status::InvalidParameter);
}

TEST_F(GdiPlusRegionTest, InfiniteEmptyBoundsAndScans) {
  GdiPlusRegion region;
  EXPECT_TRUE(region.IsInfinite(canvas.graphics.get()));
  EXPECT_FALSE(region.IsEmpty(canvas.graphics.get()));
  ASSERT_EQ(region.MakeEmpty(), Status::Ok);
  EXPECT_TRUE(region.IsEmpty(canvas.graphics.get()));
  ASSERT_EQ(region.MakeInfinite(), Status::Ok);
  EXPECT_TRUE(region.IsInfinite(canvas.graphics.get()));

  const GdiPlusRect a(0, 0, 4, 2);
  const GdiPlusRect b(10, 10, 2, 2);
  GdiPlusRegion two(&a);
  ASSERT_EQ(two.Union(&b), Status::Ok);
  ASSERT_EQ(two.Translate(std::int64_t{1}, std::int64_t{1}), Status::Ok);
  GdiPlusRectF bounds;
  ASSERT_EQ(two.GetBounds(&bounds, canvas.graphics.get()), Status::Ok);
  EXPECT_FLOAT_EQ(bounds.X(), 1);
  EXPECT_FLOAT_EQ(bounds.Width(), 12);

  GdiPlusMatrix identity;
  const std::int64_t count = two.GetRegionScansCount(&identity);
  EXPECT_EQ(count, 2);
  std::vector<std::shared_ptr<GdiPlusRect>> none;
  std::int64_t asked = 0;
  ASSERT_EQ(two.GetRegionScans(&identity, &none, asked), Status::Ok);
  EXPECT_EQ(asked, 2);
  EXPECT_TRUE(none.empty());
  std::vector<std::shared_ptr<GdiPlusRect>> scans = {std::make_shared<GdiPlusRect>()};
  std::int64_t given = 1;  // fewer than there are: the buffer still holds all
  ASSERT_EQ(two.GetRegionScans(&identity, &scans, given), Status::Ok);
  ASSERT_EQ(scans.size(), 2u);
  EXPECT_EQ(given, 2);
  EXPECT_EQ(scans[0]->X(), 1);
  EXPECT_EQ(scans[0]->Width(), 4);
  EXPECT_EQ(scans[1]->Y(), 11);

  GdiPlusMatrix twice;
  ASSERT_EQ(twice.Scale(2, 2, GdiPlus::MatrixOrder::Prepend), Status::Ok);
  ASSERT_EQ(two.Transform(&twice), Status::Ok);
  EXPECT_TRUE(visible(two, 23, 23));
  EXPECT_FALSE(visible(two, 21, 21));
}

TEST_F(GdiPlusRegionTest, CloneHandleAndMissingArguments) {
  const GdiPlusRect a(0, 0, 4, 4);
  GdiPlusRegion region(&a);
  const auto copy = region.Clone();
  ASSERT_NE(copy, nullptr);
  ASSERT_EQ(region.MakeEmpty(), Status::Ok);
  EXPECT_TRUE(visible(*copy, 1, 1));

  GdiPlusLibrary::Object* taken = nullptr;
  ASSERT_EQ(GdiPlusLibrary::Bind(GdiPlusFlat::GdipCloneRegion)(
                reinterpret_cast<GdiPlusLibrary::Object*>(copy->Handle()), &taken),
            0);
  region.Handle(reinterpret_cast<std::uintptr_t>(taken));
  region.Handle(reinterpret_cast<std::uintptr_t>(taken));
  EXPECT_TRUE(visible(region, 1, 1));

  EXPECT_EQ(region.Union(static_cast<const GdiPlusRect*>(nullptr)), Status::InvalidParameter);
  EXPECT_EQ(region.Exclude(static_cast<const GdiPlusGraphicsPath*>(nullptr)), Status::InvalidParameter);
  EXPECT_FALSE(region.IsEmpty(nullptr));
  EXPECT_EQ(region.GetLastStatus(), Status::InvalidParameter);
  EXPECT_FALSE(region.Equals(nullptr, canvas.graphics.get()));
  EXPECT_EQ(region.GetRegionScansCount(nullptr), 0);
  EXPECT_EQ(region.GetHRGN(nullptr), 0u);
  EXPECT_EQ(region.Transform(nullptr), Status::InvalidParameter);
  GdiPlusRegion fromNothing(static_cast<const GdiPlusGraphicsPath*>(nullptr));
  EXPECT_EQ(fromNothing.GetLastStatus(), Status::InvalidParameter);
  EXPECT_EQ(fromNothing.Handle(), 0u);
  EXPECT_TRUE(visible(region, 1, 1));
}

// libgdiplus has no integer region bounds: the call reports the missing
// function, as any other missing export.
TEST_F(GdiPlusRegionTest, IntegerBoundsAreMissingFromTheLibrary) {
  GdiPlusRegion region;
  GdiPlusRect bounds;
  EXPECT_THROW((void)region.GetBounds(&bounds, canvas.graphics.get()), FunctionNotFoundException);
}
