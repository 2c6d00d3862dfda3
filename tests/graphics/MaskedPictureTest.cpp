#include "graphics/MaskedPicture.h"

#include <QPainter>

#include <gtest/gtest.h>

namespace {

TEST(MaskedPicture, NewPictureIsWhiteOpaqueWithoutMask) {
  const MaskedPicture pic(5, 3);
  EXPECT_EQ(pic.width(), 5);
  EXPECT_EQ(pic.height(), 3);
  EXPECT_FALSE(pic.hasMask());
  EXPECT_EQ(pic.composed().pixel(4, 2), qRgba(255, 255, 255, 255));
  // Drawn text sizes do not depend on the screen.
  EXPECT_EQ(pic.pixels().dotsPerMeterX(), 3780);
}

TEST(MaskedPicture, MaskGreyLevelSetsOpacity) {
  MaskedPicture pic(4, 1);
  pic.pixels().fill(QColor(200, 100, 50));
  EXPECT_EQ(pic.maskLevel(0, 0), 0);
  // A new mask is black: the picture stays opaque.
  pic.mask();
  EXPECT_TRUE(pic.hasMask());
  EXPECT_EQ(qAlpha(pic.composed().pixel(0, 0)), 255);

  const int levels[] = {0, 0x88, 255, 64};
  for (int x = 0; x < 4; ++x) pic.mask().setPixel(x, 0, qRgb(levels[x], levels[x], levels[x]));
  const QImage shown = pic.composed().convertToFormat(QImage::Format_ARGB32);
  for (int x = 0; x < 4; ++x) {
    EXPECT_EQ(pic.maskLevel(x, 0), levels[x]);
    EXPECT_NEAR(qAlpha(shown.pixel(x, 0)), 255 - levels[x], 1) << "level " << levels[x];
  }
  // The colour of a partly covered pixel is kept.
  EXPECT_NEAR(qRed(shown.pixel(1, 0)), 200, 2);
}

TEST(MaskedPicture, TransparencyModeOneLeavesPureWhiteOut) {
  MaskedPicture pic(2, 1);
  pic.pixels().setPixel(1, 0, qRgb(254, 255, 255));
  EXPECT_EQ(qAlpha(pic.composed().pixel(0, 0)), 255);
  pic.setTransparent(1);
  EXPECT_EQ(qAlpha(pic.composed().pixel(0, 0)), 0);
  EXPECT_EQ(qAlpha(pic.composed().pixel(1, 0)), 255);
}

TEST(MaskedPicture, DrawingShowsOnlyWhatTheMaskLetsThrough) {
  MaskedPicture pic(2, 1);
  pic.pixels().fill(Qt::red);
  pic.mask().setPixel(1, 0, qRgb(255, 255, 255));
  QImage target(4, 2, QImage::Format_ARGB32_Premultiplied);
  target.fill(Qt::blue);
  {
    QPainter g(&target);
    pic.drawAt(g, QPointF(1, 1));
    pic.drawInto(g, QRectF(0, 0, 4, 1));
  }
  EXPECT_EQ(target.pixel(1, 1), qRgb(255, 0, 0));
  EXPECT_EQ(target.pixel(2, 1), qRgb(0, 0, 255));
  // Scaled: the left half shows the red pixel, the right half the masked one.
  EXPECT_EQ(target.pixel(0, 0), qRgb(255, 0, 0));
  EXPECT_EQ(target.pixel(3, 0), qRgb(0, 0, 255));
}

TEST(MaskedPicture, LoadedPixelsKeepTheirTransparency) {
  QImage image(2, 1, QImage::Format_ARGB32);
  image.setPixel(0, 0, qRgba(10, 20, 30, 255));
  image.setPixel(1, 0, qRgba(10, 20, 30, 0));
  const MaskedPicture pic(image);
  EXPECT_EQ(pic.pixels().format(), QImage::Format_ARGB32_Premultiplied);
  EXPECT_EQ(qAlpha(pic.composed().pixel(1, 0)), 0);
  EXPECT_EQ(pic.composed().pixel(0, 0), qRgba(10, 20, 30, 255));
}

}  // namespace
