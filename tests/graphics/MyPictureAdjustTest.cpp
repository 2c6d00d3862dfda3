// Colour adjustments carried with a picture and applied at draw time, the
// effects' no-effect path, and the picture's geometry.
#include "graphics/GdiPlus.h"
#include "graphics/GdiPlusColorMatrix.h"
#include "graphics/GdiPlusImageAttributes.h"
#include "graphics/MyGraphics.h"
#include "graphics/MyPicture.h"
#include "tests/graphics/MyPictureFixtures.h"

#include <gtest/gtest.h>

using namespace MyPictureFixtures;

namespace {

// The picture drawn through its adjustments into a straight-ARGB copy.
std::uint32_t drawnAt(MyPicture& picture, int x, int y) {
  const auto copy = picture.MakeCopy(picture.Opacity(), MyPicture::PixelFormat32bppARGB);
  return argbAt(*copy, x, y);
}

}  // namespace

TEST(MyPictureAdjust, BrightnessIsCarriedNotBakedAndDroppedWhenNeutral) {
  auto picture = pictureOf(solid(2, 2, 0xFF000000));
  picture->Brightness(0.2F);
  ASSERT_TRUE(picture->ima);
  ASSERT_TRUE(picture->colormatrix);
  EXPECT_FLOAT_EQ(picture->colormatrix->m(0, 4), 0.2F);
  EXPECT_FLOAT_EQ(picture->colormatrix->m(2, 4), 0.2F);
  EXPECT_FLOAT_EQ(picture->colormatrix->m(3, 4), 0.0F);
  EXPECT_EQ(drawnAt(*picture, 1, 1), 0xFF333333U);
  EXPECT_EQ(argbAt(*picture, 1, 1), 0xFF000000U);  // the pixels are untouched
  picture->Brightness(0);
  EXPECT_FALSE(picture->ima);
  EXPECT_FALSE(picture->colormatrix);
  EXPECT_EQ(drawnAt(*picture, 1, 1), 0xFF000000U);
}

TEST(MyPictureAdjust, SaturationZeroIsGreyByTheLuminanceWeights) {
  auto picture = pictureOf(solid(1, 1, 0xFFFF0000));
  picture->Saturation(0);
  for (int column = 0; column < 3; ++column) {
    EXPECT_NEAR(picture->colormatrix->m(column, 0), 0.3086F, 1e-6);
    EXPECT_NEAR(picture->colormatrix->m(column, 1), 0.6094F, 1e-6);
    EXPECT_NEAR(picture->colormatrix->m(column, 2), 0.082F, 1e-6);
  }
  const std::uint32_t grey = drawnAt(*picture, 0, 0);
  EXPECT_NEAR(redOf(grey), 79, 1);  // 0.3086 of full red
  EXPECT_EQ(redOf(grey), greenOf(grey));
  EXPECT_EQ(greenOf(grey), blueOf(grey));
  picture->Contrast(1.5F);
  EXPECT_NEAR(picture->colormatrix->m(0, 0), 0.8086F, 1e-5);
  EXPECT_NEAR(picture->colormatrix->m(1, 1), 1.1094F, 1e-5);
  EXPECT_NEAR(picture->colormatrix->m(2, 2), 0.582F, 1e-5);
  EXPECT_NEAR(picture->colormatrix->m(1, 0), 0.3086F, 1e-6);
}

TEST(MyPictureAdjust, ContrastAloneScalesOnlyTheDiagonal) {
  auto picture = pictureOf(solid(1, 1, 0xFF202020));
  picture->Contrast(2);
  for (int column = 0; column < 5; ++column)
    for (int row = 0; row < 5; ++row) {
      const float expected = column == row ? (column < 3 ? 2.0F : column == 3 ? 1.0F : 0.0F) : 0.0F;
      EXPECT_FLOAT_EQ(picture->colormatrix->m(column, row), expected) << column << "," << row;
    }
  EXPECT_EQ(drawnAt(*picture, 0, 0), 0xFF404040U);
}

