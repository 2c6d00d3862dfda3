#include "common/PrefSplash.h"

#include "tests/support/TempHome.h"

#include <QDir>

#include <gtest/gtest.h>

namespace {

using PrefSplashTest = TempHomeTest;

void writePicture(const QString& path, const QSize& size) {
  QImage image(size, QImage::Format_ARGB32);
  image.fill(Qt::black);
  ASSERT_TRUE(image.save(path, "PNG"));
}

TEST_F(PrefSplashTest, TextEndsAtTheRightEdgeTwoPixelsAboveTheBottom) {
  EXPECT_EQ(Pref::SplashTextOrigin(QSize(800, 600), QSizeF(400, 20)), QPointF(400, 578));
  EXPECT_LT(Pref::SplashTextOrigin(QSize(100, 50), QSizeF(400, 20)).x(), 0);
  EXPECT_EQ(Pref::SplashText(), QStringLiteral("Quillhaven 5.0.290.0 (64-bit)"));
}

TEST_F(PrefSplashTest, ReplacerWinsAndTheLineIsDrawnBottomRight) {
  const QDir folder(mHome->root());
  EXPECT_FALSE(Pref::getSplash(folder.path()).has_value());
  writePicture(folder.filePath(QStringLiteral("startupwinsplash.png")), QSize(800, 600));
  auto splash = Pref::getSplash(folder.path());
  ASSERT_TRUE(splash.has_value());
  EXPECT_EQ(splash->size(), QSize(800, 600));
  EXPECT_EQ(splash->format(), QImage::Format_ARGB32_Premultiplied);
  int lit = 0;
  int litOutside = 0;
  for (int y = 0; y < 600; ++y) {
    for (int x = 0; x < 800; ++x) {
      if (qRed(splash->pixel(x, y)) < 100) continue;
      (x >= 500 && y >= 570 && y <= 597) ? ++lit : ++litOutside;
    }
  }
  EXPECT_GT(lit, 50);
  EXPECT_EQ(litOutside, 0);

  writePicture(folder.filePath(QStringLiteral("startupwinsplash-replacer.png")), QSize(640, 480));
  splash = Pref::getSplash(folder.path());
  ASSERT_TRUE(splash.has_value());
  EXPECT_EQ(splash->size(), QSize(640, 480));
}

}  // namespace
