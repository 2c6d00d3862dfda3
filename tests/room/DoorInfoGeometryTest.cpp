// A spot's outline, hit test and rectangles, the authoring edits of its
// outline, its repaint requests and its gradient picture.
#include "graphics/GdiPlusMatrix.h"
#include "tests/room/SpotTestSupport.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using DoorInfoGeometryTest = SpotTest;

struct Rect {
  qint64 left, top, width, height;
  bool operator==(const Rect&) const = default;
};

std::ostream& operator<<(std::ostream& os, const Rect& r) {
  return os << "(" << r.left << "," << r.top << "," << r.width << "," << r.height << ")";
}

Rect polygonRect(const DoorInfo& s) {
  Rect r{};
  s.polygonBounds(r.left, r.top, r.width, r.height);
  return r;
}

Rect pictureRect(const DoorInfo& s, const PictureInfo& p, const DoorStateInfo& st, bool rotated) {
  Rect r{};
  s.picBounds(r.left, r.top, r.width, r.height, &p, &st, rotated);
  return r;
}

Rect nameBox(const DoorInfo& s, bool padded) {
  Rect r{-1, -1, -1, -1};
  s.nameRect(r.left, r.top, r.width, r.height, 0, 0, padded);
  return r;
}

TEST_F(DoorInfoGeometryTest, TheOutlineSetsTheEdges) {
  auto s = spot(1, 100, 50, {0, 0, 10, 0, 0, 11});
  EXPECT_EQ(s->LeftEdge, 100);
  EXPECT_EQ(s->TopEdge, 50);
  EXPECT_EQ(s->RightEdge, 110);
  EXPECT_EQ(s->BottomEdge, 61);
}

TEST_F(DoorInfoGeometryTest, TheHitTestFollowsTheEvenOddRule) {
  // A five-pointed star drawn in one stroke: its middle is covered twice.
  std::vector<qint64> star{0};
  for (int k = 0; k < 5; ++k) {
    const double a = (-90.0 + 144.0 * k) * 3.14159265358979 / 180.0;
    star.push_back(qint64(std::lround(50 * std::cos(a))));
    star.push_back(qint64(std::lround(50 * std::sin(a))));
  }
  auto s = spot(1, 100, 100, {});
  s->Points = star;
  s->doorPrep();
  EXPECT_FALSE(s->IsWithin(100, 100));  // the middle
  EXPECT_TRUE(s->IsWithin(100, 60));    // the top point
  EXPECT_FALSE(s->IsWithin(200, 200));  // outside the box
}

TEST_F(DoorInfoGeometryTest, TheQuickBoxKeepsCurvesToTheirVertices) {
  auto s = spot(1, 0, 0, {0, 0, 40, 0, 40, 40, 0, 40});
  EXPECT_TRUE(s->IsWithin(20, 20));
  s->curve = 1.0F;
  s->doorPrep();
  // The curve bulges past x 40, yet the vertices' box ends there.
  EXPECT_LT(s->LeftEdge, 0);
  EXPECT_FALSE(s->IsWithin(41, 20));
  EXPECT_TRUE(s->IsWithin(20, 20));
}

TEST_F(DoorInfoGeometryTest, WithoutAPathNothingHits) {
  DoorInfo s;
  s.Points = {0, 0, 0, 10, 0, 10, 10};
  EXPECT_FALSE(s.IsWithin(2, 2));
  DoorInfo one;
  one.Points = {0, 5, 5};
  one.doorPrep();
  EXPECT_FALSE(one.IsWithin(100, 100));
}

