// What the room's gestures send, read back from the scripted server: the
// slide's location, spot and picture moves, the operator's room save, paint
// strokes, loose props taken, occupants' menu commands, and spot clicks on
// doors and dead bolts.
#include "common/Strings.h"
#include "platform/keyboard/Keyboard.h"
#include "props/PropInfo.h"
#include "props/bag/PropCatagory.h"
#include "room/ChatEnvironment.h"
#include "room/DrawInfo.h"
#include "room/UserInfo.h"
#include "tests/room/RoomInputTestSupport.h"
#include "tests/room/SpotRoomTest.h"
#include "tests/room/UserInfoTestSupport.h"
#include "tests/support/PropBagState.h"
#include "tests/support/TempHome.h"
#include "tests/support/TestClock.h"

#include <QLineEdit>
#include <QMimeData>

#include <gtest/gtest.h>

namespace {

class RoomInputWireTest : public SpotRoomTest {
 protected:
  void SetUp() override {
    SpotRoomTest::SetUp();
    if (HasFatalFailure()) return;
    mInput.Install();
    Keyboard::InjectHeldKeys({});
    RoomInput::SetCurrent({});
    Main::instance()->blegging = false;
    Main::instance()->paintpoints.clear();
    Main::instance()->dragdrawtime = 0;
    Globals::lastDragSetposTime = 0;
  }
  void TearDown() override {
    InputHost::Uninstall();
    Keyboard::StopInjecting();
    Main::instance()->blegging = false;
    Main::instance()->paintpoints.clear();
    SpotRoomTest::TearDown();
  }
  // Enters a 512 x 384 room whose spots `fill` adds.
  void enterRoom(const std::function<void(TheRoom&)>& fill) {
    enter(fill);
    if (HasFatalFailure()) return;
    mRoom->LoadBackgroundPic(SolidPicture(512, 384), false, QString());
    // The new room's description emptied it: the own avatar enters again.
    send(MessageCode::UserEntered, kOwnId, arrival(kOwnId, "Ann"));
    ASSERT_TRUE(EventLoopWait::until([&] { return mRoom->currentUser != nullptr; }));
    mSeen = mServer.frames(0).size();
  }
  // Waits until `count` messages of the code went out since the log-on.
  void waitFor(MessageCode code, std::size_t count) {
    ASSERT_TRUE(EventLoopWait::until([&] { return sentSinceLogOn(code).size() >= count; }));
  }
  [[nodiscard]] qint64 int16At(const QByteArray& body, qsizetype at) const {
    return ByteBlock(body, le()).Int16Value(at);
  }
  // The first `count` 16-bit fields of a body.
  [[nodiscard]] std::vector<qint64> shorts(const QByteArray& body, int count) const {
    std::vector<qint64> values;
    for (int k = 0; k < count; ++k) values.push_back(int16At(body, 2 * k));
    return values;
  }
  static void rectangle(DoorInfo& s, qint64 x, qint64 y, std::initializer_list<qint64> points) {
    s.x = x;
    s.y = y;
    s.Points.assign(1, 0);
    s.Points.insert(s.Points.end(), points);
  }

  // A bag holding the props, with the trash and one favourites category.
  static void openBag(TestBag& bag, const QString& folder, std::initializer_list<std::pair<qint32, quint32>> props) {
    for (const auto& [id, crc] : props) bag.add(id, crc, 0, "p");
    bag.open();
    PropM::ResetBagLookups();
    PropM::PropCatagories.push_back(std::make_shared<PropCatagory>(QStringLiteral("Trash"), QString(), 1, true));
    PropM::PropCatagories.push_back(
        std::make_shared<PropCatagory>(QStringLiteral("Favourites"), folder + QStringLiteral("/1.favs"), 1, true));
    PropM::CurrentCatagoryIndex = 1;
  }
  // Loose props 31, 32 and 33 (numbers 1 to 3), 10 pixels apart.
  void threeLooseProps() {
    for (qint64 id : {31, 32, 33}) mRoom->LOOSEpropADD(10, 10 * id, id, quint32(10 * id), true);
  }

