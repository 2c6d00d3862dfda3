#include "app/DiagnosticsHookup.h"
#include "common/MemorySnapshot.h"
#include "common/StallWatch.h"
#include "net/HTTP11Socket.h"
#include "props/PropM.h"
#include "room/Main.h"
#include "room/PerfLog.h"
#include "room/TheRoom.h"
#include "tests/support/DiagnosticsFixture.h"
#include "tests/support/EventLoopWait.h"

#include <gtest/gtest.h>

using namespace Globals;

namespace {
std::string S(const QString& s) { return s.toStdString(); }
}  // namespace

// The diagnostics wired to the program's own main window, props, requests
// and performance log.
class DiagnosticsHookupTest : public DiagnosticsTest {
 protected:
  DiagnosticsHookupTest() {
    // Each case starts without a main window.
    delete static_cast<QObject*>(Main::existing());
    DiagnosticsHookup::Install();
  }
  ~DiagnosticsHookupTest() override {
    PropM::prop.clear();
    delete static_cast<QObject*>(Main::existing());
  }
};

TEST_F(DiagnosticsHookupTest, RoomsAreSummedOverTheTabsSkippingEmptySlots) {
  EXPECT_FALSE(MemorySnapshot(QStringLiteral("room")).contains(QStringLiteral("tabs=")));  // no main window
  auto a = std::make_shared<TheRoom>();
  a->user.resize(2);
  a->door.resize(3);
  a->doorAnimations.resize(1);
  a->doorWebPAnimations.resize(2);
  a->doorWebPDecoders.resize(3);
  a->doorWebPCacheReaders.resize(4);
  a->doorVideoPlayers.resize(5);
  a->createdWebViewHandles = {11, 12};
  a->vivivufile.resize(1);
  auto b = std::make_shared<TheRoom>();
  b->user.resize(4);
  Main* main = Main::instance();
  main->roomarray = {a, nullptr, b};
  const QString line = MemorySnapshot(QStringLiteral("room"));
  EXPECT_TRUE(
      line.contains(QStringLiteral(" tabs=2 usr=6 door=3 gif=1 webp=2 dec=3 rdr=4 vid=5 web=2 filer=1 stalls=")))
      << S(line);

  main->roomarray = {nullptr, a};
  EXPECT_TRUE(MemorySnapshot(QStringLiteral("room")).contains(QStringLiteral(" tabs=1 usr=2 ")));
  main->roomarray.clear();
  EXPECT_TRUE(MemorySnapshot(QStringLiteral("room")).contains(QStringLiteral(" tabs=0 usr=0 door=0 gif=0 ")));
}

TEST_F(DiagnosticsHookupTest, CountsPropsAndHeldRequests) {
  PropM::prop.resize(3);
  auto held = std::make_shared<HTTP11Socket>();
  held->Get(QStringLiteral("ftp://x/"));  // refused on the next turn, held until then
  const QString line = MemorySnapshot(QStringLiteral("room"));
  EXPECT_TRUE(EventLoopWait::until([] { return HTTP11Socket::HeldCount() == 0; }));
  EXPECT_TRUE(line.contains(QStringLiteral("props=3 "))) << S(line);
  EXPECT_TRUE(line.contains(QStringLiteral(" http=1 posix=0 held=1 "))) << S(line);
}

TEST_F(DiagnosticsHookupTest, StallsReachThePerformanceLog) {
  AppActive = true;
  StallTick();
  mClock.advanceMs(400);
  StallTick();
  mClock.advanceMs(900);
  StallTick();
  EXPECT_EQ(PerfLog::MinuteStalls(), 2);
  EXPECT_EQ(PerfLog::MinuteWorstStallMs(), 800);
}
