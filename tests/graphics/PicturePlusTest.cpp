// The picture holder and graphics switch of the room's two painting paths.
#include "common/RuntimeException.h"
#include "graphics/FrameworkGraphics.h"
#include "graphics/GraphicsPlus.h"
#include "graphics/MyGraphics.h"
#include "graphics/MyPicture.h"
#include "graphics/PicturePlus.h"
#include "tests/graphics/MyPictureFixtures.h"

#include <gtest/gtest.h>

using namespace MyPictureFixtures;

TEST(PicturePlus, HolderOfAPictureHandsOutThatPicture) {
  auto picture = pictureOf(solid(6, 4, 0xFF010203));
  const auto holder = PicturePlus::From(picture);
  EXPECT_FALSE(holder->Type());
  EXPECT_EQ(holder->Width(), 6);
  EXPECT_EQ(holder->Height(), 4);
  EXPECT_EQ(holder->AsMyPicture(), picture);
  EXPECT_FALSE(holder->AsFramework());
}

TEST(PicturePlus, ToggleFalseThenTrueReturnsToTheSamePicture) {
  auto picture = pictureOf(solid(3, 3, 0xFF00FF00));
  PicturePlus holder(picture);
  holder.Toggle(false);
  ASSERT_TRUE(holder.Type());
  EXPECT_EQ(holder.AsFramework()->format(), QImage::Format_ARGB32_Premultiplied);
  EXPECT_EQ(holder.AsFramework()->pixel(1, 1), 0xFF00FF00);
  EXPECT_EQ(holder.AsMyPicture(), picture);
  holder.AsFramework()->fill(Qt::red);  // drawn on the framework side
  holder.Toggle(true);
  EXPECT_FALSE(holder.Type());
  EXPECT_EQ(holder.AsMyPicture(), picture);
  EXPECT_EQ(argbAt(*picture, 1, 1), 0xFF00FF00U);
}

TEST(PicturePlus, ToggleTrueOnAFrameworkHolderMakesAnArgbPicture) {
  auto image = std::make_shared<QImage>(solid(5, 2, 0x80FF0000).convertToFormat(QImage::Format_ARGB32_Premultiplied));
  PicturePlus holder(image);
  holder.Toggle(false);  // nothing to make a framework picture from
  EXPECT_EQ(holder.AsFramework(), image);
  holder.Toggle(true);
  ASSERT_TRUE(holder.AsMyPicture());
  EXPECT_FALSE(holder.AsFramework());
  EXPECT_EQ(holder.AsMyPicture()->GetPixelFormat(), MyPicture::PixelFormat32bppARGB);
  EXPECT_EQ(holder.Width(), 5);
  EXPECT_NEAR(redOf(argbAt(*holder.AsMyPicture(), 4, 1)), 255, 2);
}

TEST(PicturePlus, AnEmptyHolderRaises) {
  PicturePlus empty;
  EXPECT_THROW((void)empty.Width(), NilObjectException);
  EXPECT_THROW((void)empty.Height(), NilObjectException);
  EXPECT_THROW((void)empty.Graphics(), NilObjectException);
  EXPECT_THROW(empty.Toggle(true), NilObjectException);
  empty.Toggle(false);
  EXPECT_FALSE(empty.Type());
}

TEST(GraphicsPlus, AFrameworkSurfaceKeepsItsPictureAlive) {
  auto holder = std::make_shared<PicturePlus>(std::make_shared<QImage>(solid(4, 4, 0xFF000000)));
  const auto g = holder->Graphics();
  const std::shared_ptr<QImage> picture = holder->AsFramework();
  holder->Toggle(true);  // the holder lets go of its framework picture
  g->ForeColor(Qt::white);
  g->FillRect(0, 0, 1, 1);
  EXPECT_EQ(picture->pixel(0, 0), 0xFFFFFFFF);
  EXPECT_THROW(FrameworkGraphics(std::shared_ptr<QImage>()), NilObjectException);
}

TEST(GraphicsPlus, EachGraphicsCallGivesANewSwitchOverTheSameSurface) {
  auto picture = pictureOf(solid(4, 4, 0));
  PicturePlus holder(picture);
  const auto a = holder.Graphics();
  const auto b = holder.Graphics();
  EXPECT_NE(a, b);
  EXPECT_EQ(a->AsMyGraphics(), b->AsMyGraphics());
  EXPECT_EQ(a->AsMyGraphics(), picture->Graphics());
  a->Antialias(true);
  EXPECT_TRUE(picture->Graphics()->AntiAlias());
  a->ForeColor(QColor(0, 0, 255));
  a->FillRect(0, 0, 2, 2);
  picture->Graphics(nullptr);
  EXPECT_EQ(argbAt(*picture, 1, 1), 0xFF0000FFU);
  EXPECT_EQ(argbAt(*picture, 3, 3), 0U);
}

TEST(GraphicsPlus, FrameworkSideFillsAndDrawsFrameworkSources) {
  QImage target(20, 20, QImage::Format_ARGB32_Premultiplied);
  target.fill(0);
  GraphicsPlus g(std::make_shared<FrameworkGraphics>(target));
  EXPECT_TRUE(g.Type());
  g.Antialias(true);  // nothing on this side
  g.ForeColor(QColor(255, 0, 0));
  g.FillRect(0, 0, 2, 2);
  const PicturePlus source(std::make_shared<QImage>(solid(3, 3, 0xFF00FF00)));
  g.DrawPicture(true, &source, 10, 10, 0, 99, 1, 1, 1, 1);
  EXPECT_EQ(target.pixel(1, 1), 0xFFFF0000);
  EXPECT_EQ(target.pixel(12, 12), 0xFF00FF00);
  EXPECT_EQ(target.pixel(13, 13), 0U);
  // A GDI+ source needs the GDI+ side.
  const PicturePlus gdiSource(pictureOf(solid(2, 2, 0xFF000000)));
  EXPECT_THROW(g.DrawPicture(true, &gdiSource, 0, 0, 0, 0, 0, 0, 0, 0), NilObjectException);
  EXPECT_THROW(g.DrawPicture(true, nullptr, 0, 0, 0, 0, 0, 0, 0, 0), NilObjectException);
}

TEST(GraphicsPlus, GdiPlusSideDrawsPicturesAndRefusesFrameworkSources) {
  MyPicture target(8, 8, MyPicture::PixelFormat32bppARGB);
  GraphicsPlus g(target.Graphics());
  const PicturePlus source(pictureOf(solid(2, 2, 0xFFFFFF00)));
  g.DrawPicture(true, &source, 3, 3, 0, 0, 0, 0, 0, 0);
  const PicturePlus frameworkSource(std::make_shared<QImage>(solid(2, 2, 0xFF000000)));
  EXPECT_THROW(g.DrawPicture(true, &frameworkSource, 0, 0, 0, 0, 0, 0, 0, 0), NilObjectException);
  target.Graphics(nullptr);
  EXPECT_EQ(argbAt(target, 4, 4), 0xFFFFFF00U);
  EXPECT_EQ(argbAt(target, 5, 5), 0U);

  GraphicsPlus empty;
  EXPECT_THROW(empty.FillRect(0, 0, 1, 1), NilObjectException);
  EXPECT_THROW(empty.ForeColor(Qt::red), NilObjectException);
  EXPECT_THROW(empty.Antialias(true), NilObjectException);
}