  InputHost mInput;
  TestClock mClock;
};

INSTANTIATE_TEST_SUITE_P(ByteOrders, RoomInputWireTest, ::testing::Values(false, true),
                         [](const auto& info) { return info.param ? "LittleEndian" : "BigEndian"; });

TEST_P(RoomInputWireTest, ASlideSendsOneLocationAtTheReleaseUnlessLiveSlidingIsOn) {
  enterRoom([](TheRoom&) {});
  RoomInput::SetCurrent({true, false});
  ASSERT_TRUE(mRoom->bgmousedown(300, 200));
  ASSERT_TRUE(Main::instance()->blegging);
  waitFor(MessageCode::UserLocation, 1);  // the contextual press walks there
  Pref::superslidelive = false;
  for (int step = 0; step < 5; ++step) {
    mClock.advanceMs(150);
    mRoom->bgmousedrag(310 + 10 * step, 200);
  }
  EXPECT_EQ(mRoom->currentUser->x, 350) << "the avatar follows locally";
  mRoom->bgmouseup(400, 250);
  EXPECT_FALSE(Main::instance()->blegging);
  waitFor(MessageCode::UserLocation, 2);
  EventLoopWait::pump(50);
  const auto moves = sentSinceLogOn(MessageCode::UserLocation);
  ASSERT_EQ(moves.size(), 2u);
  EXPECT_EQ(shorts(moves[1].body, 2), (std::vector<qint64>{250, 400}));

  // Live sliding sends the followed positions, at most ten a second.
  Pref::superslidelive = true;
  RoomInput::SetCurrent({true, false});
  ASSERT_TRUE(mRoom->bgmousedown(100, 100));
  waitFor(MessageCode::UserLocation, 3);
  mClock.advanceMs(150);
  mRoom->bgmousedrag(120, 100);
  mClock.advanceMs(50);
  mRoom->bgmousedrag(140, 100);  // too soon
  mClock.advanceMs(60);
  mRoom->bgmousedrag(160, 100);
  mRoom->bgmouseup(160, 100);  // sent even though unchanged
  waitFor(MessageCode::UserLocation, 6);
  EventLoopWait::pump(50);
  const auto live = sentSinceLogOn(MessageCode::UserLocation);
  ASSERT_EQ(live.size(), 6u);
  EXPECT_EQ(int16At(live[3].body, 2), 120);
  EXPECT_EQ(int16At(live[4].body, 2), 160);
  EXPECT_EQ(int16At(live[5].body, 2), 160);
  Pref::superslidelive = false;
}

TEST_P(RoomInputWireTest, AWholeSpotDragSendsOneSpotMoveAndACornerDragTheRoom) {
  enterRoom([](TheRoom& r) { rectangle(*spot(r, 1, QString()), 100, 100, {-20, -10, 20, -10, 20, 10, -20, 10}); });
  mInput.authoring = true;
  mInput.checked << QStringLiteral("OptionsOperator");
  ASSERT_TRUE(mRoom->bgmousedown(110, 105));
  EXPECT_EQ(mInput.selection, 0);
  mRoom->bgmousedrag(5, 5);
  EXPECT_EQ(mRoom->door[0]->x, 20);
  EXPECT_EQ(mRoom->door[0]->y, 10);
  mRoom->bgmousedrag(600, 500);
  mRoom->bgmouseup(600, 500);
  waitFor(MessageCode::SpotMove, 1);
  EXPECT_EQ(shorts(sentSinceLogOn(MessageCode::SpotMove)[0].body, 4), (std::vector<qint64>{kRoomId, 1, 374, 492}));

  // The same move with Alt held at the release saves the whole room.
  ASSERT_TRUE(mRoom->bgmousedown(480, 370));
  mRoom->bgmousedrag(300, 300);
  Keyboard::InjectHeldKeys({}, Qt::AltModifier);
  mRoom->bgmouseup(300, 300);
  waitFor(MessageCode::RoomSaved, 1);
  Keyboard::InjectHeldKeys({});

  // A corner: the room again; a release where the press was sends nothing.
  const DoorInfo& s = *mRoom->door[0];
  ASSERT_TRUE(mRoom->bgmousedown(s.x - 20, s.y - 10));
  EXPECT_EQ(mRoom->MouseDownDoorXY[2], 1);
  mRoom->bgmousedrag(-30, 400);
  EXPECT_EQ(s.x + s.Points[1], 0);
  EXPECT_EQ(s.y + s.Points[2], 384);
  mRoom->bgmouseup(-30, 400);
  waitFor(MessageCode::RoomSaved, 2);
  ASSERT_TRUE(mRoom->bgmousedown(s.x + 15, s.y + 5));
  EXPECT_EQ(mRoom->MouseDownDoorXY[2], 0);
  mRoom->bgmouseup(s.x + 15, s.y + 5);
  mRoom->sendPing();
  ASSERT_TRUE(EventLoopWait::until([&] { return !sentSinceLogOn(MessageCode::Ping).empty(); }));
  EXPECT_EQ(sentSinceLogOn(MessageCode::SpotMove).size(), 1u);
  EXPECT_EQ(sentSinceLogOn(MessageCode::RoomSaved).size(), 2u);
}

TEST_P(RoomInputWireTest, APictureDragSendsOnePictureMoveAndShowsTheOffset) {
  enterRoom([](TheRoom& r) {
    auto s = spot(r, 1, QString(), {100});
    rectangle(*s, 100, 100, {-10, -10, 10, -10, 10, 10});
    s->stateInfos[0].picX = 10;
    s->stateInfos[0].picY = 10;
    picture(r, 100, QStringLiteral("a.png"));
  });
  mRoom->PICTURES[0]->image = SolidPicture(41, 30);
  QLineEdit field;
  Main::instance()->TextField2 = &field;
  mInput.checked << QStringLiteral("OperatorDragImages") << QStringLiteral("OptionsOperator");
  ASSERT_TRUE(mRoom->bgmousedown(105, 107));
  mRoom->bgmousedrag(200, 150);
  EXPECT_EQ(field.text(), QStringLiteral("105 53 PICLOC"));
  mRoom->bgmouseup(200, 150);
  waitFor(MessageCode::SpotPictureMove, 1);
  EXPECT_EQ(shorts(sentSinceLogOn(MessageCode::SpotPictureMove)[0].body, 4),
            (std::vector<qint64>{kRoomId, 1, 53, 105}));
  EXPECT_EQ(field.text(), QStringLiteral("105 53 PICLOC"));
  EXPECT_TRUE(mInput.pictureRecord.isEmpty());
  Main::instance()->TextField2 = nullptr;
}

TEST_P(RoomInputWireTest, AStrokeIsSentWithItsPointsShiftedByHalfThePen) {
  enterRoom([](TheRoom&) {});
  mRoom->serverflags |= 0x0004;
  mInput.checked << QStringLiteral("OptionsDraw");
  Pref::paintsize = 5;
  Pref::painttool = false;
  ASSERT_TRUE(mRoom->bgmousedown(100, 100));
  mClock.advanceMs(1);
  mRoom->bgmousedrag(110, 100);
  mRoom->bgmouseup(120, 104);
  waitFor(MessageCode::Draw, 1);
  const auto stroke = sentSinceLogOn(MessageCode::Draw)[0];
  EXPECT_EQ(int16At(stroke.body, 10), 5);  // the pen
  EXPECT_EQ(int16At(stroke.body, 12), 2);  // three points
  // y then x, each after the first as its change.
  EXPECT_EQ(shorts(stroke.body.mid(20), 6), (std::vector<qint64>{98, 98, 0, 10, 4, 10}));
  EXPECT_TRUE(Main::instance()->paintpoints.empty());
}

TEST_P(RoomInputWireTest, ARoomDescriptionOverFifteenThousandBytesRefusesPainting) {
  enterRoom([](TheRoom& r) { spot(r, 1, QString()); });
  mRoom->serverflags |= 0x0004;
  mInput.checked << QStringLiteral("OptionsDraw");
  DoorInfo& s = *mRoom->door[0];
  const auto sizeWith = [&](qsizetype scriptLength) {
    s.script = QString(scriptLength, u'a');
    return mRoom->roomdataSEND(true, true).size();
  };
  // The longest script that leaves the description at 15000 bytes.
  qsizetype length = 15000 - sizeWith(0);
  while (sizeWith(length + 1) <= 15000) ++length;
  while (sizeWith(length) > 15000) --length;
  ASSERT_LE(sizeWith(length), 15000);
  EXPECT_TRUE(mRoom->bgmousedown(50, 50));
  Main::instance()->paintpoints.clear();
  ASSERT_GT(sizeWith(length + 1), 15000);
  const auto lines = mRoom->LogLines().size();
  EXPECT_FALSE(mRoom->bgmousedown(50, 50));
  ASSERT_GT(mRoom->LogLines().size(), lines);
  EXPECT_EQ(mRoom->LogLines().back().text, QStringLiteral("This room is too full to be painted in."));
  EXPECT_TRUE(Main::instance()->paintpoints.empty());
}

TEST_P(RoomInputWireTest, TakingALoosePropDeletesItFromTheRoomAndKeepsItInTheBag) {
  enterRoom([](TheRoom&) {});
  TempHome home;
  TestBag bag(home.root());
  openBag(bag, home.root(), {{31, 310}, {33, 330}});
  threeLooseProps();
  mInput.pick = Strings::takeprop();
  mRoom->MENUopenlooseprop(0, 0, 3);
  waitFor(MessageCode::PropDelete, 1);
  EXPECT_EQ(int32At(sentSinceLogOn(MessageCode::PropDelete)[0].body, 0), 2);
  EXPECT_GE(PropM::PropCatagories[1]->FindProp(33), 0);
  // "Delete Prop" only deletes; a prop missing from the bag does nothing.
  mInput.pick = Strings::deleteprop();
  mRoom->MENUopenlooseprop(0, 0, 1);
  mRoom->MENUopenlooseprop(0, 0, 2);
  waitFor(MessageCode::PropDelete, 2);
  mRoom->sendPing();
  ASSERT_TRUE(EventLoopWait::until([&] { return !sentSinceLogOn(MessageCode::Ping).empty(); }));
  const auto deletes = sentSinceLogOn(MessageCode::PropDelete);
  ASSERT_EQ(deletes.size(), 2u);
  EXPECT_EQ(int32At(deletes[1].body, 0), 0);
  EXPECT_LT(PropM::PropCatagories[1]->FindProp(31), 0);
}

TEST_P(RoomInputWireTest, ALoosePropDroppedMovesOrIsWornAndOtherTextDoesNothing) {
  enterRoom([](TheRoom&) {});
  TempHome home;
  TestBag bag(home.root());
  openBag(bag, home.root(), {{33, 330}});
  threeLooseProps();
  mRoom->zoom = 2.0F;
  ChatEnvironment view;
  QMimeData floor;
  floor.setText(QStringLiteral("33"));
  floor.setData(QString::fromLatin1(RoomInput::kPropMime), RoomInput::PropRecord(3, 33, 330));
  view.bg_DropObject(floor, QPoint(120, 80));
  waitFor(MessageCode::PropMove, 1);
  const auto move = sentSinceLogOn(MessageCode::PropMove)[0];
  EXPECT_EQ(int32At(move.body, 0), 2);
  EXPECT_EQ(shorts(move.body.mid(4), 2), (std::vector<qint64>{40, 60}));
  // On the own avatar: worn, and taken out of the room.
  view.bg_DropObject(floor, QPoint(2 * int(mRoom->currentUser->x), 2 * int(mRoom->currentUser->y)));
  waitFor(MessageCode::PropDelete, 1);
  EXPECT_EQ(int32At(sentSinceLogOn(MessageCode::PropDelete)[0].body, 0), 2);
  waitFor(MessageCode::UserProps, 1);
  // Plain text, even while a prop drag of the program runs elsewhere, is no
  // prop drop.
  Globals::dragpropData = RoomInput::PropRecord(3, 33, 330);
  QMimeData text;
  text.setText(QStringLiteral("hello"));
  view.bg_DropObject(text, QPoint(120, 80));
  Globals::dragpropData.clear();
  mRoom->sendPing();
  ASSERT_TRUE(EventLoopWait::until([&] { return !sentSinceLogOn(MessageCode::Ping).empty(); }));
  EXPECT_EQ(sentSinceLogOn(MessageCode::PropMove).size(), 1u);
  EXPECT_EQ(sentSinceLogOn(MessageCode::PropDelete).size(), 1u);
}

TEST_P(RoomInputWireTest, TheUserMenuWhispersTheChosenServerCommand) {
  enterRoom([](TheRoom&) {});
  send(MessageCode::UserEntered, 9, arrival(9, "Bea"));
  ASSERT_TRUE(EventLoopWait::until([&] { return mRoom->getUser(9) != nullptr; }));
  mInput.checked << QStringLiteral("OptionsOperator");
  mInput.pick = QStringLiteral("`kill");
  RoomInput::SetCurrent({true, false});
  const auto bea = mRoom->getUser(9);
  EXPECT_FALSE(mRoom->bgmousedown(bea->x, bea->y));
  waitFor(MessageCode::EncipheredWhisper, 1);
  const auto whisper = sentSinceLogOn(MessageCode::EncipheredWhisper)[0];
  EXPECT_EQ(whisper.reference, quint32(kOwnId));
  EXPECT_EQ(int32At(whisper.body, 0), 9);
  EXPECT_EQ(whisper.body.size(), 4 + 2 + 5 + 1);  // the five enciphered bytes of "`kill"
  // A plain click makes the occupant the whisper target.
  RoomInput::SetCurrent({false, false});
  EXPECT_FALSE(mRoom->bgmousedown(bea->x, bea->y));
  EXPECT_EQ(mRoom->whisperIds, std::vector<qint64>{9});
}

TEST_P(RoomInputWireTest, ClickingDoorsSaysWhenLockedAndDeadBoltsLockAndUnlock) {
  enterRoom([](TheRoom& r) {
    auto door = spot(r, 1, QString());
    door->type = 2;
    door->state = 1;
    door->dest = 30;
    auto bolt = spot(r, 2, QString());
    bolt->type = 4;
    bolt->dest = 1;
  });
  const auto click = [&](const DoorInfo& s) {
    RoomInput::SetCurrent({});
    EXPECT_TRUE(mRoom->bgmousedown(s.x + 2, s.y + 2));
    mRoom->bgmouseup(s.x + 2, s.y + 2);
  };
  click(*mRoom->door[0]);
  ASSERT_FALSE(mRoom->LogLines().empty());
  EXPECT_EQ(mRoom->LogLines().back().text, QStringLiteral("Sorry, the Door is locked."));
  EXPECT_EQ(mRoom->LogLines().back().colour, 0xFF0000u);
  EXPECT_EQ(mRoom->currentSpot, nullptr) << "the release ends the spot press";
  click(*mRoom->door[1]);
  waitFor(MessageCode::DoorUnlock, 1);
  mRoom->door[0]->state = 0;
  click(*mRoom->door[1]);
  waitFor(MessageCode::DoorLock, 1);
  EXPECT_EQ(shorts(sentSinceLogOn(MessageCode::DoorLock)[0].body, 2), (std::vector<qint64>{kRoomId, 1}));
  EXPECT_TRUE(sentSinceLogOn(MessageCode::RoomNavigate).empty());
}

}  // namespace
