// What a room entry and the server's spot messages do to the spot objects:
// the entry closes each spot's web view and puts back its authoring copy;
// moves rebuild the outline and carry the web view along; every change the
// server confirms becomes the spot's served version.
#include "common/Dictionary.h"
#include "tests/room/SpotRoomTest.h"

#include <gtest/gtest.h>

namespace {

class RoomSpotMessagesTest : public SpotRoomTest {
 protected:
  void SetUp() override {
    SpotRoomTest::SetUp();
    if (HasFatalFailure()) return;
    enter([](TheRoom& r) {
      spot(r, 1, QString(), {100, 100});
      spot(r, 2, QStringLiteral("ON SELECT { }"), {100});
      picture(r, 100, QStringLiteral("a.png"));
    });
    one = mRoom->door.at(0);
    two = mRoom->door.at(1);
    one->webViewerActive = true;
    one->webViewHandle = 4;
    resetBridge();
  }
  [[nodiscard]] QByteArray shorts(std::initializer_list<qint64> values) const {
    Body body(le());
    for (const qint64 v : values) body.i16(v);
    return body.data();
  }
  // Sends a spot message and waits until the room has handled it.
  void spotMessage(MessageCode code, std::initializer_list<qint64> values, const std::function<bool()>& done) {
    send(code, 0, shorts(values));
    ASSERT_TRUE(EventLoopWait::until(done));
  }

  std::shared_ptr<DoorInfo> one;
  std::shared_ptr<DoorInfo> two;
};

INSTANTIATE_TEST_SUITE_P(ByteOrders, RoomSpotMessagesTest, ::testing::Values(false, true),
                         [](const auto& info) { return info.param ? "LittleEndian" : "BigEndian"; });

TEST_P(RoomSpotMessagesTest, ARoomEntryClosesViewsAndPutsBackAuthoringCopies) {
  two->storeCopy();
  two->name = QStringLiteral("Edited");
  two->IptEventHandlers = std::make_shared<Dictionary>();
  two->IptEventHandlers->setValue("SELECT", 1);
  const auto handlers = two->IptEventHandlers;
  send(MessageCode::RoomDescription, 0, roomBody());
  ASSERT_TRUE(EventLoopWait::until([&] { return mRoom->door.empty(); }));
  EXPECT_EQ(DebugLinesWith(QStringLiteral("closeWebEmbed: destroying spot=1 handle=4")).size(), 1);
  const QStringList calls = bridgeCalls();
  ASSERT_FALSE(calls.isEmpty());
  EXPECT_EQ(calls.last(), QStringLiteral("Destroy 4"));
  EXPECT_FALSE(one->webViewerActive);
  EXPECT_EQ(two->name, QString());  // the copy's, from before the edit
  EXPECT_FALSE(two->undoCopy());
  EXPECT_EQ(handlers->Count(), 0);
  for (const auto& s : {one, two}) EXPECT_TRUE(s->parentroom.expired());
}

TEST_P(RoomSpotMessagesTest, ADisconnectEmptiesTheRoomAndPaintsIt) {
  mPaints = 0;
  mRoom->disconnect();
  EXPECT_TRUE(mRoom->door.empty());
  EXPECT_TRUE(mRoom->PICTURES.empty());
  EXPECT_EQ(DebugLinesWith(QStringLiteral("closeWebEmbed: destroying spot=1 handle=4")).size(), 1);
  EXPECT_TRUE(one->parentroom.expired());
  EXPECT_EQ(mPaints, 1);
  EXPECT_FALSE(mRoom->fullyloggedin);
  // The goodbye left before the socket closed.
  EXPECT_TRUE(EventLoopWait::until([&] { return sent(MessageCode::Bye) == 1; }));
}

TEST_P(RoomSpotMessagesTest, TeardownLeavesNoSpotPointingAtTheRoom) {
  two->storeCopy();
  two->name = QStringLiteral("Edited");
  mRoom->highlitedoor = two;
  mRoom->mouseoverDoor = one;
  mRoom->Destroy();
  EXPECT_TRUE(mRoom->door.empty());
  EXPECT_FALSE(mRoom->highlitedoor);
  EXPECT_FALSE(mRoom->mouseoverDoor);
  EXPECT_EQ(DebugLinesWith(QStringLiteral("closeWebEmbed: destroying spot=1 handle=4")).size(), 1);
  EXPECT_TRUE(bridgeCalls().contains(QStringLiteral("Destroy 4")));
  // The copy is dropped, not put back.
  EXPECT_EQ(two->name, QStringLiteral("Edited"));
  EXPECT_FALSE(two->undoCopy());
  for (const auto& s : {one, two}) EXPECT_TRUE(s->parentroom.expired());
}

TEST_P(RoomSpotMessagesTest, AMovedSpotRebuildsItsOutlineAndTakesItsViewAlong) {
  spotMessage(MessageCode::SpotMove, {kRoomId, 1, 60, 100}, [&] { return one->x == 100; });
  EXPECT_EQ(one->y, 60);
  EXPECT_EQ(one->LeftEdge, 100);
  EXPECT_EQ(one->TopEdge, 60);
  EXPECT_EQ(one->RightEdge, 120);
  EXPECT_EQ(one->BottomEdge, 80);
  EXPECT_TRUE(one->IsWithin(105, 65));
  EXPECT_FALSE(one->IsWithin(55, 45));  // where it was
  EXPECT_EQ(bridgeCalls(), QStringList{QStringLiteral("Bounds 4 100 60 120 80")});
  // The move is now the served place.
  EXPECT_EQ(one->lastPacket->x, 100);
  EXPECT_EQ(one->lastPacket->y, 60);
}

TEST_P(RoomSpotMessagesTest, ConfirmedChangesBecomeTheServedVersion) {
  two->storeCopy();  // the authoring copy follows the server too
  spotMessage(MessageCode::SpotState, {kRoomId, 1, 1}, [&] { return one->state == 1; });
  EXPECT_EQ(one->lastPacket->state, 1);
  spotMessage(MessageCode::SpotPictureMove, {kRoomId, 1, -7, 12}, [&] { return one->stateInfos[1].picX == 12; });
  EXPECT_EQ(one->lastPacket->stateInfos[1].picX, 12);
  EXPECT_EQ(one->lastPacket->stateInfos[1].picY, -7);
  EXPECT_EQ(one->lastPacket->stateInfos[0].picX, 0);
  spotMessage(MessageCode::DoorLock, {kRoomId, 2}, [&] { return two->state == 1; });
  EXPECT_EQ(two->lastPacket->state, 1);
  EXPECT_EQ(two->undoCopy()->state, 1);
  spotMessage(MessageCode::DoorUnlock, {kRoomId, 2}, [&] { return two->state == 0; });
  EXPECT_EQ(two->lastPacket->state, 0);
  // Another room's messages change nothing and note nothing.
  spotMessage(MessageCode::SpotMove, {kRoomId + 1, 2, 5, 5},
              [&] { return !DebugLinesWith(QStringLiteral("spotmove id=2 -> (5,5)")).isEmpty(); });
  spotMessage(MessageCode::DoorLock, {kRoomId + 1, 2},
              [&] { return mHost.sounds.count(QStringLiteral("DoorClose")) == 2; });
  EXPECT_EQ(two->state, 0);
  EXPECT_EQ(two->lastPacket->state, 0);
  EXPECT_EQ(two->lastPacket->x, 100);
}

}  // namespace
