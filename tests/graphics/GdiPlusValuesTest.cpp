#include "graphics/GdiPlusColor.h"
#include "graphics/GdiPlusPoint.h"
#include "graphics/GdiPlusPointF.h"
#include "graphics/GdiPlusRect.h"
#include "graphics/GdiPlusRectF.h"
#include "graphics/GdiPlusSize.h"
#include "graphics/GdiPlusSizeF.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>

namespace {
void expectRect(const GdiPlusRect& r, std::int64_t x, std::int64_t y, std::int64_t w, std::int64_t h) {
  EXPECT_EQ(r.X(), x);
  EXPECT_EQ(r.Y(), y);
  EXPECT_EQ(r.Width(), w);
  EXPECT_EQ(r.Height(), h);
}
}  // namespace

TEST(GdiPlusColor, ConstructorsPackARGB) {
  const GdiPlusColor none;
  EXPECT_EQ(none.GetValue(), 0u);
  EXPECT_EQ(none.Alpha + none.Red + none.Green + none.Blue, 0);

  const GdiPlusColor rgb(10, 20, 30);
  EXPECT_EQ(rgb.GetValue(), 0xFF0A141Eu);
  const GdiPlusColor argb(128, 10, 20, 30);
  EXPECT_EQ(argb.GetValue(), 0x800A141Eu);
  EXPECT_EQ(argb.Alpha, 128);
  EXPECT_EQ(argb.Red, 10);
  EXPECT_EQ(argb.Green, 20);
  EXPECT_EQ(argb.Blue, 30);
  EXPECT_EQ(GdiPlusColor::MakeARGB(0x12, 0x34, 0x56, 0x78), 0x12345678u);

  const GdiPlusColor clearWhite(0x00FFFFFFu);
  EXPECT_EQ(clearWhite.GetAlpha(), 0);
  EXPECT_EQ(clearWhite.Red, 255);
  EXPECT_EQ(GdiPlusColor(argb).GetValue(), 0x800A141Eu);
}

TEST(GdiPlusColor, SetValRefreshesNothingSetValueRefreshesAll) {
  GdiPlusColor c;
  c.SetVal(0xFF102030u);
  EXPECT_EQ(c.GetRed(), 16);
  EXPECT_EQ(c.Red, 0);
  c.SetValue(0xFF102030u);
  EXPECT_EQ(c.Red, 16);
  EXPECT_EQ(c.Green, 32);
  EXPECT_EQ(c.Blue, 48);
  EXPECT_EQ(c.Alpha, 255);
}

TEST(GdiPlusColor, FrameworkColourCarriesOnlyRedGreenBlue) {
  // A transparent framework colour becomes opaque; the byte fields stay.
  GdiPlusColor c;
  c.SetFromColor(QColor(1, 2, 3, 0));
  EXPECT_EQ(c.GetValue(), 0xFF010203u);
  EXPECT_EQ(c.Alpha, 0);
  EXPECT_EQ(GdiPlusColor(QColor(200, 100, 50, 10)).GetValue(), 0xFFC86432u);
  // Transparent red comes back as opaque red.
  const QColor back = GdiPlusColor(0x00FF0000u).GetToColor();
  EXPECT_EQ(back, QColor(255, 0, 0, 255));
}

TEST(GdiPlusPoint, IntegerFieldsWrapAt32Bits) {
  GdiPlusPoint p;
  EXPECT_EQ(p.X(), 0);
  EXPECT_EQ(p.Y(), 0);
  p.setX(2147483648LL);
  EXPECT_EQ(p.X(), -2147483648LL);
  const GdiPlusPoint sum = GdiPlusPoint(2147483647, 0).Operator_Add(GdiPlusPoint(1, 0));
  EXPECT_EQ(sum.X(), -2147483648LL);
  const GdiPlusPoint a(5, 7), b(2, 10);
  const GdiPlusPoint d = a.Operator_Subtract(b);
  EXPECT_EQ(d.X(), 3);
  EXPECT_EQ(d.Y(), -3);
  EXPECT_EQ(a.X(), 5);
  EXPECT_EQ(b.Y(), 10);
  EXPECT_TRUE(GdiPlusPoint(GdiPlusSize(4, 9)).Equals(GdiPlusPoint(4, 9)));
  EXPECT_FALSE(GdiPlusPoint(4, 9).Equals(GdiPlusPoint(4, 8)));
}

