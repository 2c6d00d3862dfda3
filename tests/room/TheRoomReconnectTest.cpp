// The automatic reconnect's schedule, texts and limits.
#include "common/Pref.h"
#include "platform/keyboard/Keyboard.h"
#include "room/TheRoom.h"

#include <QTimer>

#include <gtest/gtest.h>

namespace {

class ReconnectTest : public ::testing::Test {
 protected:
  void SetUp() override {
    mMinutes = Pref::autoReconnectMinutes;
    mTries = Pref::autoReconnectTries;
    mRoom.Paddy = QStringLiteral("vivivu.example");
  }
  void TearDown() override {
    Pref::autoReconnectMinutes = mMinutes;
    Pref::autoReconnectTries = mTries;
  }
  [[nodiscard]] QString lastLine() const { return mRoom.LogLines().back().text; }

  TheRoom mRoom;
  qint64 mMinutes = 0;
  qint64 mTries = 0;
};

TEST_F(ReconnectTest, TheScheduleWaitsTenSecondsThenTheSetMinutesThenGivesUp) {
  Pref::autoReconnectMinutes = 2;
  Pref::autoReconnectTries = 5;
  const QStringList waits = {QStringLiteral("10 s"), QStringLiteral("2 min"), QStringLiteral("2 min"),
                             QStringLiteral("2 min"), QStringLiteral("2 min")};
  const int intervals[] = {10000, 120000, 120000, 120000, 120000};
  for (int i = 0; i < 5; ++i) {
    mRoom.ScheduleAutoReconnect();
    EXPECT_EQ(lastLine(), QStringLiteral("Connection lost. Trying again in %1 (try %2 of 5). Ctrl+Shift+R tries now.")
                              .arg(waits[i])
                              .arg(i + 1));
    EXPECT_EQ(mRoom.mARTimer->interval(), intervals[i]);
    EXPECT_TRUE(mRoom.AutoReconnectPending());
    EXPECT_EQ(mRoom.LogLines().back().colour, 0x0000FFu);
  }
  mRoom.ScheduleAutoReconnect();
  EXPECT_EQ(lastLine(), QStringLiteral("Could not reconnect after 5 tries. Use Reconnect to try again."));
  EXPECT_FALSE(mRoom.mARActive);
  EXPECT_FALSE(mRoom.AutoReconnectPending());
}

TEST_F(ReconnectTest, SettingsOutsideTheMenuBehaveAsOffOrFive) {
  const struct {
    qint64 minutes, tries;
    bool runs;
    qint64 limit;
  } cases[] = {{0, 5, false, 5}, {3, 5, false, 5}, {1, 7, true, 5}, {5, 3, true, 3}, {1, 10, true, 10}};
  for (const auto& c : cases) {
    TheRoom room;
    room.Paddy = QStringLiteral("h");
    Pref::autoReconnectMinutes = c.minutes;
    Pref::autoReconnectTries = c.tries;
    room.ScheduleAutoReconnect();
    EXPECT_EQ(room.mARActive, c.runs) << c.minutes;
    EXPECT_EQ(TheRoom::AutoReconnectTryLimit(), c.limit) << c.tries;
  }
}

TEST_F(ReconnectTest, MinuteWaitsAreWrittenInMinutes) {
  Pref::autoReconnectMinutes = 1;
  mRoom.ScheduleAutoReconnect();
  mRoom.ScheduleAutoReconnect();
  EXPECT_TRUE(lastLine().startsWith(QStringLiteral("Connection lost. Trying again in 1 min (try 2 of")));
}

TEST_F(ReconnectTest, NoRunWithoutAHostOrAfterDestroy) {
  Pref::autoReconnectMinutes = 1;
  TheRoom noHost;
  noHost.ScheduleAutoReconnect();
  EXPECT_FALSE(noHost.mARActive);
  mRoom.ScheduleAutoReconnect();
  mRoom.Destroy();
  EXPECT_FALSE(mRoom.AutoReconnectPending());
  mRoom.ScheduleAutoReconnect();
  EXPECT_FALSE(mRoom.mARActive);
}

TEST_F(ReconnectTest, AConnectedRoomEndsTheRunAtTheTick) {
  Pref::autoReconnectMinutes = 1;
  mRoom.ScheduleAutoReconnect();
  mRoom.error = false;
  const size_t lines = mRoom.LogLines().size();
  mRoom.AutoReconnectNow();
  EXPECT_FALSE(mRoom.mARActive);
  EXPECT_EQ(mRoom.LogLines().size(), lines);
}

TEST_F(ReconnectTest, SucceedingLogsOnceAndStartsTheCountOver) {
  Pref::autoReconnectMinutes = 1;
  mRoom.ScheduleAutoReconnect();
  mRoom.AutoReconnectSucceeded();
  EXPECT_EQ(lastLine(), QStringLiteral("Reconnected."));
  EXPECT_EQ(mRoom.LogLines().back().colour, 0x00AA00u);
  mRoom.AutoReconnectSucceeded();
  EXPECT_EQ(mRoom.LogLines().size(), 2u);
  mRoom.ScheduleAutoReconnect();
  EXPECT_EQ(mRoom.mARTries, 1);
}

TEST_F(ReconnectTest, HoldingEscSkipsTheTry) {
  Keyboard::InjectHeldKeys({Keyboard::KeyCode(QStringLiteral("Esc"))});
  mRoom.reconnect();
  Keyboard::StopInjecting();
  EXPECT_TRUE(mRoom.error);
  EXPECT_EQ(mRoom.LastErrorCode, 0);
}

}  // namespace
