#include "common/Globals.h"

#include <QSet>

#include <cstdlib>

#include <gtest/gtest.h>

TEST(Globals, BubbleColorsAreSixteenDistinctLightHues) {
  Globals::FillBubbleColors();
  QSet<QRgb> seen;
  for (const QColor& c : Globals::bubblecolors) {
    EXPECT_NEAR(c.saturationF(), 0.5, 0.01);
    EXPECT_NEAR(c.valueF(), 1.0, 0.01);
    seen.insert(c.rgb());
  }
  EXPECT_EQ(seen.size(), 16);
  // Half saturation at full brightness: the other channels sit halfway.
  const auto near = [](const QColor& c, int r, int g, int b) {
    return std::abs(c.red() - r) <= 1 && std::abs(c.green() - g) <= 1 && std::abs(c.blue() - b) <= 1;
  };
  EXPECT_TRUE(near(Globals::bubblecolors[0], 255, 128, 128));  // light red
  EXPECT_TRUE(near(Globals::bubblecolors[8], 128, 255, 255));  // light cyan
}
