#include "common/CrashRing.h"
#include "common/StallWatch.h"
#include "tests/support/DiagnosticsFixture.h"
#include "tests/support/EventLoopWait.h"

#include <gtest/gtest.h>

using namespace Globals;

namespace {
std::string S(const QString& s) { return s.toStdString(); }
}  // namespace

class StallWatch : public DiagnosticsTest {
 protected:
  StallWatch() { AppActive = true; }
  // One tick `gapMs` after the previous one.
  void TickAfter(double gapMs) {
    mClock.advanceMs(gapMs);
    StallTick();
  }
};

TEST_F(StallWatch, GapsOfThreeHundredMillisecondsOrMoreAreStalls) {
  const struct {
    double gapMs;
    qint64 counted;  // the stall, 0 when none
    bool logged;
  } cases[] = {
      {100, 0, false},   {299, 0, false},  {299.9, 0, false},  {300, 200, false},
      {599, 499, false}, {600, 500, true}, {1100, 1000, true},
  };
  for (const auto& c : cases) {
    ResetDiagnosticsState();
    UseFakeHost();
    mStallReports.clear();
    SetLastMemoryLineTime(mClock.micros());
    AppActive = true;
    StallTick();  // the first tick only records the time
    EXPECT_EQ(StallCount(), 0);
    TickAfter(c.gapMs);
    EXPECT_EQ(StallCount(), c.counted ? 1 : 0) << c.gapMs;
    EXPECT_EQ(StallWorstMs(), c.counted) << c.gapMs;
    EXPECT_EQ(mStallReports, c.counted ? std::vector<qint64>{c.counted} : std::vector<qint64>{}) << c.gapMs;
    const QStringList lines = DumpLines();
    if (c.logged) {
      ASSERT_EQ(lines.size(), 1) << c.gapMs;
      EXPECT_TRUE(lines[0].endsWith(QStringLiteral("] [UI] [STALL] main thread was blocked for ") +
                                    QString::number(c.counted) + QStringLiteral(" ms")))
          << S(lines[0]);
    } else {
      EXPECT_TRUE(lines.isEmpty()) << c.gapMs;
    }
  }
}

TEST_F(StallWatch, TheLongStallLineGoesToTheDebugConsoleInRed) {
  mMain.exists = true;
  mMain.DebugEnabled = true;
  StallTick();
  TickAfter(600);
  ASSERT_EQ(mMain.debugConsole.size(), 1u);
  EXPECT_EQ(mMain.debugConsole[0].category, DebugCat::UI);
  EXPECT_EQ(mMain.debugConsole[0].text, QStringLiteral("[STALL] main thread was blocked for 500 ms"));
  EXPECT_EQ(mMain.debugConsole[0].colour, QColor(0xCC, 0x00, 0x00));
}

TEST_F(StallWatch, TheWorstStallIsKeptAndNotLoweredBySmallerOnes) {
  StallTick();
  TickAfter(900);
  TickAfter(400);
  TickAfter(100);
  EXPECT_EQ(StallCount(), 2);
  EXPECT_EQ(StallWorstMs(), 800);
}

TEST_F(StallWatch, InTheBackgroundNothingIsCountedButTheTimeBaseMovesOn) {
  StallTick();
  AppActive = false;
  TickAfter(5000);
  EXPECT_EQ(StallCount(), 0);
  AppActive = true;
  // Measured from the background tick, not from before it.
  TickAfter(100);
  EXPECT_EQ(StallCount(), 0);
  EXPECT_TRUE(DumpLines().isEmpty());
}

TEST_F(StallWatch, StartsOnceAndTicksOnTheEventLoop) {
  StartStallWatch();
  QTimer* timer = StallTimer();
  ASSERT_NE(timer, nullptr);
  EXPECT_EQ(timer->interval(), 100);
  EXPECT_FALSE(timer->isSingleShot());
  EXPECT_TRUE(timer->isActive());
  StartStallWatch();
  EXPECT_EQ(StallTimer(), timer);

  ASSERT_TRUE(EventLoopWait::until([] { return StallLastTickUs() != 0; }));
  const double firstTick = StallLastTickUs();
  mClock.advanceMs(750);  // the main thread "was blocked"
  ASSERT_TRUE(EventLoopWait::until([&] { return StallLastTickUs() != firstTick; }));
  EXPECT_EQ(StallCount(), 1);
  EXPECT_EQ(StallWorstMs(), 650);
}
