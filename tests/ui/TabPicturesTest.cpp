// The tab bar's picture helpers and its small picture button.
#include "common/RuntimeException.h"
#include "graphics/ProjectPictures.h"
#include "tests/ui/TabBarFixtures.h"
#include "ui/tabbar/CustomTabGlobals.h"
#include "ui/tabbar/LittleMiscButton.h"

#include <QPainter>

#include <gtest/gtest.h>

namespace {

using TabBarTest::Near;
using TabBarTest::Solid;

// The box of the pixels that are mostly red, as (x, y, width, height).
QRect RedBox(const QImage& image) {
  QRect box;
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x) {
      const QRgb p = image.pixel(x, y);
      if (qRed(p) > 200 && qGreen(p) < 60 && qAlpha(p) > 200) box |= QRect(x, y, 1, 1);
    }
  return box;
}

TEST(ScaleToFit, ShrinksKeepingProportionsAndCentres) {
  struct Row {
    int pw, ph;
    QRect drawn;
  };
  const Row rows[] = {
      {100, 100, {0, 0, 15, 15}},  // the single-precision factor gives 15, not 16
      {48, 30, {0, 3, 16, 10}},   {20, 10, {0, 4, 16, 8}}, {17, 16, {0, 0, 16, 15}},
      {16, 16, {0, 0, 16, 16}},   {8, 8, {4, 4, 8, 8}},    {50, 3, {}},  // 15 × 0: nothing shows
  };
  for (const Row& r : rows) {
    const auto fitted = CustomTabGlobals::scaleToFit(Solid(r.pw, r.ph, Qt::red), 16, 16, 0, QColor(Qt::blue));
    ASSERT_TRUE(fitted);
    EXPECT_EQ(fitted->width(), 16);
    EXPECT_EQ(fitted->height(), 16);
    EXPECT_EQ(RedBox(fitted->composed()), r.drawn) << r.pw << " × " << r.ph;
  }
}

TEST(ScaleToFit, OddDifferenceLandsOnHalfPixel) {
  const auto fitted = CustomTabGlobals::scaleToFit(Solid(7, 7, Qt::red), 16, 16, 0, QColor(Qt::blue));
  const QRect box = RedBox(fitted->composed());
  // At 4.5: the picture covers columns 4 to 11 at least partly, never 3.
  EXPECT_GE(box.left(), 4);
  EXPECT_LE(box.right(), 11);
  EXPECT_GE(box.width(), 6);
}

TEST(ScaleToFit, MarginsFilledOnlyWhenShrunkAndOpaque) {
  // Not shrunk: the margins stay white whatever the flag and colour say.
  const auto small = CustomTabGlobals::scaleToFit(Solid(8, 8, Qt::red), 16, 16, 0, QColor(Qt::blue));
  EXPECT_EQ(small->composed().pixel(0, 0), qRgb(255, 255, 255));
  EXPECT_EQ(small->transparent(), 0);

  // Shrunk with transparent 0: the margins show the colour.
  const auto opaque = CustomTabGlobals::scaleToFit(Solid(32, 16, Qt::red), 16, 16, 0, QColor(Qt::blue));
  EXPECT_EQ(opaque->composed().pixel(8, 0), qRgb(0, 0, 255));

  // The tab's way: transparent 1 and white; neither margins nor white pixels
  // of the icon show.
  // A white block of 4 × 4 at (8, 6) shrinks to 2 × 2 at (4, 7).
  auto icon = std::make_shared<MaskedPicture>(32, 16);
  icon->pixels().fill(Qt::red);
  for (int y = 6; y < 10; ++y)
    for (int x = 8; x < 12; ++x) icon->pixels().setPixel(x, y, qRgb(255, 255, 255));
  const auto tabIcon = CustomTabGlobals::scaleToFit(icon, 16, 16, 1, QColor(Qt::white));
  EXPECT_EQ(tabIcon->transparent(), 1);
  const QImage shown = tabIcon->composed();
  EXPECT_EQ(qAlpha(shown.pixel(8, 0)), 0);
  EXPECT_EQ(qAlpha(shown.pixel(4, 7)), 0);
  EXPECT_EQ(qAlpha(shown.pixel(12, 8)), 255);
}

TEST(ScaleToFit, NoPictureGivesNone) {
  EXPECT_EQ(CustomTabGlobals::scaleToFit(nullptr, 16, 16, 1, QColor(Qt::white)), nullptr);
}

TEST(StringWidth, MeasuresInPointsWithThirteenAsTheDefault) {
  const QString system = QStringLiteral("System");
  EXPECT_EQ(CustomTabGlobals::stringWidth(QString(), 0, system), 0);
  const qint64 at13 = CustomTabGlobals::stringWidth(QStringLiteral("Vivivu server"), 13, system);
  EXPECT_GT(at13, 40);
  EXPECT_EQ(CustomTabGlobals::stringWidth(QStringLiteral("Vivivu server"), 0, system), at13);
  EXPECT_EQ(CustomTabGlobals::stringWidth(QStringLiteral("Vivivu server"), -4, system), at13);
  EXPECT_GT(CustomTabGlobals::stringWidth(QStringLiteral("Vivivu server"), 20, system), at13);
  EXPECT_LT(CustomTabGlobals::stringWidth(QStringLiteral("Vivivu server"), 8, system), at13);
}

