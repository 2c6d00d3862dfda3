// Script alarms: a spot's or the user script's ALARM handler run later in
// its own context, on the test's clock.
#include "tests/room/ScriptHostSupport.h"

#include "script/IptAlarm.h"
#include "script/IptAlarmTimer.h"
#include "tests/support/TestClock.h"

#include <gtest/gtest.h>

namespace {

class ScriptAlarmsTest : public ScriptHostTest {
 protected:
  void advanceTicks(int ticks) { clock.advanceMs(ticks * 1000.0 / 60.0); }
  // One check of the alarm timer, as its firing does.
  void check() { manager().alarmExecuter->Action(); }
  // A handler that adds its mark to the global RAN.
  static QByteArray alarmMark(const char* mark) {
    return QByteArray("ON ALARM { RAN GLOBAL RAN \"") + mark + "\" & RAN = }";
  }

  TestClock clock{1e9};
};
INSTANTIATE_TEST_SUITE_P(ByteOrders, ScriptAlarmsTest, ::testing::Values(false, true),
                         [](const auto& info) { return info.param ? "LittleEndian" : "BigEndian"; });

TEST_P(ScriptAlarmsTest, ASpotAlarmFiresWhenItsTicksHavePassed) {
  addSpot(5, alarmMark("5"));
  host().setSpotAlarm(false, 5, 60);
  ASSERT_EQ(manager().alarms.size(), 1u);
  EXPECT_EQ(manager().alarms[0]->spotid, 5);
  advanceTicks(59);
  check();
  EXPECT_EQ(global("RAN"), QStringLiteral("0"));
  advanceTicks(1);
  check();
  EXPECT_EQ(global("RAN"), QStringLiteral("05"));
  EXPECT_TRUE(manager().alarms.empty());
  EXPECT_EQ(host().lastParsedSpotid, 5);
  EXPECT_TRUE(host().isRoomScript);
}

TEST_P(ScriptAlarmsTest, ANegativeDelayFiresAtTheNextCheckAndAlarmsFireInOrder) {
  addSpot(5, alarmMark("a"));
  addSpot(6, alarmMark("b"));
  host().setSpotAlarm(false, 6, 30);
  host().setSpotAlarm(false, 5, -5);
  check();
  EXPECT_EQ(global("RAN"), QStringLiteral("0a"));
  advanceTicks(30);
  check();
  EXPECT_EQ(global("RAN"), QStringLiteral("0ab"));
}

TEST_P(ScriptAlarmsTest, OnlyExistingAlarmHandlersAreScheduled) {
  addSpot(12, "ON SELECT { }");
  host().setSpotAlarm(false, 12, 10);
  host().setSpotAlarm(false, 44, 10);
  userScript(alarmMark("u"));
  host().setSpotAlarm(true, 5, 10);
  EXPECT_TRUE(manager().alarms.empty());
  host().setSpotAlarm(true, 0, 10);
  ASSERT_EQ(manager().alarms.size(), 1u);
  EXPECT_EQ(manager().alarms[0]->spotid, 0);
  advanceTicks(10);
  check();
  EXPECT_EQ(global("RAN"), QStringLiteral("0u"));
  EXPECT_FALSE(host().isRoomScript);
}

TEST_P(ScriptAlarmsTest, TheCachedAlarmRunsAtOnceWhenNoSpotHasItsId) {
  cacheScript(alarmMark("c"));
  host().setSpotAlarm(false, RuzuduZizodezizi::kCachedSpotId, 600);
  EXPECT_TRUE(manager().alarms.empty());
  EXPECT_EQ(global("RAN"), QStringLiteral("0c"));
}

TEST_P(ScriptAlarmsTest, StoppingAlarmsKeepsTheOtherKinds) {
  addSpot(5, alarmMark("5"));
  userScript(alarmMark("u"));
  host().setSpotAlarm(false, 5, 10);
  host().setSpotAlarm(true, 0, 10);
  manager().ClearRelativeAlarms(false, 0, false);
  ASSERT_EQ(manager().alarms.size(), 1u);
  EXPECT_EQ(manager().alarms[0]->spotid, 5) << "the user script's STOPALARMS leaves the room's";
  host().setSpotAlarm(true, 0, 10);
  manager().ClearRelativeAlarms(true, 0, false);
  ASSERT_EQ(manager().alarms.size(), 1u);
  EXPECT_EQ(manager().alarms[0]->spotid, 0);
}

TEST_P(ScriptAlarmsTest, APendingAlarmSurvivesARoomChangeAndRunsAsItsSpot) {
  addSpot(5, "ON ALARM { \"old room\" _TRACE }");
  host().setSpotAlarm(false, 5, 20);
  send(MessageCode::RoomDescription, 0, roomBody());
  ASSERT_TRUE(EventLoopWait::until([&] { return mRoom->door.empty(); }));
  advanceTicks(20);
  check();
  EXPECT_EQ(errorHeaders(), QStringList({QStringLiteral("Iptora error in Room Script (spot ID: 5).")}));
  EXPECT_EQ(host().lastParsedSpotid, 5);
}

TEST_P(ScriptAlarmsTest, AnOperatorsSaveKeepsTheRoomsAlarms) {
  addSpot(5, "ON ALARM { \"after the save\" _TRACE }");
  host().setSpotAlarm(false, 5, 20);
  mRoom->clearroom(false);
  ASSERT_EQ(manager().alarms.size(), 1u);
  advanceTicks(20);
  check();
  EXPECT_EQ(errorHeaders(), QStringList({QStringLiteral("Iptora error in Room Script (spot ID: 5).")}));
  EXPECT_EQ(host().lastParsedSpotid, 5);
}

TEST_P(ScriptAlarmsTest, AnAlarmRunsWithItsKindsRightsWhoeverScheduledIt) {
  userScript("ON ALARM { \"mine\" _TRACE }");
  host().isRoomScript = true;  // a room script ran last
  host().setSpotAlarm(true, 0, 0);
  check();
  EXPECT_EQ(errorHeaders(),
            QStringList({QStringLiteral("Iptora error in User-provided Script (cyborg/macro, spot ID: 0).")}));
}

}  // namespace
