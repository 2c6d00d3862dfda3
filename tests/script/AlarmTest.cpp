#include "script/IptAlarm.h"
#include "script/IptAlarmTimer.h"
#include "script/IptError.h"
#include "script/IptParser.h"
#include "script/IptVariableStore.h"
#include "tests/script/IptTestSupport.h"
#include "tests/support/EventLoopWait.h"
#include "tests/support/TestClock.h"

#include <gtest/gtest.h>

#include <climits>

namespace {

class IptAlarmTest : public ::testing::Test {
 protected:
  IptRef<IptTokenList> traceList(const char* word) {
    return manager.parser->tokenize(QByteArray("\"") + word + "\" _TRACE", nullptr, 0, false);
  }
  IptRef<IptAlarm> alarm(const char* word, std::int64_t delay, std::int64_t spotid = 0) {
    auto made = IptAlarm::create(traceList(word), &manager, delay);
    made->spotid = spotid;
    return made;
  }
  void advanceTicks(int ticks) { clock.advanceMs(ticks * 1000.0 / 60.0); }

  TestClock clock{1e9};
  TestIptManager manager;
};

TEST_F(IptAlarmTest, TicksToMilliseconds) {
  EXPECT_EQ(IptAlarmTimer::ticksToMS(60), 992);
  EXPECT_EQ(IptAlarmTimer::ticksToMS(0), 1);
  EXPECT_EQ(IptAlarmTimer::ticksToMS(-60), 1);
  EXPECT_EQ(IptAlarmTimer::ticksToMS(1), 8);
  EXPECT_EQ(IptAlarmTimer::ticksToMS(std::int64_t(1) << 60), INT_MAX);
}

TEST_F(IptAlarmTest, DueAlarmsRunSoonestFirstAndEqualOnesInOrder) {
  (void)alarm("A", 100);
  (void)alarm("B", 90);
  (void)alarm("C", 90);
  (void)alarm("later", 500);
  EXPECT_TRUE(manager.alarmExecuter->isActive());
  EXPECT_EQ(manager.alarmExecuter->intervalMs(), IptAlarmTimer::ticksToMS(90)) << "armed for the soonest";
  advanceTicks(200);
  manager.alarmExecuter->Action();
  EXPECT_EQ(manager.traces, QStringList({"B", "C", "A"}));
  ASSERT_EQ(manager.alarms.size(), 1u);
  EXPECT_TRUE(manager.alarmExecuter->isActive()) << "re-armed for the one left";
  advanceTicks(400);
  manager.alarmExecuter->Action();
  EXPECT_EQ(manager.traces.last(), "later");
  EXPECT_FALSE(manager.alarmExecuter->isActive()) << "off when nothing is pending";
}

TEST_F(IptAlarmTest, AlarmsFireOnTheEventLoop) {
  (void)alarm("now", 0);
  (void)alarm("negative", -30);
  EXPECT_EQ(manager.alarms.back()->_delay, 0);
  EXPECT_EQ(manager.alarmExecuter->intervalMs(), 1);
  ASSERT_TRUE(EventLoopWait::until([&] { return manager.traces.size() == 2; }));
  EXPECT_EQ(manager.traces, QStringList({"now", "negative"}));
  EXPECT_EQ(manager.events, QStringList({"Start", "Trace", "Finish", "Start", "Trace", "Finish"}));
  EXPECT_TRUE(manager.alarms.empty());
}

TEST_F(IptAlarmTest, AnAlarmSetDuringAFiringRunsInThatFiring) {
  auto list = manager.parser->tokenize("AGAIN", nullptr, 0, false);
  int made = 0;
  substitute(*list, {{"AGAIN", [&] {
                        return makeIpt<CallbackCommand>([&](IptExecutionContext&) {
                          if (++made < 3) (void)alarm("again", 0);
                        });
                      }}});
  (void)IptAlarm::create(list, &manager, 0);
  manager.alarmExecuter->Action();
  EXPECT_EQ(made, 1);
  EXPECT_EQ(manager.traces, QStringList({"again"}));
}

TEST_F(IptAlarmTest, OneFiringHandlesABoundedNumberOfAlarms) {
  // A handler that always sets another alarm due at once: the firing must
  // give the event loop back instead of running for ever.
  int runs = 0;
  std::function<void()> rearm;
  auto list = manager.parser->tokenize("AGAIN", nullptr, 0, false);
  substitute(*list, {{"AGAIN", [&] { return makeIpt<CallbackCommand>([&](IptExecutionContext&) { rearm(); }); }}});
  rearm = [&] {
    ++runs;
    (void)IptAlarm::create(list, &manager, 0);
  };
  (void)IptAlarm::create(list, &manager, 0);
  manager.alarmExecuter->Action();
  EXPECT_EQ(runs, 1000);
  EXPECT_EQ(manager.alarms.size(), 1u);
  EXPECT_TRUE(manager.alarmExecuter->isActive());
  manager.clearAlarms();
}

TEST_F(IptAlarmTest, PendingAlarmsAreLimited) {
  auto list = traceList("x");
  for (int i = 0; i < 1000; ++i) (void)IptAlarm::create(list, &manager, 600);
  try {
    (void)IptAlarm::create(list, &manager, 600);
    FAIL() << "the 1001st alarm was accepted";
  } catch (const IptError& error) {
    EXPECT_EQ(error.Message, "Too many pending alarms.");
  }
  EXPECT_EQ(manager.alarms.size(), 1000u);
}

TEST_F(IptAlarmTest, ClearAlarmsStopsTheTimerAndKeepsContexts) {
  auto context = makeIpt<IptExecutionContext>(&manager);
  context->variableStore->getVariable("KEEP")->setValue(integer(1));
  (void)IptAlarm::create(traceList("x"), &manager, 60, context);
  (void)IptAlarm::create(traceList("y"), &manager, 60, context);
  manager.clearAlarms();
  EXPECT_TRUE(manager.alarms.empty());
  EXPECT_FALSE(manager.alarmExecuter->isActive());
  EXPECT_EQ(context->manager, &manager);
  EXPECT_TRUE(context->variableStore->variables.contains("KEEP"));
}

TEST_F(IptAlarmTest, TheLastAlarmOfAContextTearsItDown) {
  auto context = makeIpt<IptExecutionContext>(&manager);
  (void)IptAlarm::create(traceList("x"), &manager, 0, context);
  (void)IptAlarm::create(traceList("y"), &manager, 10, context);
  manager.alarmExecuter->Action();
  EXPECT_EQ(context->manager, &manager) << "the second alarm still holds it";
  advanceTicks(20);
  manager.alarmExecuter->Action();
  EXPECT_EQ(context->manager, nullptr);
  EXPECT_EQ(manager.traces, QStringList({"x", "y"}));
}

TEST_F(IptAlarmTest, ClearRelativeAlarmsRemovesOnlyTheRunningKind) {
  auto pendingNames = [&] {
    QStringList names;
    for (const auto& a : manager.alarms) names << QString::number(a->spotid);
    return names;
  };
  (void)alarm("user", 600, 0);
  (void)alarm("spot5", 600, 5);
  (void)alarm("spot7", 600, 7);
  manager.ClearRelativeAlarms(false, 0, false);  // STOPALARMS from the user's script
  EXPECT_EQ(pendingNames(), QStringList({"5", "7"}));
  (void)alarm("user", 600, 0);
  manager.ClearRelativeAlarms(true, 5, true);  // STOPALARM 5 from a spot script
  EXPECT_EQ(pendingNames(), QStringList({"7", "0"}));
  manager.ClearRelativeAlarms(false, 3, true);  // STOPALARM 3 from the user's script
  EXPECT_EQ(pendingNames(), QStringList({"7", "0"}));
  manager.ClearRelativeAlarms(true, 0, false);  // STOPALARMS from a spot script
  EXPECT_EQ(pendingNames(), QStringList({"0"}));
}

TEST_F(IptAlarmTest, HandleAlarmPreparesTheSpotAndRunsSynchronously) {
  auto a = alarm("spot", 600, 42);
  manager.handleAlarm(a);
  EXPECT_EQ(manager.preparedSpots, QList<std::int64_t>({42}));
  EXPECT_EQ(manager.traces, QStringList({"spot"}));
  EXPECT_TRUE(manager.alarms.empty());
}

TEST_F(IptAlarmTest, DestroyDropsAlarmsAndSilencesTheTimer) {
  (void)alarm("x", 0);
  manager.Destroy();
  EXPECT_TRUE(manager.alarms.empty());
  EXPECT_FALSE(manager.alarmExecuter->isActive());
  EXPECT_EQ(manager.alarmExecuter->scriptManager, nullptr);
  EventLoopWait::pump(20);
  EXPECT_TRUE(manager.traces.isEmpty());
}

}  // namespace