TEST_F(DoorInfoGeometryTest, PolygonBoundsGrowByHalfTheFramePlusOne) {
  auto s = spot(1, 10, 10, {0, 0, 20, 0, 20, 20});
  const struct {
    qint64 border;
    qint64 pad;
  } cases[] = {{0, 1}, {1, 1}, {2, 2}, {3, 2}, {4, 3}, {5, 3}};
  for (const auto& c : cases) {
    s->borderSize = c.border;
    EXPECT_EQ(polygonRect(*s), (Rect{10 - c.pad, 10 - c.pad, 20 + 2 * c.pad, 20 + 2 * c.pad})) << c.border;
  }
  DoorInfo unbuilt;
  qint64 a = 0, b = 0, c = 0, d = 0;
  EXPECT_THROW(unbuilt.polygonBounds(a, b, c, d), NilObjectException);
}

TEST_F(DoorInfoGeometryTest, PicturesArePlacedByThePictureMode) {
  // Edges 10..112 and 20..122: the box spans give 101 × 101 less one.
  auto s = spot(1, 10, 20, {0, 0, 102, 0, 102, 102, 0, 102});
  auto p = picture(1, 200, 100);
  const DoorStateInfo st(1, 5, 6, false);
  const struct {
    int mode;
    Rect expected;
  } cases[] = {
      {0, {10 + 5 - 100, 20 + 6 - 50, 200, 100}},  // centred on place + offset
      {7, {10 + 5 - 100, 20 + 6 - 50, 200, 100}},
      {1, {15, 26, 200, 100}},  // top-left corner there
      {2, {10, 20, 101, 101}},  // stretched, one less than the spans
      {3, {10, 20, 101, 101}},
      {4, {10, 20 + 25, 101, 50}},  // fitted, proportions kept
  };
  for (const auto& c : cases) {
    s->picPosition = quint8(c.mode);
    EXPECT_EQ(pictureRect(*s, *p, st, false), c.expected) << c.mode;
  }
}

TEST_F(DoorInfoGeometryTest, FittingTwoHundredByOneHundredIntoAHundredSquare) {
  auto s = spot(1, 0, 0, {0, 0, 101, 0, 101, 101, 0, 101});
  auto p = picture(1, 200, 100);
  const DoorStateInfo st(1, 0, 0, false);
  s->picPosition = 5;
  EXPECT_EQ(pictureRect(*s, *p, st, false), (Rect{s->LeftEdge, s->TopEdge + 25, 100, 50}));
  // A tall picture is fitted to the height.
  auto tall = picture(2, 50, 200);
  EXPECT_EQ(pictureRect(*s, *tall, st, false), (Rect{37, 0, 25, 100}));
}

TEST_F(DoorInfoGeometryTest, ARotatedPictureCoversItsTurnedBox) {
  auto s = spot(1, 100, 100, {0, 0, 10, 0, 10, 10});
  auto p = picture(1, 20, 10);
  auto turn = std::make_shared<GdiPlusMatrix>();
  turn->Rotate(90.0F, GdiPlus::MatrixOrder::Prepend);
  const DoorStateInfo st(1, 0, 0, false, 1.0F, 1.0F, 1.0F, 0.0F, 0.0F, turn);
  s->picPosition = 0;
  EXPECT_EQ(pictureRect(*s, *p, st, false), (Rect{90, 95, 20, 10}));
  EXPECT_EQ(pictureRect(*s, *p, st, true), (Rect{95, 90, 10, 20}));
  DoorStateInfo noPicture(1, 0, 0, false);
  qint64 a = 0, b = 0, c = 0, d = 0;
  EXPECT_THROW(s->picBounds(a, b, c, d, nullptr, &noPicture, false), NilObjectException);
}

TEST_F(DoorInfoGeometryTest, ThePlainNameTagHangsFromThePlace) {
  auto s = spot(1, 100, 50, {0, 0, 10, 0, 10, 10});
  s->name = QStringLiteral("abcdefghij");  // measured 40 × 14
  EXPECT_EQ(nameBox(*s, false), (Rect{79, 49, 45, 17}));
  // Without a room the out values stay as they were.
  s->parentroom.reset();
  EXPECT_EQ(nameBox(*s, false), (Rect{-1, -1, -1, -1}));
}

