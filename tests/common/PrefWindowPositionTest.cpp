#include "common/PrefWindowPosition.h"

#include "ui/PrefWindows.h"

#include <QWidget>

#include <gtest/gtest.h>

namespace {

using Pref::PlaceWindow;
using Pref::ScreenArea;

const ScreenArea kMain{QRect(0, 0, 1920, 1080), QRect(0, 0, 1920, 1040)};
const ScreenArea kSecond{QRect(1920, 0, 1920, 1080), QRect(1920, 0, 1920, 1080)};
const QSize kAnySize(16777215, 16777215);

QPoint placed(const Pref::Position& saved, const std::vector<ScreenArea>& screens) {
  const auto p = PlaceWindow(saved, screens, kAnySize);
  return p.topLeft.value_or(QPoint(-99999, -99999));
}

TEST(PrefWindowPositionTest, NeverSavedKeepsTheDesignedPlace) {
  const auto p = PlaceWindow({0, 0, 0, 0}, {kMain}, kAnySize);
  EXPECT_FALSE(p.topLeft || p.height || p.width);
}

TEST(PrefWindowPositionTest, ComesBackOnScreenWhenItsScreenIsGone) {
  EXPECT_EQ(placed({100, 2500, 600, 800}, {kMain, kSecond}), QPoint(2500, 100));
  EXPECT_EQ(placed({100, 2500, 600, 800}, {kMain}), QPoint(1900, 100));
  EXPECT_EQ(placed({10, 2500, 600, 800}, {kMain}), QPoint(1900, 41));
  EXPECT_EQ(placed({-300, -5000, 600, 800}, {kMain}), QPoint(0, 41));
  // Clamped to the bottom edge nothing would show: the title bar is lifted
  // into the available area instead.
  EXPECT_EQ(placed({5000, 10, 600, 800}, {kMain}), QPoint(10, 1040 - 41));
}

TEST(PrefWindowPositionTest, VisibleMeansAtLeast120By80Pixels) {
  // 800 wide: left −681 shows 119 pixels, left −680 shows 120.
  EXPECT_EQ(placed({100, -681, 600, 800}, {kMain}), QPoint(0, 100));
  EXPECT_EQ(placed({100, -680, 600, 800}, {kMain}), QPoint(-680, 100));
  // 80 rows below the available area's top edge count; 79 do not.
  EXPECT_EQ(placed({-520, 100, 600, 800}, {kMain}), QPoint(100, -520));
  EXPECT_EQ(placed({-521, 100, 600, 800}, {kMain}), QPoint(100, 41));
}

TEST(PrefWindowPositionTest, SizeIsAppliedOnlyWhenSavedAndAllowed) {
  auto p = PlaceWindow({100, 100, 0, 0}, {kMain}, kAnySize);
  EXPECT_EQ(p.topLeft, QPoint(100, 100));
  EXPECT_FALSE(p.height || p.width);
  // The test rectangle is then 200 × 100: left 1790 shows 130 pixels.
  EXPECT_EQ(placed({100, 1790, 0, 0}, {kMain}), QPoint(1790, 100));

  p = PlaceWindow({100, 100, 500, 3000}, {kMain}, QSize(2000, 2000));
  EXPECT_EQ(p.topLeft, QPoint(100, 100));
  EXPECT_EQ(p.height, 500);
  EXPECT_FALSE(p.width.has_value());

  p = PlaceWindow({100, 200}, {kMain}, kAnySize);  // a two-value position
  EXPECT_EQ(p.topLeft, QPoint(200, 100));
  EXPECT_FALSE(p.height || p.width);
}

TEST(PrefWindowPositionTest, SavingStoresPlaceAndSizeAsFarAsThereIsRoom) {
  QWidget w;
  w.move(30, 40);
  w.resize(320, 240);
  Pref::Position four{0, 0, 0, 0};
  Pref::savewindowposition(&w, four);
  EXPECT_EQ(four, (Pref::Position{40, 30, 240, 320}));
  Pref::Position two{0, 0};
  Pref::savewindowposition(&w, two);
  EXPECT_EQ(two, (Pref::Position{40, 30}));

  QWidget back;
  Pref::loadwindowposition(&back, four);
  EXPECT_EQ(back.size(), QSize(320, 240));
}

}  // namespace
