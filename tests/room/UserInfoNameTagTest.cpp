// The occupant's name tag: its place inside the room and its rendering on
// a surface of its own.
#include "common/Globals.h"
#include "common/RuntimeException.h"
#include "room/GdiSurface.h"
#include "tests/room/UserInfoTestSupport.h"

#include <QColor>

namespace {

class NameTagTest : public OccupantTest {
 protected:
  void SetUp() override {
    OccupantTest::SetUp();
    Pref::nametagfontmenu = QStringLiteral("Arial");
    Pref::nametagfontsize = 14;
    Pref::nametagboldbevel = true;
    Pref::nametagbg = false;
    Pref::nametagcustomcolor = false;
  }
  // The most opaque pixel of the tag, as straight ARGB.
  [[nodiscard]] QColor strongest() const {
    const QImage image = mOccupant->tag->RBPicture(false).convertToFormat(QImage::Format_ARGB32);
    QRgb best = 0;
    for (int py = 0; py < image.height(); ++py)
      for (int px = 0; px < image.width(); ++px)
        if (qAlpha(image.pixel(px, py)) > qAlpha(best)) best = image.pixel(px, py);
    return QColor::fromRgba(best);
  }
};

TEST_F(NameTagTest, TheTagStaysInsideTheRoom) {
  mOccupant->tag = SolidPicture(41, 19);
  const struct { qint64 x, y, left, top; } cases[] = {{100, 200, 80, 213}, {500, 380, 471, 365}, {10, 0, 0, 13}};
  for (const auto& c : cases) {
    EXPECT_EQ(mOccupant->NameXbounds(c.x), c.left) << c.x;
    EXPECT_EQ(mOccupant->NameYbounds(c.y), c.top) << c.y;
  }
  // A locked position wins over the occupant's; only a list of two counts.
  mOccupant->customNameTagPosition = {300, 100};
  EXPECT_EQ(mOccupant->NameXbounds(10), 280);
  EXPECT_EQ(mOccupant->NameYbounds(10), 113);
  for (const QList<qint64>& ignored : {QList<qint64>{300}, QList<qint64>{300, 100, 5}}) {
    mOccupant->customNameTagPosition = ignored;
    EXPECT_EQ(mOccupant->NameXbounds(100), 80);
    EXPECT_EQ(mOccupant->NameYbounds(200), 213);
  }
  mOccupant->customNameTagPosition = {300, 100};
  mOccupant->resetNamePosition();
  EXPECT_TRUE(mOccupant->customNameTagPosition.isEmpty());
}

TEST_F(NameTagTest, ATagLargerThanTheRoomFavoursTheLeftAndTheBottom) {
  mRoom->CurrentBG = SolidPicture(30, 10);
  mOccupant->tag = SolidPicture(41, 19);
  EXPECT_EQ(mOccupant->NameXbounds(15), 0);
  EXPECT_EQ(mOccupant->NameYbounds(0), -9);
}

TEST_F(NameTagTest, RenderingMeasuresTheNameWithNoRoomShown) {
  Main::instance()->currentroom.reset();
  mOccupant->updatename(QStringLiteral("Annabelle"), false);
  ASSERT_TRUE(mOccupant->tag);
  // The measured text plus 2 by 3 pixels.
  GdiSurface& measuring = GdiSurface::Measuring();
  const auto [w, h] = measuring.StringSize(QStringLiteral("Annabelle"));
  EXPECT_EQ(mOccupant->tag->Width(), qint64(w + 2));
  EXPECT_EQ(mOccupant->tag->Height(), qint64(h + 3));
  EXPECT_GT(mOccupant->tag->Width(), 40);
  EXPECT_EQ(measuring.TextFont, QStringLiteral("Arial"));
  EXPECT_TRUE(measuring.bold);
  EXPECT_FALSE(measuring.center);  // text paths are laid out from the left
  EXPECT_GT(strongest().alpha(), 200);
}

TEST_F(NameTagTest, TheTextTakesTheOccupantsColourOrTheFirstForUnknownNumbers) {
  for (const qint64 colour : {qint64(3), qint64(20)}) {
    mOccupant->facecolor = quint8(colour);
    mOccupant->updatename(QStringLiteral("WWWW"), false);
    const QColor expected = Globals::bubblecolors[colour <= 15 ? std::size_t(colour) : 0];
    const QColor seen = strongest();
    EXPECT_NEAR(seen.hsvHue(), expected.hsvHue(), 8) << colour;
  }
}

TEST_F(NameTagTest, ABoxSettingFillsTheWholeTag) {
  Pref::nametagbg = true;
  Pref::nametagbgcolor = QColor(10, 200, 30);
  mOccupant->updatename(QStringLiteral("Bo"), false);
  const QImage image = mOccupant->tag->RBPicture(false).convertToFormat(QImage::Format_ARGB32);
  EXPECT_EQ(image.pixel(0, 0), qRgb(10, 200, 30));
  EXPECT_EQ(image.pixel(image.width() - 1, image.height() - 1), qRgb(10, 200, 30));
}

TEST_F(NameTagTest, LargeFontsFillWithALighterTopThanBottom) {
  Pref::nametagfontsize = 30;
  mOccupant->facecolor = 0;
  mOccupant->updatename(QStringLiteral("IIII"), false);
  const QImage image = mOccupant->tag->RBPicture(false).convertToFormat(QImage::Format_ARGB32);
  // The brightest opaque pixel of the upper and of the lower third.
  const auto brightest = [&](int from, int to) {
    int best = -1;
    for (int py = from; py < to; ++py)
      for (int px = 0; px < image.width(); ++px)
        if (qAlpha(image.pixel(px, py)) == 255) best = std::max(best, QColor(image.pixel(px, py)).value());
    return best;
  };
  const int third = image.height() / 3;
  const int top = brightest(third / 2, third);
  const int bottom = brightest(2 * third, image.height() - third / 2);
  ASSERT_GE(top, 0);
  ASSERT_GE(bottom, 0);
  EXPECT_GT(top, bottom);
}

TEST_F(NameTagTest, ANewNameMarksTheOldAndTheNewTag) {
  mOccupant->x = 100;
  mOccupant->y = 100;
  mOccupant->updatename(QStringLiteral("A"), false);
  const qint64 oldWidth = mOccupant->tag->Width();
  EXPECT_TRUE(PaintRects(*mRoom).empty());
  mOccupant->updatename(QStringLiteral("A much longer name"), true);
  // The old tag's area lies inside the new one's, which replaces it.
  const auto rects = PaintRects(*mRoom);
  ASSERT_EQ(rects.size(), 1u);
  EXPECT_GT(mOccupant->tag->Width(), oldWidth);
  EXPECT_EQ(rects[0][2], mOccupant->tag->Width());
  EXPECT_EQ(rects[0][0], 100 - mOccupant->tag->Width() / 2);
}

TEST_F(NameTagTest, PlacingNeedsARenderedTag) {
  EXPECT_THROW((void)mOccupant->NameXbounds(0), NilObjectException);
  EXPECT_THROW((void)mOccupant->NameYbounds(0), NilObjectException);
  EXPECT_THROW(mOccupant->updatename(QStringLiteral("x"), true), NilObjectException);
}

}  // namespace