TEST(RightTabImg, OnePiecePerFacingGroupComposedFromOutlineAndMask) {
  const auto piece0 = CustomTabGlobals::rightTabImg(0);
  ASSERT_TRUE(piece0);
  EXPECT_EQ(CustomTabGlobals::rightTabImg(3), piece0);
  EXPECT_EQ(CustomTabGlobals::rightTabImg(2), piece0);
  const auto piece1 = CustomTabGlobals::rightTabImg(1);
  ASSERT_TRUE(piece1);
  EXPECT_NE(piece1, piece0);
  EXPECT_EQ(CustomTabGlobals::rightTabImg(4), nullptr);
  EXPECT_EQ(CustomTabGlobals::rightTabImg(-1), nullptr);

  // The piece is the outline's pixels under the outline's mask.
  const auto outline = ProjectPictures::rightTabOutline();
  const auto mask = ProjectPictures::rightTabOutlineMask();
  EXPECT_EQ(piece0->width(), outline->width());
  for (int y = 0; y < outline->height(); ++y)
    for (int x = 0; x < outline->width(); ++x) {
      EXPECT_EQ(piece0->maskLevel(x, y), qGray(mask->pixels().pixel(x, y)));
      EXPECT_EQ(piece0->pixels().pixel(x, y), outline->pixels().pixel(x, y));
    }
}

// A button from a red image whose masks show nothing (normal), everything
// (hovered) and half (pressed).
class SmallButton : public ::testing::Test {
 protected:
  SmallButton()
      : button(Solid(10, 10, Qt::red), Solid(10, 10, Qt::white), Solid(10, 10, Qt::black),
               Solid(10, 10, QColor(0x80, 0x80, 0x80))) {
    button.x = 20;
    button.y = 5;
  }

  // The centre pixel of the button painted at offset (1, 2) into a blue
  // picture, and whether the painter's pen came back unchanged.
  QRgb PaintedCentre(bool* penKept = nullptr) {
    QImage target(40, 20, QImage::Format_ARGB32_Premultiplied);
    target.fill(Qt::blue);
    QPainter g(&target);
    g.setPen(QColor(1, 2, 3));
    button.paint(g, 1, 2);
    if (penKept) *penKept = g.pen().color() == QColor(1, 2, 3);
    g.end();
    return target.pixel(1 + 20 + 5, 2 + 5 + 5);
  }

  LittleMiscButton button;
};

TEST_F(SmallButton, HoverPressLeaveAndComeBack) {
  EXPECT_TRUE(button.mouseMove(25, 10));  // onto it: hovered
  EXPECT_TRUE(button.hovered());
  EXPECT_TRUE(button.mouseDown(25, 10));  // armed
  EXPECT_TRUE(button.armed());
  EXPECT_TRUE(button.mouseMove(0, 0));  // out: unhovered and disarmed
  EXPECT_FALSE(button.hovered());
  EXPECT_FALSE(button.armed());
  EXPECT_TRUE(button.mouseMove(25, 10));  // back: hovered, not armed
  EXPECT_FALSE(button.armed());
  EXPECT_FALSE(button.mouseMove(26, 10));  // no change
  EXPECT_TRUE(button.mouseDrag(25, 10));   // a drag back arms it again
  EXPECT_TRUE(button.armed());
}

TEST_F(SmallButton, FarEdgesHit) {
  EXPECT_TRUE(button.mouseDown(30, 15));  // x + width, y + height
  EXPECT_TRUE(button.mouseDown(20, 5));
  EXPECT_FALSE(button.mouseDown(19, 10));
  EXPECT_FALSE(button.mouseDown(25, 16));
}

TEST_F(SmallButton, MouseUpOutsideTellsWhetherItWasHovered) {
  EXPECT_FALSE(button.mouseUp(-1, -1));
  (void)button.mouseMove(25, 10);
  (void)button.mouseDown(25, 10);
  EXPECT_TRUE(button.mouseUp(-1, -1));
  EXPECT_FALSE(button.hovered());
  EXPECT_FALSE(button.armed());
}

TEST_F(SmallButton, HiddenButtonTakesNothingButIsDisarmedOnRelease) {
  (void)button.mouseMove(25, 10);
  (void)button.mouseDown(25, 10);
  button.visible = false;
  EXPECT_FALSE(button.mouseDown(25, 10));
  EXPECT_FALSE(button.mouseDrag(25, 10));
  EXPECT_FALSE(button.mouseMove(0, 0));
  EXPECT_FALSE(button.mouseUp(25, 10));
  EXPECT_FALSE(button.armed());
  EXPECT_EQ(PaintedCentre(), qRgb(0, 0, 255));  // draws nothing
}

TEST_F(SmallButton, EachLookPaintsThroughItsMask) {
  bool penKept = false;
  // Normal: the mask hides the image; the grey disc shows through.
  EXPECT_TRUE(Near(PaintedCentre(&penKept), QColor(0xEE, 0xEE, 0xEE), 0));
  EXPECT_TRUE(penKept);
  (void)button.mouseMove(25, 10);
  EXPECT_TRUE(Near(PaintedCentre(), QColor(Qt::red), 0));
  (void)button.mouseDown(25, 10);
  EXPECT_TRUE(Near(PaintedCentre(&penKept), TabBarTest::Blend(QColor(0xEE, 0xEE, 0xEE), Qt::red, 0x7F)));
  EXPECT_TRUE(penKept);
}

TEST(SmallButtonMaking, NeedsAnImage) {
  EXPECT_THROW(LittleMiscButton(nullptr, nullptr, nullptr, nullptr), NilObjectException);
}

}  // namespace
