// The script host's operations on the room: moving the user and going to
// rooms, spot and view operations, room and user queries, read back from
// the room and from the scripted server's wire.
#include "tests/room/ScriptHostSupport.h"

#include "common/ByteBlock.h"
#include "common/Pref.h"
#include "common/RuntimeException.h"
#include "graphics/MyPicture.h"
#include "room/UserInfo.h"

#include <gtest/gtest.h>

namespace {

class ScriptOperationsTest : public ScriptHostTest {
 protected:
  void waitFor(MessageCode code, std::size_t count) {
    ASSERT_TRUE(EventLoopWait::until([&] { return sentSinceLogOn(code).size() == count; }))
        << sentSinceLogOn(code).size();
  }
  [[nodiscard]] qint64 int16At(const QByteArray& body, qsizetype at) const {
    return ByteBlock(body, le()).Int16Value(at);
  }
  void background(qint64 width, qint64 height) {
    mRoom->CurrentBG = std::make_shared<MyPicture>(QImage(int(width), int(height), QImage::Format_ARGB32_Premultiplied),
                                                   MyPicture::PixelFormat32bppPARGB);
  }
};
INSTANTIATE_TEST_SUITE_P(ByteOrders, ScriptOperationsTest, ::testing::Values(false, true),
                         [](const auto& info) { return info.param ? "LittleEndian" : "BigEndian"; });

TEST_P(ScriptOperationsTest, SetPosClampsToTheBackgroundAndSendsThePlace) {
  background(512, 384);
  host().SETPOS(0, 0);
  EXPECT_EQ(host().POSX(), 22);
  EXPECT_EQ(host().POSY(), 22);
  host().SETPOS(1000, 1000);
  EXPECT_EQ(host().POSX(), 490);
  EXPECT_EQ(host().POSY(), 362);
  host().MOVE(-10, 5);
  EXPECT_EQ(host().POSX(), 480);
  EXPECT_EQ(host().POSY(), 362);
  waitFor(MessageCode::UserLocation, 3);
  const auto sent = sentSinceLogOn(MessageCode::UserLocation);
  // Vertical first.
  EXPECT_EQ(int16At(sent[1].body, 0), 362);
  EXPECT_EQ(int16At(sent[1].body, 2), 490);
}

TEST_P(ScriptOperationsTest, GotoRoomRunsLeaveOnceAndAsksOnce) {
  addSpot(5, "ON LEAVE { CHATSTR \"l\" & CHATSTR = }");
  mRoom->chatstr.clear();
  host().GOTOROOM(kRoomId);
  EXPECT_EQ(mRoom->chatstr, QString()) << "the current room is no change";
  host().GOTOROOM(86);
  host().GOTOROOM(87);
  EXPECT_EQ(mRoom->chatstr, QStringLiteral("l"));
  waitFor(MessageCode::RoomNavigate, 1);
  EXPECT_EQ(int16At(sentSinceLogOn(MessageCode::RoomNavigate)[0].body, 0), 86);
}

TEST_P(ScriptOperationsTest, SpotRequestsAreSentAndChangeNothingUntilTheEcho) {
  addSpot(5, "");
  host().SETLOC(5, 30, 40);
  host().SETPICLOC(5, 7, 8);
  host().SETSPOTSTATE(5, 65537);
  host().LOCK(99);
  host().UNLOCK(5);
  waitFor(MessageCode::SpotMove, 1);
  waitFor(MessageCode::SpotPictureMove, 1);
  waitFor(MessageCode::SpotState, 1);
  waitFor(MessageCode::DoorLock, 1);
  waitFor(MessageCode::DoorUnlock, 1);
  const QByteArray move = sentSinceLogOn(MessageCode::SpotMove)[0].body;
  EXPECT_EQ(int16At(move, 0), kRoomId);
  EXPECT_EQ(int16At(move, 2), 5);
  EXPECT_EQ(int16At(move, 4), 40) << "vertical first";
  EXPECT_EQ(int16At(move, 6), 30);
  const QByteArray picture = sentSinceLogOn(MessageCode::SpotPictureMove)[0].body;
  EXPECT_EQ(int16At(picture, 4), 8);
  EXPECT_EQ(int16At(picture, 6), 7);
  EXPECT_EQ(int16At(sentSinceLogOn(MessageCode::DoorLock)[0].body, 2), 99) << "sent without a spot";
  EXPECT_EQ(host().SPOTSTATE(5), 0) << "nothing changes before the server answers";
  EXPECT_EQ(host().SPOTX(5), 0);
}

TEST_P(ScriptOperationsTest, LocalSpotChangesRunTheirEventsOnce) {
  auto spot = addSpot(5, "ON STATECHANGE { CHATSTR LASTSTATE & CHATSTR = }");
  spot->AddStatePic(0, 1, 2, false);
  spot->AddStatePic(0, 3, 4, false);
  mRoom->chatstr.clear();
  host().SETSPOTSTATELOCAL(5, 1);
  host().SETSPOTSTATELOCAL(5, 1);
  EXPECT_EQ(mRoom->chatstr, QStringLiteral("0")) << "the same state again runs nothing";
  EXPECT_EQ(host().SPOTSTATE(5), 1);
  EXPECT_TRUE(host().ISLOCKED(5));
  EXPECT_EQ(host().PICLOCX(5), 3);
  EXPECT_EQ(host().PICLOCY(5), 4);
  host().SETPICLOCLOCAL(5, -1, 11, 12);
  EXPECT_EQ(host().PICLOCX(5), 11);
  EXPECT_EQ(host().PICLOCY(5), 12);
  host().SETPICLOCLOCAL(5, 7, 1, 1);
  EXPECT_EQ(host().PICLOCX(5), 11) << "a state past the last does nothing";
  host().SETLOCLOCAL(5, 50, 60);
  EXPECT_EQ(host().SPOTX(5), 50);
  EXPECT_EQ(host().SPOTY(5), 60);
  host().SETSPOTNAME(5, QStringLiteral("Renamed"));
  EXPECT_EQ(host().SPOTNAME(5), QStringLiteral("Renamed"));
}

TEST_P(ScriptOperationsTest, SpotQueriesTakeTheFirstSpotOfAnIdAndDefaultsOtherwise) {
  auto first = addSpot(5, "");
  first->dest = 86;
  first->name = QStringLiteral("first");
  first->state = 2;
  auto second = addSpot(5, "");
  second->dest = 87;
  second->name = QStringLiteral("second");
  EXPECT_EQ(host().SPOTDEST(5), 86);
  EXPECT_EQ(host().SPOTNAME(5), QStringLiteral("first"));
  EXPECT_FALSE(host().ISLOCKED(5)) << "state 2 is no lock";
  EXPECT_EQ(host().SPOTIDX(0), 5);
  EXPECT_EQ(host().SPOTIDX(2), 0);
  EXPECT_EQ(host().SPOTIDX(-1), 0);
  EXPECT_EQ(host().SPOTDEST(6), 0);
  EXPECT_EQ(host().SPOTNAME(6), QString());
  EXPECT_FALSE(host().ISLOCKED(6));
  EXPECT_EQ(host().INSPOT(5), 0) << "a spot without an outline holds nothing";
  EXPECT_EQ(host().INSPOT(6), 0);
}

TEST_P(ScriptOperationsTest, SelectingALockedDoorSaysSoAndAHandlerReplacesTheDoor) {
  auto locked = addSpot(5, "");
  locked->type = 3;
  locked->state = 1;
  locked->dest = 86;
  host().SELECTSPOT(5);
  EXPECT_EQ(mRoom->LogLines().back().text, QStringLiteral("Sorry, the Door is locked."));
  EXPECT_EQ(mRoom->LogLines().back().colour, 0xFF0000u);
  auto handled = addSpot(6, "ON SELECT { CHATSTR \"s\" & CHATSTR = } ON MOUSEDOWN { CHATSTR \"d\" & CHATSTR = }");
  handled->type = 1;
  handled->dest = 86;
  mRoom->chatstr.clear();
  host().SELECTSPOT(6);
  EXPECT_EQ(mRoom->chatstr, QStringLiteral("sd"));
  EXPECT_FALSE(mRoom->navInProgress) << "the handler replaced the passage";
  auto bolt = addSpot(7, "");
  bolt->type = 4;
  bolt->dest = 5;
  host().SELECTSPOT(7);
  waitFor(MessageCode::DoorUnlock, 1);
}

TEST_P(ScriptOperationsTest, DimmingLevelsWrapAndHidingIsAFlag) {
  const struct {
    qint64 level;
    int alpha;
  } rows[] = {{0, 0}, {1, 252}, {25, 191}, {50, 127}, {75, 63}, {99, 2}, {100, 0}, {101, 254}, {150, 129}, {-1, 1}};
  for (const auto& row : rows) {
    host().DIMROOM(row.level);
    EXPECT_EQ(mRoom->DimRoomAlpha, row.alpha) << row.level;
  }
  host().DIMROOMCOLOR(50, 255, 0, 0);
  EXPECT_EQ(mRoom->DimRoomColor, 0xFF0000u);
  host().DIMROOMCOLOR(0, 0, 255, 0);
  EXPECT_EQ(mRoom->DimRoomColor, 0xFF0000u) << "level 0 keeps the colour";
  host().DIMROOM(50);
  EXPECT_EQ(mRoom->DimRoomColor, 0u);
  host().HIDEAVATARS();
  EXPECT_TRUE(mRoom->hideUsers);
  host().SHOWAVATARS();
  EXPECT_FALSE(mRoom->hideUsers);
}

TEST_P(ScriptOperationsTest, RoomQueriesAnswerFromTheRoom) {
  for (qint64 type : {0, 1, 3, 5, 4}) addSpot(10 + type, "")->type = type;
  EXPECT_EQ(host().NBRSPOTS(), 5);
  EXPECT_EQ(host().NBRDOORS(), 2);
  EXPECT_EQ(host().NBRROOMUSERS(), 1);
  EXPECT_EQ(host().ROOMID(), kRoomId);
  EXPECT_EQ(host().ROOMNAME(), QStringLiteral("Lobby"));
  EXPECT_EQ(host().VIVIVUADDRESS(), QStringLiteral("127.0.0.2:%1").arg(mServer.port()));
  EXPECT_EQ(host().CLIENTVERSION(), QStringLiteral("5.0.2900"));
  background(512, 384);
  mRoom->zoom = 2.0f;
  EXPECT_EQ(host().ROOMWIDTH(), 512);
  EXPECT_EQ(host().ROOMHEIGHT(), 384);
  mRoom->CurrentBG.reset();
  EXPECT_THROW((void)host().ROOMWIDTH(), NilObjectException);
}

TEST_P(ScriptOperationsTest, UserQueriesAndChanges) {
  EXPECT_EQ(host().WHOME(), kOwnId);
  EXPECT_EQ(host().WHOID(0), kOwnId);
  EXPECT_EQ(host().WHOID(1), 0);
  EXPECT_EQ(host().WHONAME(kOwnId), QStringLiteral("Ann"));
  EXPECT_EQ(host().WHONAME(99), QString());
  EXPECT_EQ(host().USERNAME(), QStringLiteral("Ann"));
  EXPECT_FALSE(host().ISGUEST());
  mRoom->currentUserStatus = 2;
  EXPECT_TRUE(host().ISGOD());
  EXPECT_FALSE(host().ISWIZARD());
  mRoom->currentUserStatus = 3;
  EXPECT_TRUE(host().ISWIZARD());

  userScript("ON COLORCHANGE { CHATSTR \"c\" & WHOCHANGE & CHATSTR = } ON FACECHANGE { CHATSTR \"f\" & CHATSTR = }");
  mRoom->chatstr.clear();
  host().SETCOLOR(16);
  host().SETCOLOR(-1);
  host().SETCOLOR(mRoom->currentUser->facecolor);
  host().SETCOLOR(9);
  host().SETFACE(13);
  host().SETFACE(12);
  EXPECT_EQ(mRoom->chatstr, QStringLiteral("c7f"));
  waitFor(MessageCode::UserColour, 1);
  waitFor(MessageCode::UserFace, 1);

  host().KILLUSER(42);
  waitFor(MessageCode::EncipheredWhisper, 1);
  EXPECT_EQ(int32At(sentSinceLogOn(MessageCode::EncipheredWhisper)[0].body, 0), 42);
}

TEST_P(ScriptOperationsTest, SetDecoStoresTheIdEverywhereAndAnnouncesOnlyToOthers) {
  host().SETDECO(-7);
  EXPECT_EQ(Pref::currentDecorationID, 0);
  EXPECT_EQ(mRoom->lastDecoID, 0);
  EXPECT_EQ(mRoom->currentUser->currentDecorationID, 0);
  host().SETDECO(3);
  EXPECT_EQ(mRoom->currentUser->currentDecorationID, 3);
  EXPECT_TRUE(sentSinceLogOn(MessageCode::BlowThrough).empty()) << "alone in the room";
  Pref::currentDecorationID = 0;
}

}  // namespace

namespace {

TEST_P(ScriptOperationsTest, AVivivuAddressReconnectsOnlyTheScriptsOwnTabAfterItsStep) {
  const auto background = mRooms.Add(false);
  ASSERT_NE(Main::instance()->currentroom, background);
  background->DaveveViridaz->GOTOURL(QStringLiteral("VIVIVU://127.0.0.2:%1/5").arg(mServer.port()));
  EXPECT_TRUE(background->Paddy.isEmpty()) << "nothing connects inside the script's step";
  ASSERT_TRUE(EventLoopWait::until([&] { return mServer.connectionCount() == 2; }));
  EXPECT_EQ(background->Paddy, QStringLiteral("127.0.0.2"));
  EXPECT_TRUE(mRoom->fullyloggedin) << "the active tab keeps its server";
  EXPECT_EQ(Main::instance()->roomarray.size(), 2u) << "no new tab";
}

}  // namespace
