// The main window's close is the quit sequence: one goodbye per logged-on
// room, every room closed and logged in tab order, the session saved.
#include "common/CrashRing.h"
#include "common/Globals.h"
#include "room/Main.h"
#include "tests/room/LoggedOnRoom.h"

#include <QCoreApplication>
#include <QEvent>

#include <gtest/gtest.h>

namespace {

class MainCloseTest : public LoggedOnRoomTest {
 protected:
  void TearDown() override {
    // The sequence runs once per window: the next test gets a new one.
    if (Main* main = Main::existing()) main->deleteLater();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    LoggedOnRoomTest::TearDown();
  }
};

TEST_P(MainCloseTest, OneGoodbyeForTheLoggedOnRoomThenEveryRoomClosedInTabOrder) {
  Main* main = Main::instance();
  mRoom->servername = QStringLiteral("Scripted");
  const auto offline = mRooms.Add(false);
  offline->servername = QStringLiteral("Offline");
  Globals::CrashRingReset();
  main->close();
  EXPECT_FALSE(Globals::appIsQuitting);  // the window alone was closed
  EXPECT_TRUE(main->QuitMaximizedKnown);
  EXPECT_FALSE(main->QuitMaximized);
  ASSERT_TRUE(EventLoopWait::until([&] { return !mServer.isOpen(0); }));
  EXPECT_EQ(sentSinceLogOn(MessageCode::Bye).size(), 1u);
  EXPECT_FALSE(mRoom->IsConnected());

  const QStringList quit = Globals::CrashRingEntries().filter(QStringLiteral("[QUIT]"));
  ASSERT_EQ(quit.size(), 4);
  EXPECT_TRUE(quit[0].contains(QStringLiteral("closing 2 room(s)")));
  EXPECT_TRUE(quit[1].contains(QStringLiteral("closing room 1: Scripted")));
  EXPECT_TRUE(quit[2].contains(QStringLiteral("closing room 2: Offline")));
  EXPECT_TRUE(quit[3].contains(QStringLiteral("all rooms closed")));

  // A second close finds the sequence done.
  main->Event_Close();
  EXPECT_EQ(Globals::CrashRingEntries().filter(QStringLiteral("[QUIT]")).size(), 4);
}

TEST_P(MainCloseTest, NoGoodbyeAndNoPauseWhenNoRoomIsLoggedOn) {
  Main* main = Main::instance();
  mRoom->fullyloggedin = false;
  main->mQuitPumpMs = 60000;  // would show as a hang
  main->Event_Close();
  ASSERT_TRUE(EventLoopWait::until([&] { return !mServer.isOpen(0); }));
  EXPECT_TRUE(sentSinceLogOn(MessageCode::Bye).empty());
  EXPECT_EQ(Globals::CrashRingEntries().filter(QStringLiteral("all rooms closed")).size(), 1);
}

TEST(MainCancelClose, AnApplicationQuitIsRememberedAndTheCloseAlwaysGoesAhead) {
  Main* main = Main::instance();
  EXPECT_FALSE(main->Event_CancelClose(false));
  EXPECT_FALSE(Globals::appIsQuitting);
  EXPECT_FALSE(main->Event_CancelClose(true));
  EXPECT_TRUE(Globals::appIsQuitting);
  EXPECT_TRUE(main->QuitMaximizedKnown);
  Globals::appIsQuitting = false;
}

INSTANTIATE_TEST_SUITE_P(ByteOrders, MainCloseTest, ::testing::Bool());

}  // namespace
