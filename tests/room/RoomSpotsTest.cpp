// The spots of the room: look-ups by id, state changes with their script
// event, picture and spot moves from the server's messages, pin layers and
// the authoring window's spot page.
#include "graphics/MyPicture.h"
#include "room/DoorInfo.h"
#include "room/PictureInfo.h"
#include "room/RuzuduZizodezizi.h"
#include "tests/room/RoomTestSupport.h"

#include <gtest/gtest.h>

#include <QImage>

namespace {

class SpotsTest : public RoomMessageTest {
 protected:
  void SetUp() override {
    RoomMessageTest::SetUp();
    mRoom->ROOMINFOid = 25;
    RoomHost host = RoomHosting::Host();
    host.PaintRoom = [this](TheRoom& room) {
      ++mPaints;
      mPainted.insert(mPainted.end(), room.PAINTrects.begin() + 1, room.PAINTrects.end());
    };
    host.LoadDoorPicFile = [this](TheRoom&, const FolderItem& file, bool paintNow) {
      mLoads.emplace_back(file.NativePath(), paintNow);
      return true;
    };
    host.DoorInfoOpen = [this] { return mDoorInfoOpen; };
    host.CloseDoorInfo = [this] {
      mDoorInfoOpen = false;
      ++mCloses;
    };
    host.ShowDoorInfo = [this](TheRoom&, const AuthorSpotPage& page) {
      mDoorInfoOpen = true;
      mPages.push_back(page);
    };
    RoomHosting::SetRoomHost(std::move(host));
  }
  std::shared_ptr<DoorInfo> addSpot(qint64 id, const QString& name = {}) {
    auto spot = std::make_shared<DoorInfo>();
    spot->id = id;
    spot->name = name;
    spot->parentroom = mRoom;
    mRoom->door.push_back(spot);
    return spot;
  }
  std::shared_ptr<PictureInfo> addPicture(qint64 id, int width = 0, int height = 0) {
    auto picture = std::make_shared<PictureInfo>();
    picture->id = id;
    if (width > 0)
      picture->image = std::make_shared<MyPicture>(QImage(width, height, QImage::Format_ARGB32_Premultiplied),
                                                   MyPicture::PixelFormat32bppPARGB);
    mRoom->PICTURES.push_back(picture);
    return picture;
  }
  [[nodiscard]] QStringList order() const {
    QStringList names;
    for (const auto& spot : mRoom->door) names << (spot ? spot->name : QStringLiteral("nil"));
    return names;
  }
  [[nodiscard]] QByteArray shorts(std::initializer_list<qint64> values) const {
    Body body(le());
    for (const qint64 v : values) body.i16(v);
    return body.data();
  }