TEST(GdiPlusPoint, ConvertHandsOutTheValuesOwnBlock) {
  GdiPlusPoint p(1, 2);
  const std::int32_t twelve = 12;
  std::memcpy(p.Operator_Convert().data() + 4, &twelve, 4);
  EXPECT_EQ(p.Y(), 12);
  GdiPlusPoint copy = p;
  copy.setX(99);
  EXPECT_EQ(p.X(), 1);
}

TEST(GdiPlusPointF, IeeeEquality) {
  GdiPlusPointF nan(std::numeric_limits<float>::quiet_NaN(), 0);
  EXPECT_FALSE(nan.Equals(nan));
  EXPECT_TRUE(GdiPlusPointF(0.0f, 1.0f).Equals(GdiPlusPointF(-0.0f, 1.0f)));
  const GdiPlusPointF s = GdiPlusPointF(1.5f, 2.0f).Operator_Add(GdiPlusPointF(0.25f, -1.0f));
  EXPECT_EQ(s.X(), 1.75f);
  EXPECT_EQ(s.Y(), 1.0f);
  EXPECT_TRUE(GdiPlusPointF(GdiPlusSizeF(4.5f, 9.0f)).Equals(GdiPlusPointF(4.5f, 9.0f)));
}

TEST(GdiPlusSize, Empty) {
  EXPECT_TRUE(GdiPlusSizeF().Empty());
  EXPECT_TRUE(GdiPlusSizeF(-0.0f, 0.0f).Empty());
  EXPECT_FALSE(GdiPlusSizeF(std::numeric_limits<float>::quiet_NaN(), 0.0f).Empty());
  EXPECT_FALSE(GdiPlusSize(0, 1).Empty());
  EXPECT_TRUE(GdiPlusSize().Empty());
  const GdiPlusSize d = GdiPlusSize(5, 7).Operator_Subtract(GdiPlusSize(2, 10));
  EXPECT_EQ(d.Width(), 3);
  EXPECT_EQ(d.Height(), -3);
}

TEST(GdiPlusRect, ContainmentIsHalfOpenForPointsInclusiveForRectangles) {
  const GdiPlusRect r(0, 0, 10, 10);
  EXPECT_TRUE(r.Contains(0, 0));
  EXPECT_TRUE(r.Contains(GdiPlusPoint(9, 9)));
  EXPECT_FALSE(r.Contains(10, 5));
  EXPECT_FALSE(r.Contains(5, 10));
  EXPECT_TRUE(r.Contains(r));
  EXPECT_TRUE(r.Contains(GdiPlusRect(2, 2, 8, 8)));
  EXPECT_TRUE(r.Contains(GdiPlusRect(10, 5, 0, 0)));
  EXPECT_FALSE(r.Contains(GdiPlusRect(2, 2, 9, 8)));
  const GdiPlusRect none;
  EXPECT_TRUE(none.IsEmptyArea());
  EXPECT_FALSE(none.Contains(0, 0));
}

TEST(GdiPlusRect, IntersectionIsStrict) {
  const GdiPlusRect r(0, 0, 10, 10);
  EXPECT_FALSE(r.IntersectsWith(GdiPlusRect(10, 0, 5, 5)));
  EXPECT_TRUE(r.IntersectsWith(GdiPlusRect(9, 9, 5, 5)));
  EXPECT_TRUE(r.IntersectsWith(r));
  const GdiPlusRect zero;
  EXPECT_FALSE(zero.IntersectsWith(zero));
}

