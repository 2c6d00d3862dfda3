#include "common/Clock.h"
#include "tests/support/TestClock.h"

#include <gtest/gtest.h>

TEST(Clock, SystemClockIsMonotonicAndTicksAreSixtiethsOfASecond) {
  const double a = Clock::Microseconds();
  const double b = Clock::Microseconds();
  EXPECT_GE(b, a);
  EXPECT_NEAR(double(Clock::Ticks()), Clock::Microseconds() * 60.0 / 1e6, 2.0);
  EXPECT_GT(Clock::EpochSeconds(), 1.7e9);  // after 2023
}

TEST(Clock, TestClockMovesOnlyWhenToldAndIsRemovedAfterwards) {
  {
    TestClock clock(1e6, 100.0);
    EXPECT_DOUBLE_EQ(Clock::Microseconds(), 1e6);
    EXPECT_EQ(Clock::Ticks(), 60);
    clock.advanceMs(500);
    EXPECT_DOUBLE_EQ(Clock::Microseconds(), 1.5e6);
    EXPECT_EQ(Clock::Ticks(), 90);
    EXPECT_DOUBLE_EQ(Clock::EpochSeconds(), 100.5);
  }
  EXPECT_GT(Clock::EpochSeconds(), 1.7e9);
}