TEST_F(DoorInfoGeometryTest, NamesMeasureThroughGdiPlusByDefault) {
  DoorInfo::setStringSize({});
  auto s = spot(1, 100, 50, {0, 0, 10, 0, 10, 10});
  s->name = QStringLiteral("Door");
  const Rect shortName = nameBox(*s, false);
  s->name = QStringLiteral("Door to the garden");
  const Rect longName = nameBox(*s, false);
  EXPECT_GT(shortName.width, 5);
  EXPECT_GT(shortName.height, 3);
  EXPECT_GT(longName.width, shortName.width);
  EXPECT_EQ(longName.height, shortName.height);
  EXPECT_EQ(longName.left, 100 - (longName.width - 5) / 2 - 1);
}

TEST_F(DoorInfoGeometryTest, AStyledNameIsCentredInTheOutline) {
  auto s = spot(1, 0, 0, {0, 0, 100, 0, 100, 50, 0, 50});
  s->name = QStringLiteral("abcde");  // 20 × 14
  s->fontName = QStringLiteral("Arial");
  s->fontSize = 12;
  s->fontPad = 4;
  DoorInfo::TextSettings seen;
  float boxWidth = 0;
  DoorInfo::setStringSize([&](const DoorInfo::TextSettings& t, const QString& text, float w, float) {
    seen = t;
    boxWidth = w;
    return QSizeF(4.0 * text.size(), 14.0);
  });
  // Unpadded: (100 − 20) / 2 = 40 and (50 − 14) / 2 = 18.
  EXPECT_EQ(nameBox(*s, false), (Rect{40, 18, 20, 14}));
  EXPECT_EQ(boxWidth, 100.0F);
  EXPECT_TRUE(seen.wrap);
  EXPECT_EQ(seen.TextFont, QStringLiteral("Arial"));
  // Padded: the box shrinks by 4; (96 − 20) / 2 + 2 − 1 = 39, (46 − 14) / 2 + 2 − 1 = 17.
  EXPECT_EQ(nameBox(*s, true), (Rect{39, 17, 22, 16}));
  EXPECT_EQ(boxWidth, 96.0F);
}

TEST_F(DoorInfoGeometryTest, ReCentringMovesThePlaceToTheVerticesMean) {
  auto s = spot(1, 0, 0, {0, 0, 10, 0, 0, 11});
  s->ReCenterDoor();
  EXPECT_EQ(s->x, 3);
  EXPECT_EQ(s->y, 3);
  EXPECT_EQ(s->Points, (std::vector<qint64>{0, -3, -3, 7, -3, -3, 8}));
  EXPECT_EQ(s->LeftEdge, 0);
  EXPECT_EQ(s->RightEdge, 10);
  EXPECT_EQ(s->BottomEdge, 11);
  // A spot without vertices keeps its place.
  auto empty = spot(2, 5, 6, {});
  empty->ReCenterDoor();
  EXPECT_EQ(empty->x, 5);
  EXPECT_EQ(empty->y, 6);
}

TEST_F(DoorInfoGeometryTest, RotationTurnsClockwiseAndTruncatesEachTime) {
  auto s = spot(1, 0, 0, {10, 0, 0, -10, -10, 0, 0, 10});
  s->Rotate(90);
  // Right of the centre moves below it.
  EXPECT_EQ(s->Points, (std::vector<qint64>{0, 0, 10, 10, 0, 0, -10, -10, 0}));
  // The edges wait for the next outline rebuild.
  s->Points = {0, 10, 0, 0, -10, -10, 0, 0, 10};
  s->Rotate(45);
  EXPECT_EQ(s->Points, (std::vector<qint64>{0, 7, 7, 7, -7, -7, -7, -7, 7}));
  s->Rotate(-45);
  // The truncated corner does not come back to 10.
  EXPECT_EQ(s->Points[1], 9);
  EXPECT_EQ(s->Points[2], 0);
}

