// The in-memory prop: its two constructors and the placeholder picture.
#include "graphics/MyPicture.h"
#include "props/PropInfo.h"

#include <QImage>

#include <gtest/gtest.h>

namespace {

TEST(PropInfo, OffsetsCountFromTheWearer) {
  auto picture = std::make_shared<MyPicture>(44, 44, MyPicture::PixelFormat32bppARGB);
  const PropInfo atCorner(7, 9, 0, 0, 0, picture);
  EXPECT_EQ(atCorner.OffX, -21);
  EXPECT_EQ(atCorner.OffY, -21);
  const PropInfo inside(7, 9, 22, 22, 0, picture);
  EXPECT_EQ(inside.OffX, 1);
  EXPECT_EQ(inside.OffY, 1);
  // The difference keeps its low 16 bits.
  EXPECT_EQ(PropInfo(7, 9, -32768, 0, 0, picture).OffX, qint16(-32768 - 21));
  EXPECT_EQ(inside.PROP, picture);
  EXPECT_FALSE(inside.isPlaceholder);
  EXPECT_EQ(inside.fadein, 0);
  EXPECT_EQ(inside.speedPercent, 100);
  EXPECT_TRUE(inside.webpBounceFwd);
}

TEST(PropInfo, HighFlagWordIsSignExtended) {
  const PropInfo prop(1, 2, 0, 0, qint16(0x8002), std::make_shared<MyPicture>(44, 44, MyPicture::PixelFormat32bppARGB));
  EXPECT_LT(prop.FLAG, 0);
  EXPECT_EQ(prop.FLAG & PropInfo::kHead, PropInfo::kHead);
}

TEST(PropInfo, IdOnlyPropHasNoPictureAndAMissingPictureShowsThePlaceholder) {
  const PropInfo idOnly(42);
  EXPECT_EQ(idOnly.ID, 42);
  EXPECT_EQ(idOnly.PROP, nullptr);
  EXPECT_EQ(idOnly.CRC, 0u);
  const PropInfo missing(42, 3, 0, 0, 0, nullptr);
  ASSERT_TRUE(missing.PROP);
  EXPECT_EQ(missing.PROP->Width(), PropInfo::kPlaceholderSide);
  EXPECT_TRUE(missing.isPlaceholder);
  // A placeholder handed in is a picture like any other.
  EXPECT_FALSE(PropInfo(42, 3, 0, 0, 0, PropInfo::FailedProp()).isPlaceholder);
}

TEST(PropInfo, PlaceholderIsAnOpaqueFramedYellowCard) {
  const auto first = PropInfo::FailedProp();
  const auto second = PropInfo::FailedProp();
  EXPECT_NE(first, second);
  const QImage a = first->RBPicture(false);
  ASSERT_EQ(a.size(), QSize(132, 132));
  EXPECT_EQ(a.pixel(2, 2), qRgba(0, 0, 0, 255));
  EXPECT_EQ(a.pixel(130, 65), qRgba(0, 0, 0, 255));
  EXPECT_EQ(a.pixel(10, 10), qRgba(255, 220, 60, 255));
  EXPECT_EQ(a.pixel(66, 30), qRgba(255, 220, 60, 255));
  bool opaque = true;
  for (int y = 0; y < a.height(); ++y)
    for (int x = 0; x < a.width(); ++x) opaque = opaque && qAlpha(a.pixel(x, y)) == 255;
  EXPECT_TRUE(opaque);
  EXPECT_EQ(a, second->RBPicture(false));
}

}  // namespace

namespace {

TEST(PropInfoVariants, DimmingScalesOpacityAndKeepsColour) {
  QImage picture(2, 1, QImage::Format_ARGB32);
  picture.setPixel(0, 0, qRgba(10, 20, 30, 255));
  picture.setPixel(1, 0, qRgba(40, 50, 60, 100));
  const QImage half = PropInfo::BuildDimmedPicture(picture, 0.5F);
  // T = 0 -> 0 + 255 x 0.5 = 127 (alpha 128); T = 155 -> 155 + 100 x 0.5 = 205 (alpha 50).
  EXPECT_EQ(half.pixel(0, 0), qRgba(10, 20, 30, 128));
  EXPECT_EQ(half.pixel(1, 0), qRgba(40, 50, 60, 50));
  EXPECT_EQ(PropInfo::BuildDimmedPicture(picture, 7.0F).pixel(1, 0), qRgba(40, 50, 60, 100));
  EXPECT_EQ(qAlpha(PropInfo::BuildDimmedPicture(picture, -1.0F).pixel(0, 0)), 0);
  EXPECT_TRUE(PropInfo::BuildDimmedPicture(QImage(), 0.5F).isNull());
}

TEST(PropInfoVariants, BrighteningLiftsColourAndKeepsOpacity) {
  QImage picture(1, 1, QImage::Format_ARGB32);
  picture.setPixel(0, 0, qRgba(10, 200, 250, 77));
  EXPECT_EQ(PropInfo::BuildBrightenedPicture(picture, 0.25F).pixel(0, 0), qRgba(73, 255, 255, 77));
  EXPECT_EQ(PropInfo::BuildBrightenedPicture(picture, -0.1F).pixel(0, 0), qRgba(0, 175, 225, 77));
  // Nothing to add: the picture itself.
  EXPECT_EQ(PropInfo::BuildBrightenedPicture(picture, 0.001F).constBits(), picture.constBits());
  EXPECT_TRUE(PropInfo::BuildBrightenedPicture(QImage(), 0.5F).isNull());
}

}  // namespace