TEST(MyPictureAdjust, OpacityScalesAlphaAndAnEqualValueChangesNoCell) {
  auto picture = pictureOf(solid(1, 1, 0xFFFFFFFF));
  picture->Opacity(0.5F);
  EXPECT_NEAR(alphaOf(drawnAt(*picture, 0, 0)), 128, 1);
  picture->colormatrix->m(0, 4, 0.25F);  // a mark the setter must not rewrite
  picture->Opacity(0.5F);
  EXPECT_FLOAT_EQ(picture->colormatrix->m(0, 4), 0.25F);
  picture->colormatrix->m(0, 4, 0.0F);
  picture->Opacity(1);
  EXPECT_FALSE(picture->ima);
}

TEST(MyPictureAdjust, InvertingIsDroppedByANeutralSetter) {
  auto picture = pictureOf(solid(1, 1, 0xFF102030));
  picture->InvertColor();
  EXPECT_EQ(drawnAt(*picture, 0, 0), 0xFFEFDFCFU);
  picture->Opacity(1);
  EXPECT_FALSE(picture->ima);
}

TEST(MyPictureAdjust, EffectsAreIgnoredWithoutGdiPlus11) {
  ASSERT_FALSE(GdiPlus::IsGdiPlus11);
  auto picture = pictureOf(solid(4, 4, 0xFFFF0000));
  picture->Blur(5);
  picture->Sharpen(1, 50);
  picture->HueSaturationLightness(30, 10, 0);
  EXPECT_FLOAT_EQ(picture->Blur(), 0.0F);
  EXPECT_FALSE(picture->effect);
  // Drawn at its own size it takes the plain path.
  EXPECT_EQ(drawnAt(*picture, 2, 2), 0xFFFF0000U);
}

TEST(MyPictureAdjust, DiscardChannelMakesEveryPixelOpaque) {
  auto picture = withDots(3, 2, {{0, 0, 0x40102030}, {2, 1, 0x00000000}}, MyPicture::PixelFormat32bppPARGB);
  picture->DiscardChannel(3);
  EXPECT_FALSE(picture->HasTransparency());
  EXPECT_EQ(alphaOf(argbAt(*picture, 0, 0)), 255);
}

TEST(MyPictureAdjust, CheckColorTolerance) {
  const MyColor reference(0x80102030U);
  EXPECT_TRUE(MyPicture::CheckColor(MyColor(0x80102030U), reference, 0));
  EXPECT_FALSE(MyPicture::CheckColor(MyColor(0x80102031U), reference, 0));
  EXPECT_TRUE(MyPicture::CheckColor(MyColor(0x83132333U), reference, 3));
  EXPECT_FALSE(MyPicture::CheckColor(MyColor(0x80102030U), reference, -1));
  EXPECT_TRUE(pictureOf(solid(1, 1, 0xFFFFFFFF))->MakeBrightPic(0.25F).isNull());
}

TEST(MyPictureAdjust, RotateFlipAndResize) {
  auto picture = withDots(100, 50, {{0, 0, 0xFFFF0000}});
  picture->Rotate(true);
  EXPECT_EQ(picture->Width(), 50);
  EXPECT_EQ(picture->Height(), 100);
  EXPECT_EQ(argbAt(*picture, 49, 0), 0xFFFF0000U);
  picture->Flip(true);
  EXPECT_EQ(argbAt(*picture, 0, 0), 0xFFFF0000U);
  picture->Flip(false);
  EXPECT_EQ(argbAt(*picture, 0, 99), 0xFFFF0000U);

  auto square = pictureOf(solid(4, 4, 0xFF00FF00));
  const auto resized = square->Resize(8, 6, GdiPlus::InterpolationMode::NearestNeighbor, true);
  EXPECT_EQ(resized->Width(), 8);
  EXPECT_EQ(resized->GetPixelFormat(), MyPicture::PixelFormat32bppARGB);
  EXPECT_EQ(argbAt(*resized, 4, 3), 0xFF00FF00U);
  EXPECT_FALSE(square->ima);
}