  int mPaints = 0;
  std::vector<qint64> mPainted;
  std::vector<std::pair<QString, bool>> mLoads;
  bool mDoorInfoOpen = false;
  int mCloses = 0;
  std::vector<AuthorSpotPage> mPages;
};

INSTANTIATE_TEST_SUITE_P(ByteOrders, SpotsTest, ::testing::Values(false, true),
                         [](const auto& info) { return info.param ? "LittleEndian" : "BigEndian"; });

TEST_P(SpotsTest, LookUpsAnswerTheFirstMatch) {
  const auto first = addSpot(5);
  addSpot(5);
  first->AddStatePic(30, 0, 0, false);
  first->AddStatePic(31, 0, 0, false);
  const auto picture = addPicture(30);
  addPicture(30);
  EXPECT_EQ(mRoom->RETURNdoorINDEX(5), first);
  EXPECT_EQ(mRoom->RETURNdoorINDEX(6), nullptr);
  EXPECT_EQ(mRoom->RETURNdoorpicINDEX(*first, 0), picture);
  for (const qint64 index : {-1, 1, 2}) EXPECT_EQ(mRoom->RETURNdoorpicINDEX(*first, index), nullptr) << index;
  EXPECT_EQ(mRoom->ServerSpot(25, 5), first);
  EXPECT_EQ(mRoom->ServerSpot(26, 5), nullptr);
}

TEST_P(SpotsTest, AStateChangeRunsTheSpotsEventWithThePreviousState) {
  const auto spot = addSpot(5);
  spot->x = 100;
  spot->y = 100;
  spot->state = -1;
  spot->AddStatePic(30, 10, 20, false);
  spot->AddStatePic(31, 0, 0, false);
  addPicture(30, 40, 20);
  addPicture(31)->f = FolderItem(QStringLiteral("/media/p31.png"));  // not loaded yet
  std::vector<qint64> lastStates;
  mRoom->DaveveViridaz->AddSpotHandler(5, QStringLiteral("STATECHANGE"), [&](const QString&) {
    lastStates.push_back(mRoom->tempInt);
    EXPECT_EQ(spot->state, 0);
  });
  receive(MessageCode::SpotState, 0, shorts({25, 5, 0}));
  EXPECT_EQ(lastStates, std::vector<qint64>{-1});
  // Only the new picture's area was queued, centred on its offset, and
  // painted at once.
  EXPECT_EQ(mPaints, 1);
  EXPECT_EQ(mPainted, (std::vector<qint64>{90, 110, 40, 20}));
  receive(MessageCode::SpotState, 0, shorts({25, 5, 0}));  // unchanged
  receive(MessageCode::SpotState, 0, shorts({24, 5, 1}));  // another room
  EXPECT_EQ(lastStates.size(), 1u);
  mRoom->setdoorstate(25, 5, 1, true);  // the authoring window: no event
  EXPECT_EQ(lastStates.size(), 1u);
  EXPECT_EQ(spot->state, 1);
  // The new state's picture file is loaded and painted once it is in.
  EXPECT_EQ(mLoads, (std::vector<std::pair<QString, bool>>{{QStringLiteral("/media/p31.png"), true}}));
}

TEST_P(SpotsTest, LocksChangeTheStateOnlyInTheCurrentRoom) {
  const auto spot = addSpot(5);
  receive(MessageCode::DoorLock, 0, shorts({24, 5}));
  EXPECT_EQ(spot->state, 0);
  receive(MessageCode::DoorLock, 0, shorts({25, 5}));
  EXPECT_EQ(spot->state, 1);
  receive(MessageCode::DoorUnlock, 0, shorts({25, 5}));
  EXPECT_EQ(spot->state, 0);
  EXPECT_EQ(mHost.sounds,
            (QStringList{QStringLiteral("DoorClose"), QStringLiteral("DoorClose"), QStringLiteral("DoorOpen")}));
}

TEST_P(SpotsTest, PictureAndSpotMovesFromTheServer) {
  const auto spot = addSpot(5);
  spot->AddStatePic(30, 0, 0, false);
  spot->AddStatePic(31, 0, 0, false);
  spot->state = 1;
  receive(MessageCode::SpotPictureMove, 0, shorts({25, 5, -7, 12}));  // v, h of the current state
  EXPECT_EQ(spot->stateInfos[1].picY, -7);
  EXPECT_EQ(spot->stateInfos[1].picX, 12);
  EXPECT_EQ(spot->stateInfos[0].picX, 0);
  mRoom->setpicloc(25, 5, 0, 3, 4);
  EXPECT_EQ(spot->stateInfos[0].picY, 3);
  EXPECT_EQ(spot->stateInfos[0].picX, 4);
  mRoom->setpicloc(25, 5, 2, 9, 9);  // no such state
  receive(MessageCode::SpotMove, 0, shorts({25, 5, 60, 70}));
  EXPECT_EQ(spot->x, 70);
  EXPECT_EQ(spot->y, 60);
  receive(MessageCode::SpotMove, 0, shorts({25, 99, 1, 2}));
  EXPECT_EQ(DebugLinesWith(QStringLiteral("spotmove id=99 -> (2,1)")).size(), 1);
}

TEST_P(SpotsTest, PinsOrderTheSpotsStably) {
  const auto a = addSpot(1, QStringLiteral("A"));
  const auto b = addSpot(2, QStringLiteral("B"));
  const auto c = addSpot(3, QStringLiteral("C"));
  addSpot(4, QStringLiteral("D"));
  EXPECT_FALSE(mRoom->DoorPinsOutOfOrder());
  mRoom->ApplyDoorPins();
  EXPECT_FALSE(mRoom->mHasPinnedDoors);
  b->pinLayer = 1;
  c->pinLayer = -1;
  EXPECT_TRUE(mRoom->DoorPinsOutOfOrder());
  mRoom->ApplyDoorPins();
  EXPECT_EQ(order(), (QStringList{"C", "A", "D", "B"}));
  EXPECT_TRUE(mRoom->mHasPinnedDoors);
  mRoom->ApplyDoorPins();
  EXPECT_EQ(order(), (QStringList{"C", "A", "D", "B"}));
  EXPECT_FALSE(mRoom->DoorPinsOutOfOrder());
  mRoom->door.push_back(nullptr);  // a nil entry counts as unpinned
  EXPECT_TRUE(mRoom->DoorPinsOutOfOrder() == false);
  mRoom->door.pop_back();
  mRoom->SetSpotPin(a, 256);  // low 8 bits: unpinned
  EXPECT_EQ(a->pinLayer, 0);
  mRoom->SetSpotPin(a, 255);  // -1: to the bottom, after C
  EXPECT_EQ(order(), (QStringList{"C", "A", "D", "B"}));
  mRoom->SetSpotPin(nullptr, 1);
  mRoom->clearroom(true);
  EXPECT_FALSE(mRoom->mHasPinnedDoors);
}

TEST_P(SpotsTest, ThePaintPutsPinnedSpotsBackUnlessAuthoring) {
  addSpot(1, QStringLiteral("A"))->pinLayer = 1;
  addSpot(2, QStringLiteral("B"));
  mRoom->mHasPinnedDoors = true;
  mHost.authoring = true;
  mRoom->PAINTROOM();
  EXPECT_EQ(order(), (QStringList{"A", "B"}));
  mHost.authoring = false;
  mRoom->PAINTROOM();
  EXPECT_EQ(order(), (QStringList{"B", "A"}));
}

TEST_P(SpotsTest, TheSpotPageShowsTheSpot) {
  const auto spot = addSpot(5, QStringLiteral("Bar"));
  spot->dest = 86;
  spot->type = 4;
  spot->state = 2;
  spot->flags = 0x0004 | 0x0001 | 0x0002 | 0x0200;
  spot->Points = {0, 1, 1, 2, 2, 3, 3, 4, 4};
  mRoom->opendoorinfo(-1, false);
  mRoom->opendoorinfo(1, false);
  EXPECT_TRUE(mPages.empty());
  mRoom->opendoorinfo(0, true);
  ASSERT_EQ(mPages.size(), 1u);
  const AuthorSpotPage& page = mPages[0];
  EXPECT_EQ(page.doorid, QStringLiteral("5"));
  EXPECT_EQ(page.doordest, QStringLiteral("86"));
  EXPECT_EQ(page.doorname, QStringLiteral("Bar"));
  EXPECT_EQ(page.state, QStringLiteral("2"));
  EXPECT_EQ(page.points, QStringLiteral("4"));
  EXPECT_EQ(page.doorimagelayer, 2);  // "Props" wins over "All"
  EXPECT_EQ(page.options, (std::array<bool, 7>{true, false, false, false, false, false, true}));
  EXPECT_TRUE(page.deadBoltList);
  EXPECT_EQ(page.width, 700);
  EXPECT_EQ(page.height, 500);
  EXPECT_TRUE(mRoom->editModePaused);
  // Open: the next call only closes.
  mRoom->opendoorinfo(0, false);
  EXPECT_EQ(mCloses, 1);
  EXPECT_EQ(mPages.size(), 1u);
  spot->flags = 0;
  spot->type = 1;
  mRoom->opendoorinfo(0, false);
  ASSERT_EQ(mPages.size(), 2u);
  EXPECT_EQ(mPages[1].doorimagelayer, 0);
  EXPECT_FALSE(mPages[1].deadBoltList);
  EXPECT_EQ(mPages[1].width, 300);
  EXPECT_EQ(mPages[1].height, 413);
}

TEST_P(SpotsTest, ASavesReReadBringsScriptSpotsBackInTheirPinnedPlace) {
  mRoom->servertype = le();
  addSpot(1, QStringLiteral("A"));
  addSpot(2, QStringLiteral("B"));
  const QByteArray saved = mRoom->roomdataSEND(false, false);
  ASSERT_FALSE(saved.isEmpty());
  const auto script = addSpot(3, QStringLiteral("T"));
  script->temp = true;
  script->pinLayer = -1;
  mHost.authoring = true;
  receive(ByteBlock(saved, le()));
  EXPECT_EQ(order(), (QStringList{"A", "B", "T"}));
  EXPECT_TRUE(mRoom->mHasPinnedDoors);
  mHost.authoring = false;
  receive(ByteBlock(saved, le()));
  EXPECT_EQ(order(), (QStringList{"T", "A", "B"}));
  EXPECT_EQ(mRoom->door[0], script);
}

}  // namespace
