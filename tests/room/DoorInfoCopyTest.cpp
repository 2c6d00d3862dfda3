// Copies of a spot (clone, the undo copy, restore, rename) and the merge of
// the server's echo of an operator's save.
#include "common/Dictionary.h"
#include "tests/room/SpotTestSupport.h"

#include <gtest/gtest.h>

namespace {

using DoorInfoCopyTest = SpotTest;

TEST_F(DoorInfoCopyTest, ADuplicateTakesTheFirstFreeIdAndMovesByTen) {
  spot(1, 0, 0, {});
  spot(2, 0, 0, {});
  auto source = spot(7, 100, 50, {1, 2, 3, 4, 5, 6});
  source->AddStatePic(9, 1, 1, false);
  source->name = QStringLiteral("gate");
  source->pinLayer = 2;
  source->fontName = QStringLiteral("Arial");
  source->webOpacity = 40;
  auto duplicate = source->clone(true);
  EXPECT_EQ(duplicate->id, 3);
  EXPECT_EQ(duplicate->x, 110);
  EXPECT_EQ(duplicate->y, 60);
  auto exact = source->clone(false);
  EXPECT_EQ(exact->id, 7);
  EXPECT_EQ(exact->x, 100);
  EXPECT_EQ(exact->y, 50);
  EXPECT_EQ(exact->name, QStringLiteral("gate"));
  EXPECT_EQ(exact->pinLayer, 2);
  EXPECT_EQ(exact->Points, source->Points);
  // What a clone does not carry: styles, web state, copies.
  EXPECT_TRUE(exact->fontName.isEmpty());
  EXPECT_EQ(exact->webOpacity, 100);
  EXPECT_FALSE(exact->undoCopy());
  EXPECT_FALSE(exact->lastPacket);
  EXPECT_FALSE(exact->IptEventHandlers);
  EXPECT_EQ(exact->RightEdge, 105);  // the outline is built
}

TEST_F(DoorInfoCopyTest, CloneWithoutARoomAndItsOwnStates) {
  DoorInfo loose;
  loose.Points = {42, 1, 1};
  loose.id = 9;
  loose.AddStatePic(5, 1, 2, false);
  auto c = loose.clone(true);
  EXPECT_EQ(c->id, 1);
  EXPECT_EQ(c->Points, (std::vector<qint64>{0, 1, 1}));
  c->stateInfos[0].picX = 50;
  EXPECT_EQ(loose.stateInfos[0].picX, 1);
  loose.stateInfos[0].picY = 70;
  EXPECT_EQ(c->stateInfos[0].picY, 2);
}

TEST_F(DoorInfoCopyTest, TheUndoCopyIsTheVersionBeforeTheFirstChange) {
  auto s = spot(4, 10, 10, {0, 0, 5, 5});
  s->pinLayer = 1;
  s->storeCopy();
  s->name = QStringLiteral("changed");
  s->x = 90;
  s->storeCopy();  // keeps the first
  ASSERT_TRUE(s->undoCopy());
  EXPECT_EQ(s->undoCopy()->x, 10);
  s->pinLayer = -1;
  s->restore(false);
  EXPECT_EQ(s->x, 10);
  EXPECT_TRUE(s->name.isEmpty());
  EXPECT_EQ(s->pinLayer, -1);  // not restored
  EXPECT_FALSE(s->undoCopy());
  s->x = 20;
  s->restore(false);  // nothing held: nothing
  EXPECT_EQ(s->x, 20);

  s->storeCopy();
  s->x = 30;
  s->restore(true);
  EXPECT_EQ(s->x, 30);
  EXPECT_FALSE(s->undoCopy());

  s->temp = true;
  s->storeCopy();
  EXPECT_FALSE(s->undoCopy());
}

TEST_F(DoorInfoCopyTest, RenamingKeepsTheUndoCopyAndRepaintsBothLabels) {
  auto s = spot(1, 100, 50, {0, 0, 10, 10});
  s->name = QStringLiteral("ab");
  s->updateName(QStringLiteral("abcd"));
  EXPECT_EQ(s->name, QStringLiteral("abcd"));
  ASSERT_TRUE(s->undoCopy());
  EXPECT_EQ(s->undoCopy()->name, QStringLiteral("ab"));
  // The old label's area lies inside the new one's, which replaces it.
  EXPECT_EQ(dirty(), (std::vector<std::vector<qint64>>{{91, 49, 21, 17}}));
  EXPECT_TRUE(paintedTimes(1));
  s->parentroom.reset();
  EXPECT_THROW(s->updateName(QStringLiteral("x")), NilObjectException);
  EXPECT_EQ(s->name, QStringLiteral("abcd"));
}

// The kept spot and the server's echo of it, both read from a description.
class MergeTest : public SpotTest {
 protected:
  void SetUp() override {
    SpotTest::SetUp();
    kept = spot(12, 10, 10, {0, 0, 20, 0, 20, 20});
    kept->script = QStringLiteral("ON SELECT {\n}\n");
    kept->flags = 0x10;
    kept->AddStatePic(1, 0, 0, false);
    kept->AddStatePic(2, 0, 0, false);
    kept->RememberPacket();
    echo = echoOf(*kept);
  }
  std::shared_ptr<DoorInfo> echoOf(const DoorInfo& s) {
    auto e = s.PacketCopy();
    e->parentroom = mRoom;
    e->RememberPacket();
    return e;
  }
  std::shared_ptr<DoorInfo> kept;
  std::shared_ptr<DoorInfo> echo;
};

TEST_F(MergeTest, AnEchoLikeTheSnapshotKeepsLocalChanges) {
  kept->name = QStringLiteral("local");
  kept->storeCopy();
  kept->MergePacket(*echo);
  EXPECT_EQ(kept->name, QStringLiteral("local"));
  EXPECT_FALSE(kept->scriptChangedBySave);
  ASSERT_TRUE(kept->undoCopy());
  EXPECT_TRUE(kept->undoCopy()->name.isEmpty());  // a clone of the echo
  EXPECT_FALSE(echo->lastPacket);
  EXPECT_TRUE(echo->parentroom.expired());
}

TEST_F(MergeTest, WithoutASnapshotEverythingComesFromTheEcho) {
  kept->lastPacket.reset();
  echo->flags = 0x45;
  echo->drawlayer = 1;
  echo->name = QStringLiteral("server");
  kept->MergePacket(*echo);
  EXPECT_EQ(kept->flags, 0x45);
  EXPECT_EQ(kept->drawlayer, 1);
  EXPECT_EQ(kept->name, QStringLiteral("server"));
  EXPECT_TRUE(kept->scriptChangedBySave);
  EXPECT_TRUE(DebugLinesWith(QStringLiteral("[ROOMSET]")).isEmpty());
}

TEST_F(MergeTest, OtherLineEndingsAreNotAnEdit) {
  echo->script = QStringLiteral("ON SELECT {\r\n}\r\n");
  kept->MergePacket(*echo);
  EXPECT_FALSE(kept->scriptChangedBySave);
  EXPECT_EQ(kept->script, QStringLiteral("ON SELECT {\n}\n"));
  EXPECT_EQ(
      DebugLinesWith(QStringLiteral("[ROOMSET] spot 12 script came back with other line endings only (14 -> 16 bytes): "
                                    "not an edit"))
          .size(),
      1);
}

TEST_F(MergeTest, AChangedScriptIsTakenWithTheRunTimeHandlersLaidOver) {
  kept->IptEventHandlers = std::make_shared<Dictionary>();
  kept->IptEventHandlers->setValue("SELECT", 1);
  kept->scriptHandlers = std::make_shared<Dictionary>();
  kept->scriptHandlers->setValue("ENTER", 7);
  kept->scriptHandlers->setValue("LEAVE", QVariant());
  const auto oldTable = kept->IptEventHandlers;
  echo->script = QStringLiteral("ON LEAVE {}");
  echo->IptEventHandlers = std::make_shared<Dictionary>();
  echo->IptEventHandlers->setValue("LEAVE", 2);
  kept->MergePacket(*echo);
  EXPECT_TRUE(kept->scriptChangedBySave);
  EXPECT_EQ(kept->script, QStringLiteral("ON LEAVE {}"));
  ASSERT_TRUE(kept->IptEventHandlers);
  EXPECT_FALSE(kept->IptEventHandlers->HasKey("LEAVE"));
  EXPECT_EQ(kept->IptEventHandlers->Lookup("ENTER").toInt(), 7);
  EXPECT_EQ(oldTable->Count(), 0);
  EXPECT_FALSE(echo->IptEventHandlers);
  EXPECT_EQ(DebugLinesWith(QStringLiteral("[ROOMSET] spot 12 script changed (14 -> 11 bytes)")).size(), 1);
}

TEST_F(MergeTest, FlagsMergeBitByBit) {
  kept->flags |= 0x02;  // local
  echo->flags |= 0x08;  // the server's
  kept->drawlayer = 3;
  kept->MergePacket(*echo);
  EXPECT_EQ(kept->flags, 0x10 | 0x02 | 0x08);
  EXPECT_EQ(kept->drawlayer, 3);

  auto second = echoOf(*kept);
  second->flags |= 0x04;
  second->drawlayer = 1;
  kept->MergePacket(*second);
  EXPECT_EQ(kept->drawlayer, 1);
}

TEST_F(MergeTest, GeometryComparesFromTheSecondElement) {
  echo->Points[0] = 99;
  echo->stateInfos[0].opacity = 0.5F;
  kept->x = 500;  // local move
  kept->MergePacket(*echo);
  EXPECT_EQ(kept->x, 500);
  echo = echoOf(*kept->lastPacket);
  echo->Points[1] = 3;
  kept->MergePacket(*echo);
  EXPECT_EQ(kept->x, 10);
  EXPECT_EQ(kept->Points[1], 3);
  EXPECT_EQ(kept->LeftEdge, 13);  // the outline is rebuilt
}

TEST_F(MergeTest, TheTemporaryPictureOnShowStaysOnShow) {
  kept->AddStatePic(3, 0, 0, true);
  kept->state = 2;
  echo->AddStatePic(4, 0, 0, false);
  echo->AddStatePic(5, 0, 0, false);
  kept->MergePacket(*echo);
  ASSERT_EQ(kept->stateInfos.size(), 5u);
  EXPECT_EQ(kept->state, 4);
  EXPECT_EQ(kept->stateInfos[4].picId, 3);
  EXPECT_TRUE(kept->stateInfos[4].temp);
}

TEST_F(MergeTest, ServerConfirmationsReachTheSnapshotAndTheCopy) {
  kept->storeCopy();
  kept->x = 40;
  kept->NoteServerLoc();
  EXPECT_EQ(kept->lastPacket->x, 40);
  EXPECT_EQ(kept->undoCopy()->x, 40);
  kept->state = 1;
  kept->stateInfos[1].picX = 6;
  kept->NoteServerPicLoc();
  EXPECT_EQ(kept->lastPacket->stateInfos[1].picX, 6);
  EXPECT_EQ(kept->undoCopy()->stateInfos[1].picX, 6);
  kept->NoteServerState(1);
  EXPECT_EQ(kept->lastPacket->state, 1);
  EXPECT_EQ(kept->undoCopy()->state, 1);

  // A copy without a snapshot: the place follows, the picture does not.
  kept->lastPacket.reset();
  kept->x = 41;
  kept->NoteServerLoc();
  EXPECT_EQ(kept->undoCopy()->x, 41);
  kept->stateInfos[1].picX = 8;
  kept->NoteServerPicLoc();
  EXPECT_EQ(kept->undoCopy()->stateInfos[1].picX, 6);
}

TEST_F(MergeTest, TheSnapshotLeavesTemporaryStatesOut) {
  kept->AddStatePic(9, 4, 4, true);
  kept->stateInfos[0].opacity = 0.2F;
  const auto snap = kept->PacketCopy();
  ASSERT_EQ(snap->stateInfos.size(), 2u);
  EXPECT_EQ(snap->stateInfos[0].opacity, 1.0F);
  EXPECT_TRUE(snap->parentroom.expired());
}

}  // namespace
