#include "room/TheRoom.h"

#include "room/Main.h"
#include "tests/support/EventLoopWait.h"
#include "tests/support/TestNetwork.h"
#include "tests/support/TestVivivuServer.h"

#include <QTimer>

#include <gtest/gtest.h>

namespace {

class RoomTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(mServer.listen());
    clearRooms();
  }
  void TearDown() override { clearRooms(); }
  static void clearRooms() {
    Main::instance()->roomarray.clear();
    Main::instance()->currentroom.reset();
  }
  // A room in the main window that was told to connect to `address`:`port`.
  std::shared_ptr<TheRoom> addRoom(const QString& address, qint64 port) {
    auto room = std::make_shared<TheRoom>();
    room->Address = address;
    room->Pport = port;
    Main::instance()->roomarray.push_back(room);
    return room;
  }

  TestVivivuServer mServer;
  TestAllowList mAllow{{QHostAddress(QStringLiteral("127.0.0.2"))}};
};

TEST_F(RoomTest, AFourthConnectionToOneServerIsClosedWithAMessage) {
  const QString host = QStringLiteral("127.0.0.2");
  for (int i = 0; i < 3; ++i) addRoom(host, mServer.port());
  Main::instance()->roomarray.push_back(nullptr);  // an empty tab counts for nothing
  auto fourth = addRoom(host, mServer.port());
  fourth->ConnectDNS(true, mServer.port());
  ASSERT_TRUE(EventLoopWait::until([&] { return !fourth->LogLines().empty(); }));
  ASSERT_EQ(fourth->LogLines().size(), 1u);
  EXPECT_EQ(fourth->LogLines()[0].text,
            QStringLiteral("Sorry only 3 connections at maximum are allowed to the same server."));
  EXPECT_EQ(fourth->LogLines()[0].colour, 0xFF0000u);
  EXPECT_FALSE(fourth->IsConnected());
  ASSERT_TRUE(EventLoopWait::until([&] { return mServer.connectionCount() == 1 && !mServer.isOpen(0); }));
}

TEST_F(RoomTest, ThreeConnectionsToOneServerAreAllowed) {
  const QString host = QStringLiteral("127.0.0.2");
  addRoom(host, mServer.port());
  addRoom(host, mServer.port());
  addRoom(host, mServer.port() + 1);                     // same host, another server
  addRoom(QStringLiteral("127.0.0.3"), mServer.port());  // another host
  auto third = addRoom(host, mServer.port());
  third->ConnectDNS(true, mServer.port());
  ASSERT_TRUE(EventLoopWait::until([&] { return mServer.connectionCount() == 1; }));
  EventLoopWait::pump(50);
  EXPECT_TRUE(third->IsConnected());
  ASSERT_EQ(third->LogLines().size(), 1u);
  EXPECT_EQ(third->LogLines()[0].text, QStringLiteral("Connected!"));
  EXPECT_EQ(third->LogLines()[0].colour, 0x4DA6FFu);
}

TEST_F(RoomTest, StopAutoReconnectEndsTheRunAndItsTimer) {
  TheRoom room;
  room.mARActive = true;
  room.mARTries = 3;
  room.mARTimer = new QTimer(&room);
  room.mARTimer->setSingleShot(true);
  room.mARTimer->start(60000);
  room.StopAutoReconnect();
  EXPECT_FALSE(room.mARActive);
  EXPECT_EQ(room.mARTries, 0);
  EXPECT_FALSE(room.mARTimer->isActive());
  // Without a timer it only resets the run.
  TheRoom fresh;
  fresh.mARActive = true;
  fresh.StopAutoReconnect();
  EXPECT_FALSE(fresh.mARActive);
}

TEST_F(RoomTest, CancelWhisperClearsTargetsAndCounters) {
  TheRoom room;
  EXPECT_FALSE(room.HasWhisperTargets());
  room.whisperIds = {7, 9};
  room.whisperNames = {QStringLiteral("ann"), QStringLiteral("bob")};
  room.whisperuserid = 7;
  room.whispertext = QStringLiteral("Whisper to ann, bob");
  room.mWhisperSentCount = 2;
  room.mGroupWhisperSkip = 1;
  EXPECT_TRUE(room.HasWhisperTargets());
  room.CancelWhisper();
  EXPECT_FALSE(room.HasWhisperTargets());
  EXPECT_TRUE(room.whisperNames.isEmpty());
  EXPECT_EQ(room.whisperuserid, 0);
  EXPECT_TRUE(room.whispertext.isEmpty());
  EXPECT_EQ(room.mWhisperSentCount, 0);
  EXPECT_EQ(room.mGroupWhisperSkip, 0);
}

}  // namespace