TEST_F(DoorInfoGeometryTest, RepaintRequestsFollowWhatIsDrawn) {
  auto s = spot(1, 10, 10, {0, 0, 20, 0, 20, 20});
  auto p = picture(1, 4, 4);
  s->AddStatePic(1, 0, 0, false);
  s->name = QStringLiteral("ab");
  // No frame, clip, fill or view: no outline area.
  s->PolygonDrawprep(false);
  EXPECT_TRUE(dirty().empty());
  authoring = true;
  checkedItems << QStringLiteral("OptionsOperator");
  s->PolygonDrawprep(true);
  ASSERT_EQ(dirty().size(), 1u);
  EXPECT_EQ(dirty()[0], (std::vector<qint64>{9, 9, 22, 22}));
  EXPECT_TRUE(paintedTimes(1));

  mRoom->PAINTrects.assign(1, 0);
  s->flags = DoorInfo::kDrawFrame;
  s->prepDraw(true);  // the picture is centred on the place: outline only
  EXPECT_EQ(dirty(), (std::vector<std::vector<qint64>>{{9, 9, 22, 22}}));

  mRoom->PAINTrects.assign(1, 0);
  s->Clip = 1;
  s->flags |= DoorInfo::kShowName;
  s->prepDraw(false);  // clip 1: no picture; outline and name
  EXPECT_EQ(dirty(), (std::vector<std::vector<qint64>>{{9, 9, 22, 22}, {5, 9, 13, 17}}));

  mRoom->PAINTrects.assign(1, 0);
  s->Clip = 0;
  s->flags = 0;
  checkedItems.clear();
  s->prepDraw(false);
  EXPECT_EQ(dirty(), (std::vector<std::vector<qint64>>{{8, 8, 4, 4}}));

  // No current state, no picture: nothing.
  mRoom->PAINTrects.assign(1, 0);
  s->PictureDrawprep(std::shared_ptr<PictureInfo>(), false);
  s->state = 3;
  s->PictureDrawprep(p.get(), false);
  EXPECT_TRUE(dirty().empty());
}

TEST_F(DoorInfoGeometryTest, TheGradientRunsAlongItsAngleInsideThePolygon) {
  // An L: its upper part's right edge lies inside the picture.
  auto s = spot(1, 0, 0, {0, 0, 50, 0, 50, 25, 100, 25, 100, 50, 0, 50});
  s->BuildMacGradient(0xFF0000, 0x0000FF, 0);
  ASSERT_TRUE(s->mMacGradientCache);
  const QImage& g = *s->mMacGradientCache;
  ASSERT_EQ(g.size(), QSize(100, 50));
  EXPECT_EQ(g.pixel(0, 40), qRgba(255, 0, 0, 255));
  EXPECT_EQ(g.pixel(0, 10), qRgba(255, 0, 0, 255));  // on the left edge: inside
  EXPECT_EQ(qAlpha(g.pixel(50, 10)), 0);             // on the right edge: outside
  EXPECT_EQ(qAlpha(g.pixel(49, 10)), 255);
  const QRgb last = g.pixel(99, 40);
  EXPECT_LE(qRed(last), 3);
  EXPECT_GE(qBlue(last), 252);
  for (int j = 26; j < 50; ++j) EXPECT_EQ(g.pixel(30, j), g.pixel(30, 26));
  EXPECT_EQ(s->mMacGradientOffsetX, 0);
  EXPECT_EQ(s->mMacGradientOffsetY, 0);
}

TEST_F(DoorInfoGeometryTest, AGradientWaitsForEnoughVertices) {
  auto s = spot(1, 0, 0, {5, 5});
  s->BuildMacGradient(1, 2, 90);
  EXPECT_TRUE(s->mMacGradientActive);
  EXPECT_FALSE(s->mMacGradientCache);
  s->Points = {0, 0, 0, 10, 0, 10, 10};
  s->RefreshMacGradient();
  ASSERT_TRUE(s->mMacGradientCache);
  EXPECT_EQ(s->mMacGradientCache->size(), QSize(10, 10));
}

}  // namespace
