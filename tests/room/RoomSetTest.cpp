// The room the server sends again after an operator's save ("sRom"), and the
// spot side of reading a room description: against the scripted server,
// the saved room replaces the room without a room entry, keeping the spot
// and picture objects that did not change and what scripts made here.
#include "common/Dictionary.h"
#include "tests/room/SpotRoomTest.h"

#include <gtest/gtest.h>

namespace {

class RoomSetTest : public SpotRoomTest {};

INSTANTIATE_TEST_SUITE_P(ByteOrders, RoomSetTest, ::testing::Values(false, true),
                         [](const auto& info) { return info.param ? "LittleEndian" : "BigEndian"; });

// ---- Reading the spots of a description ----

TEST_P(RoomSetTest, EnteringARoomBuildsEachSpotAndFetchesEveryPicture) {
  enter([](TheRoom& r) {
    spot(r, 1, QStringLiteral("ON SELECT { }"), {100});
    spot(r, 2, QString(), {101, 100});
    picture(r, 100, QStringLiteral("a.png"));
    picture(r, 101, QStringLiteral("http://media.test/p/b.gif"));
  });
  ASSERT_EQ(mRoom->door.size(), 2u);
  const DoorInfo& first = *mRoom->door[0];
  // The outline is built: a triangle of 20 at (50, 40).
  ASSERT_TRUE(first.gPath);
  EXPECT_EQ(first.LeftEdge, 50);
  EXPECT_EQ(first.TopEdge, 40);
  EXPECT_EQ(first.RightEdge, 70);
  EXPECT_EQ(first.BottomEdge, 60);
  // The served version is remembered for a later save's merge.
  ASSERT_TRUE(first.lastPacket);
  EXPECT_EQ(first.lastPacket->script, QStringLiteral("ON SELECT { }"));
  EXPECT_EQ(mRoom->door[1]->lastPacket->stateInfos.size(), 2u);
  EXPECT_EQ(mRoom->DaveveViridaz->lastParsedSpotid, 2);
  EXPECT_TRUE(mRoom->DaveveViridaz->isRoomScript);
  // Each picture is asked for: a bare name as it is, an address under the
  // file name it is stored as.
  EXPECT_EQ(mPictures, (QStringList{QStringLiteral("a.png"), QStringLiteral("b.gif")}));
}

TEST_P(RoomSetTest, TheOperatorsNewSpotIsCentredOnItsOutline) {
  enter([](TheRoom&) {});
  mRoom->newdooradded = true;
  send(MessageCode::RoomSaved, 0, described([](TheRoom& r) {
         spot(r, 1, QString());
         auto added = spot(r, 2, QString());
         added->x = 0;
         added->y = 0;
         added->Points = {0, 0, 0, 10, 0, 0, 11};
       }));
  ASSERT_TRUE(EventLoopWait::until([&] { return mRoom->door.size() == 2; }));
  EXPECT_FALSE(mRoom->newdooradded);
  const DoorInfo& added = *mRoom->door[1];
  EXPECT_EQ(added.x, 3);
  EXPECT_EQ(added.y, 3);
  EXPECT_EQ(added.Points, (std::vector<qint64>{0, -3, -3, 7, -3, -3, 8}));
  EXPECT_EQ(mRoom->door[0]->x, 50);  // only the last spot moves
}

// ---- The saved room replacing the room ----

TEST_P(RoomSetTest, ASaveKeepsUnchangedObjectsAndCarriesScriptContentOver) {
  enter([](TheRoom& r) {
    spot(r, 1, QStringLiteral("ON SELECT { }"), {100});
    spot(r, 2, QStringLiteral("ON ENTER { }"), {101});
    spot(r, 3, QString(), {100});
    picture(r, 100, QStringLiteral("a.png"));
    picture(r, 101, QStringLiteral("b.png"));
    picture(r, 102, QStringLiteral("s.png"));
  });
  mRoom->mBgLoadedFor = QStringLiteral("bg.png");
  const auto one = mRoom->door[0];
  const auto two = mRoom->door[1];
  const auto dropped = mRoom->door[2];
  for (const auto& p : mRoom->PICTURES) showLoaded(*p);
  const auto kept = mRoom->PICTURES[0];
  const auto scriptPicture = mRoom->PICTURES[2];
  dropped->webViewerActive = true;
  dropped->webViewHandle = 9;
  dropped->IptEventHandlers = std::make_shared<Dictionary>();
  dropped->IptEventHandlers->setValue("SELECT", 1);
  const auto script = scriptSpot(2, 102);  // shares its id with a saved spot
  listenForRoomReady({1, 2, 3, 4});
  mPictures.clear();
  resetBridge();

  saved([](TheRoom& r) {
    spot(r, 1, QStringLiteral("ON SELECT { }"), {100});
    spot(r, 2, QStringLiteral("ON ENTER { \"hi\" SAY }"), {101});
    spot(r, 4, QString(), {102});
    picture(r, 100, QStringLiteral("a.png"));
    picture(r, 101, QStringLiteral("b.png"));
    picture(r, 102, QStringLiteral("c.png"));  // the script picture's id, another picture
  });

  // Saved spots in the description's order, the script spot last; kept
  // spots are the same objects.
  EXPECT_EQ(spotIds(), (std::vector<qint64>{1, 2, 4, 2}));
  EXPECT_EQ(mRoom->door[0], one);
  EXPECT_EQ(mRoom->door[1], two);
  EXPECT_EQ(mRoom->door[3], script);
  EXPECT_TRUE(two->scriptChangedBySave);
  EXPECT_FALSE(one->scriptChangedBySave);
  // The dropped spot let go of its view, its handlers and its room.
  EXPECT_EQ(DebugLinesWith(QStringLiteral("closeWebEmbed: destroying spot=3 handle=9")).size(), 1);
  EXPECT_TRUE(bridgeCalls().contains(QStringLiteral("Destroy 9")));
  EXPECT_TRUE(dropped->parentroom.expired());
  EXPECT_EQ(dropped->IptEventHandlers->Count(), 0);
  // The script picture moved out of the saved room's way; the script state
  // follows it, the saved spot's state keeps the saved picture.
  EXPECT_EQ(pictureList(), (QStringList{"100 a.png", "101 b.png", "102 c.png", "20000 s.png"}));
  EXPECT_EQ(mRoom->PICTURES[0], kept);
  EXPECT_EQ(mRoom->PICTURES[3], scriptPicture);
  EXPECT_TRUE(kept->image);
  EXPECT_EQ(script->stateInfos[0].picId, 20000);
  EXPECT_EQ(mRoom->door[2]->stateInfos[0].picId, 102);
  EXPECT_EQ(DebugLinesWith(QStringLiteral("[ROOMSET] script picture id 102 (s.png) clashed with the saved "
                                          "room's c.png -- moved to 20000"))
                .size(),
            1);
  EXPECT_EQ(DebugLinesWith(QStringLiteral("[ROOMSET] spot ids shared by two spots after the room was saved: 2")).size(),
            1);
  // Only the new picture is fetched.
  EXPECT_EQ(mPictures, QStringList{QStringLiteral("c.png")});
  EXPECT_TRUE(summary().endsWith(
      QStringLiteral("[ROOMSET] pictures kept=3 new=1; players stopped=0, running gif=0 webp=0 video=0")))
      << summary().toStdString();
  // The background stayed: ROOMREADY for the new and the changed spot only,
  // and one repaint of the whole room.
  EXPECT_EQ(mReady, (std::vector<qint64>{2, 4}));
  EXPECT_EQ(mRoom->DaveveViridaz->lastParsedSpotid, 4);
  EXPECT_EQ(DebugLinesWith(QStringLiteral("[ROOMSET] background kept: bg.png; ROOMREADY only for new or changed "
                                          "spots: 2 4"))
                .size(),
            1);
  EXPECT_TRUE(mBackgrounds.isEmpty());
  EXPECT_EQ(mPaints, 1);
}

TEST_P(RoomSetTest, ClashingScriptPicturesTakeTheFreeIdsFromTwentyThousandInOrder) {
  enter([](TheRoom& r) {
    spot(r, 1, QString(), {20000});
    picture(r, 20000, QStringLiteral("taken.png"));
    picture(r, 101, QStringLiteral("x.png"));
    picture(r, 102, QStringLiteral("y.png"));
    picture(r, 103, QStringLiteral("Z.PNG"));
    picture(r, 104, QStringLiteral("w.png"));
  });
  // A temporary state of a saved spot and a script spot show script
  // pictures.
  mRoom->door[0]->AddStatePic(101, 0, 0, true);
  const auto script = scriptSpot(9, 102);
  script->AddStatePic(103, 0, 0, true);
  script->AddStatePic(104, 0, 0, true);
  saved([](TheRoom& r) {
    spot(r, 1, QString(), {20000});
    picture(r, 20000, QStringLiteral("taken.png"));
    picture(r, 101, QStringLiteral("other1.png"));
    picture(r, 102, QStringLiteral("other2.png"));
    picture(r, 103, QStringLiteral("z.png"));  // the same name in another case: no clash
  });
  // 104 is no longer in the saved room: it comes back with its id.
  EXPECT_EQ(pictureList(), (QStringList{"20000 taken.png", "101 other1.png", "102 other2.png", "103 z.png",
                                        "20001 x.png", "20002 y.png", "104 w.png"}));
  EXPECT_EQ(mRoom->door[0]->stateInfos[1].picId, 20001);
  EXPECT_EQ(mRoom->door[0]->stateInfos[0].picId, 20000);
  EXPECT_EQ(script->stateInfos[0].picId, 20002);
  EXPECT_EQ(script->stateInfos[1].picId, 103);
  EXPECT_EQ(script->stateInfos[2].picId, 104);
  EXPECT_EQ(DebugLinesWith(QStringLiteral("clashed with the saved room's")).size(), 2);
  EXPECT_TRUE(DebugLinesWith(QStringLiteral("spot ids shared")).isEmpty());
}

TEST_P(RoomSetTest, WithoutScriptContentNothingIsCarriedOverOrChecked) {
  enter([](TheRoom& r) { picture(r, 100, QStringLiteral("a.png")); });
  saved([](TheRoom& r) {
    spot(r, 5, QString());
    spot(r, 5, QString());  // two saved spots share an id
    picture(r, 100, QStringLiteral("b.png"));
  });
  EXPECT_EQ(spotIds(), (std::vector<qint64>{5, 5}));
  EXPECT_EQ(pictureList(), QStringList{"100 b.png"});
  EXPECT_TRUE(DebugLinesWith(QStringLiteral("spot ids shared")).isEmpty());
  EXPECT_TRUE(DebugLinesWith(QStringLiteral("clashed")).isEmpty());
}

TEST_P(RoomSetTest, ABackgroundThatChangedOrNeverLoadedIsAskedForAgain) {
  const struct {
    const char* loadedFor;
    const char* savedBackground;
  } cases[] = {
      {"bg.png", "new.png"},  // another background
      {"", "bg.png"},         // the same one, never loaded
  };
  for (const auto& c : cases) {
    enter([](TheRoom& r) { spot(r, 1, QString()); });
    listenForRoomReady({1, 2});
    mRoom->mBgLoadedFor = QString::fromLatin1(c.loadedFor);
    mBackgrounds.clear();
    mPaints = 0;
    const QString background = QString::fromLatin1(c.savedBackground);
    saved([&background](TheRoom& r) {
      r.ROOMINFObgfullname = background;
      spot(r, 2, QString());
    });
    EXPECT_EQ(mBackgrounds, QStringList{background}) << c.savedBackground;
    EXPECT_TRUE(mRoom->mBgLoadedFor.isEmpty());
    // The handler fires no ROOMREADY itself: the background's load does.
    EXPECT_TRUE(mReady.empty());
    EXPECT_TRUE(DebugLinesWith(QStringLiteral("background kept")).isEmpty());
    EXPECT_EQ(mPaints, 1);  // the background is still to come
    mRoom->DaveveViridaz->Clear();
  }
}

TEST_P(RoomSetTest, PinsOrderTheSavedSpotsUnlessAuthoring) {
  for (const bool authoring : {true, false}) {
    enter([](TheRoom& r) {
      spot(r, 1, QString());
      spot(r, 2, QString());
    });
    mRoom->door[0]->pinLayer = 1;  // pins are this client's own: the merge keeps them
    mHost.authoring = authoring;
    saved([](TheRoom& r) {
      spot(r, 1, QString());
      spot(r, 2, QString());
    });
    EXPECT_TRUE(mRoom->mHasPinnedDoors);
    EXPECT_EQ(spotIds(), authoring ? (std::vector<qint64>{1, 2}) : (std::vector<qint64>{2, 1})) << authoring;
  }
}

TEST_P(RoomSetTest, AKeptPictureWithoutItsImageIsFetchedAgain) {
  enter([](TheRoom& r) {
    spot(r, 1, QString(), {100});
    spot(r, 2, QString(), {101});
    picture(r, 100, QStringLiteral("a.png"));
    picture(r, 101, QStringLiteral("b.png"));
  });
  // a.png was loaded from its file, which has since gone from memory;
  // b.png never arrived.
  mRoom->PICTURES[0]->f = FolderItem(QStringLiteral("/media/a.png"));
  mPictures.clear();
  saved([](TheRoom& r) {
    spot(r, 1, QString(), {100});
    spot(r, 2, QString(), {101});
    picture(r, 100, QStringLiteral("a.png"));
    picture(r, 101, QStringLiteral("b.png"));
  });
  EXPECT_EQ(mLoads, (std::vector<std::pair<QString, bool>>{{QStringLiteral("/media/a.png"), true}}));
  EXPECT_EQ(mPictures, QStringList{QStringLiteral("b.png")});
  EXPECT_TRUE(summary().contains(QStringLiteral("kept=2 new=0"))) << summary().toStdString();
}

TEST_P(RoomSetTest, ARoomInABackgroundTabIsNotRepainted) {
  enter([](TheRoom& r) { spot(r, 1, QString()); });
  mRoom->mBgLoadedFor = QStringLiteral("bg.png");
  mRooms.Add();  // another tab is shown
  saved([](TheRoom& r) { spot(r, 1, QString()); });
  EXPECT_FALSE(DebugLinesWith(QStringLiteral("background kept")).isEmpty());
  EXPECT_EQ(mPaints, 0);
}

}  // namespace