TEST(GdiPlusRect, IntersectAndUnion) {
  struct Case {
    GdiPlusRect a, b;
    bool unite;
    GdiPlusRect want;
    bool result;
  };
  const Case cases[] = {
      {{0, 0, 10, 10}, {5, 5, 10, 10}, false, {5, 5, 5, 5}, true},
      {{0, 0, 10, 10}, {20, 20, 5, 5}, false, {20, 20, -10, -10}, false},
      {{0, 0, 10, 10}, {20, 20, 5, 5}, true, {0, 0, 25, 25}, true},
      {{0, 0, 10, 10}, {30, 30, 0, 0}, true, {0, 0, 30, 30}, true},
      {{0, 0, 0, 0}, {0, 0, 0, 0}, true, {0, 0, 0, 0}, false},
  };
  for (const Case& c : cases) {
    GdiPlusRect out(1, 2, 3, 4);
    const bool got = c.unite ? GdiPlusRect::Union(out, c.a, c.b) : GdiPlusRect::Intersect(out, c.a, c.b);
    EXPECT_EQ(got, c.result);
    EXPECT_TRUE(out.Equals(c.want)) << out.X() << "," << out.Y() << "," << out.Width() << "," << out.Height();
    // The target may be one of the sources.
    GdiPlusRect same = c.a;
    const bool aliased = c.unite ? GdiPlusRect::Union(same, same, c.b) : GdiPlusRect::Intersect(same, same, c.b);
    EXPECT_EQ(aliased, c.result);
    EXPECT_TRUE(same.Equals(c.want));
  }
}

TEST(GdiPlusRect, InflateOffsetAndWrap) {
  GdiPlusRect r(10, 10, 4, 4);
  r.Inflate(2, 3);
  expectRect(r, 8, 7, 8, 10);
  GdiPlusRect s(0, 0, 4, 4);
  s.Inflate(GdiPlusPoint(-3, -3));
  expectRect(s, 3, 3, -2, -2);
  EXPECT_TRUE(s.IsEmptyArea());
  EXPECT_FALSE(s.Contains(3, 3));
  s.Offset(GdiPlusPoint(1, -1));
  expectRect(s, 4, 2, -2, -2);

  GdiPlusRect w;
  w.setX((1LL << 32) + 5);
  EXPECT_EQ(w.X(), 5);
  w.setX(1LL << 31);
  EXPECT_EQ(w.X(), -(1LL << 31));
  const GdiPlusRect wide((1LL << 31) - 1, 0, 10, 1);
  EXPECT_EQ(wide.GetRight(), (1LL << 31) + 9);

  GdiPlusPoint loc;
  GdiPlusSize size;
  GdiPlusRect bounds;
  r.GetLocation(loc);
  r.GetSize(size);
  r.GetBounds(bounds);
  EXPECT_EQ(loc.X(), 8);
  EXPECT_EQ(size.Height(), 10);
  EXPECT_TRUE(bounds.Equals(r));
  EXPECT_TRUE(GdiPlusRect(GdiPlusPoint(8, 7), GdiPlusSize(8, 10)).Equals(r));
  GdiPlusRect clone = r.Clone();
  clone.setX(0);
  EXPECT_EQ(r.X(), 8);

  GdiPlusRect block;
  const std::int32_t seven = 7;
  std::memcpy(block.Operator_Convert().data(), &seven, 4);
  EXPECT_EQ(block.X(), 7);
}

TEST(GdiPlusRectF, EmptinessThresholdAndNaN) {
  EXPECT_TRUE(GdiPlusRectF(0, 0, 1e-7f, 1).IsEmptyArea());
  EXPECT_FALSE(GdiPlusRectF(0, 0, 2e-7f, 1).IsEmptyArea());
  const GdiPlusRectF nan(std::numeric_limits<float>::quiet_NaN(), 0, 1, 1);
  EXPECT_FALSE(nan.Equals(nan));
  GdiPlusRectF r(0.5f, 0.5f, 1, 1);
  r.Inflate(0.25f, 0.25f);
  EXPECT_EQ(r.X(), 0.25f);
  EXPECT_EQ(r.Width(), 1.5f);
  GdiPlusRectF c;
  EXPECT_TRUE(GdiPlusRectF::Intersect(c, GdiPlusRectF(0, 0, 2, 2), GdiPlusRectF(1, 1, 2, 2)));
  EXPECT_TRUE(c.Equals(GdiPlusRectF(1, 1, 1, 1)));
  EXPECT_TRUE(GdiPlusRectF(0, 0, 2, 2).Contains(1.999f, 0));
  EXPECT_FALSE(GdiPlusRectF(0, 0, 2, 2).Contains(2.0f, 0));
}
