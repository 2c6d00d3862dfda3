// Emptying the room model: on entering a room every spot and occupant goes;
// on re-reading a save the spots stay whole for the merge.
#include "common/CrashRing.h"
#include "room/DoorInfo.h"
#include "room/DrawInfo.h"
#include "room/RuzuduZizodezizi.h"
#include "room/UserInfo.h"
#include "tests/room/RoomTestSupport.h"

#include <gtest/gtest.h>

namespace {

class RoomClearingTest : public RoomMessageTest {
 protected:
  void fill(qint64 spots, qint64 scriptSpots) {
    for (qint64 i = 0; i < spots; ++i) {
      auto spot = std::make_shared<DoorInfo>();
      spot->id = i + 1;
      spot->temp = i < scriptSpots;
      spot->parentroom = mRoom;
      mRoom->door.push_back(spot);
    }
    mRoom->LOOSEpropADD(1, 2, 3, 4, true);
    mRoom->draw.push_back(std::make_shared<DrawInfo>(OnePointStroke('x'), le(), 1));
    auto occupant = std::make_shared<UserInfo>();
    occupant->parentroom = mRoom;
    mRoom->user.push_back(occupant);
    mRoom->userLayered.push_back(occupant);
    mRoom->currentUser = occupant;
    mRoom->DaveveViridaz->customCursor = QCursor(Qt::CrossCursor);
  }
};

INSTANTIATE_TEST_SUITE_P(ByteOrders, RoomClearingTest, ::testing::Values(false, true),
                         [](const auto& info) { return info.param ? "LittleEndian" : "BigEndian"; });

TEST_P(RoomClearingTest, TheLogLineCountsSpotsAndScriptSpots) {
  const struct {
    bool all;
    qint64 spots;
    qint64 scriptSpots;
    const char* line;
  } cases[] = {
      {true, 14, 2,
       "[CLEARROOM] all=True doors=14 temp=2 (room entry: every spot goes, the 2 script spots are DESTROYED)"},
      {true, 0, 0, "[CLEARROOM] all=True doors=0 temp=0 (room entry: every spot goes)"},
      {false, 3, 1, "[CLEARROOM] all=False doors=3 temp=1 (every spot kept; the save merges them)"},
  };
  for (const auto& c : cases) {
    Globals::CrashRingReset();
    mRoom->door.clear();
    fill(c.spots, c.scriptSpots);
    mRoom->clearroom(c.all);
    EXPECT_EQ(DebugLinesWith(QString::fromLatin1(c.line)).size(), 1) << c.line;
  }
}

TEST_P(RoomClearingTest, ARoomEntryEmptiesEverything) {
  fill(2, 0);
  const auto spot = mRoom->door[0];
  const auto occupant = mRoom->user[0];
  mRoom->clearroom(true);
  EXPECT_TRUE(mRoom->door.empty());
  EXPECT_TRUE(mRoom->draw.empty());
  EXPECT_EQ(mRoom->loosepropsid.size(), 1u);
  EXPECT_EQ(mRoom->loosepropscrc.size(), 1u);
  EXPECT_EQ(mRoom->loosepropsx.size(), 1u);
  EXPECT_EQ(mRoom->loosepropsy.size(), 1u);
  EXPECT_TRUE(mRoom->user.empty());
  EXPECT_TRUE(mRoom->userLayered.empty());
  EXPECT_FALSE(mRoom->currentUser);
  EXPECT_TRUE(spot->parentroom.expired());
  EXPECT_TRUE(occupant->parentroom.expired());
  EXPECT_FALSE(mRoom->DaveveViridaz->customCursor) << "a script's cursor ends with its room";
  // A second clearing finds nothing and does the same.
  mRoom->clearroom(true);
  EXPECT_EQ(DebugLinesWith(QStringLiteral("[CLEARROOM] all=True doors=0 temp=0")).size(), 1);
}

TEST_P(RoomClearingTest, ASavesReReadKeepsOccupantsAndTheSpotObjects) {
  fill(2, 1);
  const auto spot = mRoom->door[1];
  mRoom->clearroom(false);
  EXPECT_TRUE(mRoom->door.empty());
  EXPECT_TRUE(mRoom->draw.empty());
  EXPECT_EQ(mRoom->loosepropsid.size(), 1u);
  EXPECT_EQ(mRoom->user.size(), 1u);
  EXPECT_TRUE(mRoom->currentUser);
  EXPECT_EQ(spot->parentroom.lock(), mRoom);
  ASSERT_TRUE(mRoom->DaveveViridaz->customCursor);
  EXPECT_EQ(mRoom->DaveveViridaz->customCursor->shape(), Qt::CrossCursor);
}

}  // namespace
