// The keep-alive over the scripted Vivivu server: a ping goes out when the
// period passes on a connected room, never on one in error, and every send
// starts the period over.
#include "room/IdlePingTimer.h"
#include "tests/room/ConnectedRoomTest.h"

namespace {

using IdlePingTimerTest = ConnectedRoomTest;

INSTANTIATE_TEST_SUITE_P(ByteOrders, IdlePingTimerTest, ::testing::Values(false, true),
                         [](const auto& info) { return info.param ? "LittleEndian" : "BigEndian"; });

TEST_P(IdlePingTimerTest, APingGoesOutOnlyWhileConnected) {
  IdlePingTimer& timer = *mRoom->IdlePinger;
  EXPECT_EQ(timer.parentroom, mRoom.get());
  EXPECT_EQ(timer.interval(), 100000);
  EXPECT_FALSE(timer.isSingleShot());
  mRoom->fullyloggedin = true;
  mRoom->currentUserId = 31;

  mRoom->error = true;
  timer.Event_Action();
  EventLoopWait::pump(50);
  EXPECT_EQ(sent(MessageCode::Ping), 0);

  mRoom->error = false;
  timer.Event_Action();
  ASSERT_TRUE(EventLoopWait::until([&] { return sent(MessageCode::Ping) == 1; }));
  for (const auto& f : mServer.frames(0))
    if (f.code == quint32(MessageCode::Ping)) {
      EXPECT_EQ(f.length, 0);
      EXPECT_EQ(f.reference, 31u);
    }
}

TEST_P(IdlePingTimerTest, EverySendStartsThePeriodOver) {
  IdlePingTimer& timer = *mRoom->IdlePinger;
  mRoom->fullyloggedin = true;
  mRoom->error = false;
  timer.setInterval(60000);
  timer.start();
  // Margins of seconds: the machine may be loaded.
  ASSERT_TRUE(EventLoopWait::until([&] { return timer.remainingTime() < 58000; }));
  mRoom->sendFace(3);
  EXPECT_GT(timer.remainingTime(), 58000);
  timer.setInterval(IdlePingTimer::kPeriodMs);
}

TEST_P(IdlePingTimerTest, ADestroyedRoomsTimerIsOffAndForgetsIt) {
  IdlePingTimer* timer = mRoom->IdlePinger;
  mRoom->fullyloggedin = true;
  mRoom->error = false;
  mRoom->Destroy();
  EXPECT_FALSE(timer->isActive());
  EXPECT_EQ(timer->parentroom, nullptr);
  timer->Event_Action();
  timer->Reset();
  EXPECT_FALSE(timer->isActive());
}

}  // namespace
