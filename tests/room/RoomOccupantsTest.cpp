// The occupants of the room: drawing order by height, the own avatar's
// moves within the background and the spots, departures, look-ups by name,
// the name clash with the user's own other tab, and the online set.
#include "common/Pref.h"
#include "graphics/GdiPlus.h"
#include "graphics/MyPicture.h"
#include "props/PropInfo.h"
#include "room/DoorInfo.h"
#include "room/RuzuduZizodezizi.h"
#include "room/UserInfo.h"
#include "tests/room/LoggedOnRoom.h"
#include "tests/room/RoomTestSupport.h"

#include <gtest/gtest.h>

#include <QImage>

namespace {

std::shared_ptr<MyPicture> background(int width, int height) {
  return std::make_shared<MyPicture>(QImage(width, height, QImage::Format_ARGB32_Premultiplied),
                                     MyPicture::PixelFormat32bppPARGB);
}

// A square spot of the given type and flags from (left, top), 100 pixels a
// side, with its outline built as the room description's reader builds it.
std::shared_ptr<DoorInfo> squareSpot(qint64 left, qint64 top, qint64 type, qint64 flags) {
  static const bool started = GdiPlus::Startup();
  EXPECT_TRUE(started);
  auto spot = std::make_shared<DoorInfo>();
  spot->x = left;
  spot->y = top;
  spot->type = type;
  spot->flags = flags;
  spot->Points = {0, 0, 0, 100, 0, 100, 100, 0, 100};
  spot->doorPrep();
  return spot;
}

class OccupantsTest : public RoomMessageTest {
 protected:
  std::shared_ptr<UserInfo> add(qint64 id, qint64 y, const QString& name = QStringLiteral("u")) {
    mRoom->AppendRoomuser(name, id, 50, y, 0, 0, ByteBlock(), false);
    return mRoom->getUser(id);
  }
  [[nodiscard]] std::vector<qint64> layeredIds() const {
    std::vector<qint64> ids;
    for (const auto& occupant : mRoom->userLayered) ids.push_back(occupant->userid);
    return ids;
  }
  void ownAvatarAt(qint64 x, qint64 y) {
    mRoom->currentUserId = 7;
    mRoom->AppendRoomuser(QStringLiteral("me"), 7, x, y, 0, 0, ByteBlock(), false);
  }
};

INSTANTIATE_TEST_SUITE_P(ByteOrders, OccupantsTest, ::testing::Values(false, true),
                         [](const auto& info) { return info.param ? "LittleEndian" : "BigEndian"; });

TEST_P(OccupantsTest, LayeringFollowsTheHeightWhenSwitchedOnAndArrivalOtherwise) {
  add(1, 100);
  add(2, 300);
  add(3, 200);
  EXPECT_EQ(layeredIds(), (std::vector<qint64>{1, 2, 3}));
  mRoom->autouserlayer = true;
  add(4, 200);
  // Sorted by y; 3 and 4 share a height and keep their arrival order.
  EXPECT_EQ(layeredIds(), (std::vector<qint64>{1, 3, 4, 2}));
  mRoom->ROOMUserMove(mRoom->getUser(2), 50, 50);
  EXPECT_EQ(layeredIds(), (std::vector<qint64>{2, 1, 3, 4}));
  mRoom->ROOMUserLeft(mRoom->getUser(1), false);
  EXPECT_EQ(layeredIds(), (std::vector<qint64>{2, 3, 4}));
  EXPECT_EQ(mRoom->user.size(), mRoom->userLayered.size());
}

TEST_P(OccupantsTest, AFullListReplacesTheOccupantsAndAnEmptyOneEmptiesThem) {
  add(1, 100);
  add(2, 100);
  const QByteArray record =
      Body(le()).i32(9).i16(30).i16(40).zeros(72).i16(0).i16(2).i16(5).zeros(4).i16(0).pstring("Zoe").zeros(28).data();
  receive(MessageCode::RoomUsers, 1, record);
  ASSERT_EQ(mRoom->user.size(), 1u);
  EXPECT_EQ(mRoom->user[0]->name, QStringLiteral("Zoe"));
  EXPECT_EQ(mRoom->user[0]->x, 40);
  EXPECT_EQ(mRoom->user[0]->y, 30);
  receive(MessageCode::RoomUsers, 0);
  EXPECT_TRUE(mRoom->user.empty());
  EXPECT_TRUE(mRoom->userLayered.empty());
}

TEST_P(OccupantsTest, OwnMovesStayWithinTheBackground) {
  mRoom->CurrentBG = background(512, 384);
  ownAvatarAt(100, 100);
  const struct {
    qint64 x, y, wantX, wantY;
  } cases[] = {{5, 5, 22, 22}, {600, 400, 490, 362}, {300, 200, 300, 200}, {-50, 383, 22, 362}};
  for (const auto& c : cases) {
    mRoom->setpos(c.x, c.y, false, false, false);
    EXPECT_EQ(mRoom->currentUser->x, c.wantX) << c.x << "," << c.y;
    EXPECT_EQ(mRoom->currentUser->y, c.wantY) << c.x << "," << c.y;
  }
}

TEST_P(OccupantsTest, ADontMoveHereSpotStopsOwnMovesButNotScriptMoves) {
  ownAvatarAt(10, 10);
  mRoom->door.push_back(squareSpot(200, 200, 0, 0x0002));
  mRoom->setpos(250, 250, false, false, false);
  EXPECT_EQ(mRoom->currentUser->x, 10);
  mRoom->setpos(250, 250, false, true, false);
  EXPECT_EQ(mRoom->currentUser->x, 250);
}

TEST_P(OccupantsTest, OnceInANavAreaTheAvatarMovesOnlyWithinNavAreas) {
  ownAvatarAt(10, 10);
  mRoom->door.push_back(squareSpot(0, 0, 5, 0));
  mRoom->door.push_back(squareSpot(300, 0, 5, 0));
  mRoom->setpos(400, 400, false, false, false);  // outside, not yet in a Nav Area
  EXPECT_EQ(mRoom->currentUser->x, 400);
  mRoom->setpos(50, 50, false, false, false);
  EXPECT_TRUE(mRoom->withinNav);
  mRoom->setpos(200, 50, false, false, false);  // between the two areas
  EXPECT_EQ(mRoom->currentUser->x, 50);
  mRoom->setpos(350, 50, false, false, false);
  EXPECT_EQ(mRoom->currentUser->x, 350);
  mRoom->clearroom(true);
  EXPECT_FALSE(mRoom->withinNav);
}

TEST_P(OccupantsTest, MovesRaiseUserMoveOnlyWhenThePlaceChanges) {
  int moves = 0;
  mRoom->DaveveViridaz->AddHandler(RuzuduZizodezizi::Place::Spots, QStringLiteral("USERMOVE"),
                                   [&](const QString&) { ++moves; });
  const auto bob = add(3, 100);
  mRoom->ROOMUserMove(bob, 50, 100);
  EXPECT_EQ(moves, 0);
  receive(MessageCode::UserLocation, 3, Body(le()).i16(120).i16(60).data());
  EXPECT_EQ(moves, 1);
  EXPECT_EQ(mRoom->tempInt, 3);
  EXPECT_EQ(bob->x, 60);
  EXPECT_EQ(bob->y, 120);
  EXPECT_EQ(DebugLinesWith(QStringLiteral("user moved: u -> (60,120)")).size(), 1);
}

TEST_P(OccupantsTest, DeparturesAreNotedForWhisperTargetsEvenWithTheNoticesOff) {
  const bool saved = Pref::enterleave;
  Pref::enterleave = false;
  add(3, 100, QStringLiteral("Bob"));
  add(4, 100, QStringLiteral("Cy"));
  mRoom->whisperIds = {3};
  receive(MessageCode::Bye, 3, Body(le()).i32(10).data());
  receive(MessageCode::UserLeft, 4);
  Pref::enterleave = saved;
  ASSERT_EQ(mRoom->LogLines().size(), 2u);
  EXPECT_EQ(mRoom->LogLines()[0].text, QStringLiteral("Bob has signed off."));
  EXPECT_EQ(mRoom->LogLines()[0].colour, 0x0000FFu);
  EXPECT_EQ(mRoom->LogLines()[1].text, QStringLiteral("Bob has disconnected. Whisper will not be delivered."));
  EXPECT_EQ(mRoom->LogLines()[1].colour, 0xFF0000u);
  EXPECT_TRUE(mRoom->user.empty());
}

TEST_P(OccupantsTest, NamesAreFoundIgnoringCase) {
  add(3, 100, QStringLiteral("Alice"));
  EXPECT_EQ(mRoom->getUserByName(QStringLiteral("ALICE")), mRoom->getUser(3));
  EXPECT_EQ(mRoom->getUserByName(QStringLiteral("Alic")), nullptr);
}

TEST_P(OccupantsTest, TheOnlineSetFollowsTheUserListAndTheLogOns) {
  EXPECT_TRUE(mRoom->IsUserOnlineGlobally(9));
  EXPECT_FALSE(mRoom->IsUserOnlineGlobally(0));
  EXPECT_FALSE(mRoom->IsUserOnlineGlobally(-3));
  // A log-on before any user list leaves everybody else online.
  receive(MessageCode::UserLoggedOn, 7, Body(le()).i32(3).data());
  EXPECT_TRUE(mRoom->IsUserOnlineGlobally(9));
  // Records of 12 + L - L mod 4 bytes: names of 0, 3, 4 and 8 bytes.
  const QByteArray list = Body(le())
                              .i32(5)
                              .i32(0)
                              .pstring("")
                              .zeros(3)
                              .i32(9)
                              .i32(0)
                              .pstring("abc")
                              .i32(11)
                              .i32(0)
                              .pstring("abcd")
                              .zeros(3)
                              .i32(12)
                              .i32(0)
                              .pstring("abcdefgh")
                              .zeros(3)
                              .data();
  receive(MessageCode::UserList, 4, list);
  for (const qint64 id : {5, 9, 11, 12}) EXPECT_TRUE(mRoom->IsUserOnlineGlobally(id)) << id;
  EXPECT_FALSE(mRoom->IsUserOnlineGlobally(7));
  add(7, 100);
  EXPECT_TRUE(mRoom->IsUserOnlineGlobally(7));  // an occupant of the room
  receive(MessageCode::UserLoggedOn, 8, Body(le()).i32(3).data());
  EXPECT_TRUE(mRoom->IsUserOnlineGlobally(8));
  receive(MessageCode::Bye, 8, Body(le()).i32(3).data());
  EXPECT_FALSE(mRoom->IsUserOnlineGlobally(8));
  receive(MessageCode::UserList, 0);
  EXPECT_TRUE(mRoom->IsUserOnlineGlobally(8));  // nothing known: online
}

TEST(PropIdTexts, IdsReadFromTextAndWrittenAsText) {
  const struct {
    QString text;
    QList<qint64> ids;
  } cases[] = {{QStringLiteral("[12 -5  7]"), {12, -5, 7}},
               {QStringLiteral("12.9 x"), {12, 0}},
               {QStringLiteral("1 2 3 4 5 6 7 8 9 10 11 12"), {1, 2, 3, 4, 5, 6, 7, 8, 9, 10}},
               {QString(), {}}};
  for (const auto& c : cases) EXPECT_EQ(TheRoom::IDstring2DATA(c.text), c.ids) << c.text.toStdString();
  auto occupant = std::make_shared<UserInfo>();
  EXPECT_EQ(TheRoom::ID2String(occupant), QString());
  EXPECT_EQ(TheRoom::ID2String(nullptr), QString());
  occupant->props = {std::make_shared<PropInfo>(0, 0, 0, 0, 0, nullptr)};
  EXPECT_EQ(TheRoom::ID2String(occupant), QStringLiteral(" 0"));
  occupant->props = {std::make_shared<PropInfo>(123, 0, 0, 0, 0, nullptr),
                     std::make_shared<PropInfo>(-45, 0, 0, 0, 0, nullptr)};
  EXPECT_EQ(TheRoom::ID2String(occupant), QStringLiteral(" 123 -45"));
  EXPECT_EQ(TheRoom::IDstring2DATA(TheRoom::ID2String(occupant)), (QList<qint64>{123, -45}));
}

// ---- On the wire ----

using OccupantSendsTest = LoggedOnRoomTest;

INSTANTIATE_TEST_SUITE_P(ByteOrders, OccupantSendsTest, ::testing::Values(false, true),
                         [](const auto& info) { return info.param ? "LittleEndian" : "BigEndian"; });

TEST_P(OccupantSendsTest, AnOwnMoveIsSentWhenItChangesThePlaceOrWhenForced) {
  ASSERT_TRUE(mRoom->currentUser);
  ASSERT_EQ(mRoom->currentUser->x, 200);
  ASSERT_EQ(mRoom->currentUser->y, 100);
  mRoom->setpos(200, 100, true, false, false);  // where the avatar stands
  mRoom->setpos(200, 100, true, false, true);
  mRoom->setpos(150, 250, true, false, false);
  ASSERT_TRUE(EventLoopWait::until([&] { return sentSinceLogOn(MessageCode::UserLocation).size() == 2; }));
  const auto moves = sentSinceLogOn(MessageCode::UserLocation);
  EventLoopWait::pump(50);
  ASSERT_EQ(sentSinceLogOn(MessageCode::UserLocation).size(), 2u);
  EXPECT_EQ(ByteBlock(moves[0].body, le()).Int16Value(0), 100);
  const ByteBlock last(moves[1].body, le());
  EXPECT_EQ(last.Int16Value(0), 250);  // y first, as the point is written
  EXPECT_EQ(last.Int16Value(2), 150);
}

TEST_P(OccupantSendsTest, ANameClashWithAnOwnOtherTabSendsTheNextFreeName) {
  const auto other = mRooms.Add(false);
  other->currentUserId = 9;
  mRoom->AppendRoomuser(QStringLiteral("ann"), 9, 0, 0, 0, 0, ByteBlock(), false);
  mRoom->AppendRoomuser(QStringLiteral("ANN1"), 10, 0, 0, 0, 0, ByteBlock(), false);
  mRoom->AutoResolveSelfNickConflict();
  ASSERT_TRUE(EventLoopWait::until([&] { return sentSinceLogOn(MessageCode::UserName).size() == 1; }));
  EXPECT_EQ(sentSinceLogOn(MessageCode::UserName)[0].body, QByteArray("\x05"
                                                                      "Ann11"));
  EXPECT_EQ(mRoom->sessionNick, QStringLiteral("Ann"));
}

TEST_P(OccupantSendsTest, NoClashWithSomebodyElseOfTheSameName) {
  mRoom->AppendRoomuser(QStringLiteral("ann"), 9, 0, 0, 0, 0, ByteBlock(), false);
  mRoom->AutoResolveSelfNickConflict();
  EventLoopWait::pump(50);
  EXPECT_TRUE(sentSinceLogOn(MessageCode::UserName).empty());
}

}  // namespace
