#include "services/Declares.h"

#include "tests/support/TestClock.h"

#include <QGuiApplication>
#include <QStyleHints>

#include <gtest/gtest.h>

namespace {

TEST(DoubleClicked, SecondClickWithinTheIntervalCountsOnce) {
  TestClock clock;
  // Whatever an earlier caller left is used up first.
  while (Declares::DoubleClicked()) {
  }
  const int intervalMs = QGuiApplication::styleHints()->mouseDoubleClickInterval();
  ASSERT_GT(intervalMs, 100);

  clock.advanceMs(10000);
  EXPECT_FALSE(Declares::DoubleClicked());
  clock.advanceMs(50);
  EXPECT_TRUE(Declares::DoubleClicked());
  // A third quick click starts over.
  clock.advanceMs(50);
  EXPECT_FALSE(Declares::DoubleClicked());

  // Too slow: a new first click.
  clock.advanceMs(intervalMs + 100);
  EXPECT_FALSE(Declares::DoubleClicked());
  clock.advanceMs(intervalMs + 100);
  EXPECT_FALSE(Declares::DoubleClicked());
}

}  // namespace
