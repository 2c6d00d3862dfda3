// Worn and loose props: dressing, the requests to the Vivivu server and the
// prop web service, the offers of the user's own new props, loose props from
// the server's messages, the decoration announcements and the avatar export.
#include "common/Pref.h"
#include "graphics/MyPicture.h"
#include "net/PWSrequestTimer.h"
#include "net/PropRequestTimer.h"
#include "props/PropInfo.h"
#include "props/PropM.h"
#include "room/RuzuduZizodezizi.h"
#include "room/UserInfo.h"
#include "tests/room/LoggedOnRoom.h"
#include "tests/room/RoomTestSupport.h"
#include "tests/support/PropBagState.h"
#include "tests/support/ScriptedHttpServer.h"
#include "tests/support/TempHome.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QImage>
#include <QtEndian>

namespace {

// A cached prop with a picture of the given size.
std::shared_ptr<PropInfo> cacheProp(qint64 id, qint64 flags, int width = 44, int height = 44) {
  auto p = std::make_shared<PropInfo>(id, 0, 0, 0, flags, nullptr);
  p->OffX = -22;
  p->OffY = -22;
  QImage picture(width, height, QImage::Format_ARGB32_Premultiplied);
  picture.fill(Qt::red);
  p->PROP = std::make_shared<MyPicture>(picture, MyPicture::PixelFormat32bppPARGB);
  PropM::prop.push_back(p);
  return p;
}

// ---- Loose props from the server's messages ----

class LoosePropsTest : public RoomMessageTest {
 protected:
  void SetUp() override {
    RoomMessageTest::SetUp();
    for (const char* event : {"LOOSEPROPADDED", "LOOSEPROPMOVED", "LOOSEPROPDELETED"})
      mRoom->DaveveViridaz->AddHandler(
          RuzuduZizodezizi::Place::Spots, QString::fromLatin1(event),
          [this](const QString& e) { mEvents << e + u' ' + QString::number(mRoom->tempInt); });
  }
  void TearDown() override {
    PropM::prop.clear();
    RoomMessageTest::TearDown();
  }
  void added(qint64 id, qint64 y, qint64 x) {
    receive(MessageCode::PropDrop, 0, Body(le()).i32(id).i32(0).i16(y).i16(x).data());
  }
  QStringList mEvents;
};

INSTANTIATE_TEST_SUITE_P(ByteOrders, LoosePropsTest, ::testing::Values(false, true),
                         [](const auto& info) { return info.param ? "LittleEndian" : "BigEndian"; });

TEST_P(LoosePropsTest, NewPropsComeFirstAndIndexesCountFromZero) {
  added(11, 10, 20);
  added(12, 30, 40);
  EXPECT_EQ(mRoom->loosepropsid, (std::vector<qint64>{0, 12, 11}));
  EXPECT_EQ(mRoom->loosepropsx, (std::vector<qint64>{0, 40, 20}));
  receive(MessageCode::PropMove, 0, Body(le()).i32(0).i16(5).i16(6).data());
  EXPECT_EQ(mRoom->loosepropsx[1], 6);
  EXPECT_EQ(mRoom->loosepropsy[1], 5);
  receive(MessageCode::PropDelete, 0, Body(le()).i32(2).data());  // one past the last
  receive(MessageCode::PropDelete, 0, Body(le()).i32(0).data());
  EXPECT_EQ(mRoom->loosepropsid, (std::vector<qint64>{0, 11}));
  receive(MessageCode::PropDelete, 0, Body(le()).i32(-1).data());
  EXPECT_EQ(mRoom->loosepropsid, std::vector<qint64>{0});
  EXPECT_EQ(mEvents,
            (QStringList{"LOOSEPROPADDED 11", "LOOSEPROPADDED 12", "LOOSEPROPMOVED 12", "LOOSEPROPDELETED 12"}));
}

TEST_P(LoosePropsTest, CachedPropsAreRepaintedWhereTheyWereAndAre) {
  cacheProp(11, 0, 30, 20);
  std::vector<qint64> painted;
  RoomHost host = RoomHosting::Host();
  host.PaintRoom = [&](TheRoom& room) {
    painted.insert(painted.end(), room.PAINTrects.begin() + 1, room.PAINTrects.end());
  };
  RoomHosting::SetRoomHost(std::move(host));
  added(11, 10, 20);
  receive(MessageCode::PropMove, 0, Body(le()).i32(0).i16(100).i16(200).data());
  // Marking the old place again moves it behind the new one.
  EXPECT_EQ(std::vector<qint64>(mRoom->PAINTrects.begin() + 1, mRoom->PAINTrects.end()),
            (std::vector<qint64>{200, 100, 30, 20, 20, 10, 30, 20}));
  // Removing all paints at once and raises no event.
  receive(MessageCode::PropDelete, 0, Body(le()).i32(-1).data());
  EXPECT_EQ(painted, (std::vector<qint64>{20, 10, 30, 20, 200, 100, 30, 20}));
  EXPECT_EQ(mEvents.size(), 2);
  // Nothing to remove: no paint.
  painted.clear();
  receive(MessageCode::PropDelete, 0, Body(le()).i32(-1).data());
  EXPECT_TRUE(painted.empty());
}

// ---- Dressing ----

using DressTest = RoomMessageTest;

INSTANTIATE_TEST_SUITE_P(ByteOrders, DressTest, ::testing::Values(false, true),
                         [](const auto& info) { return info.param ? "LittleEndian" : "BigEndian"; });

TEST_P(DressTest, AHeadPropRepaintsTheFaceAndTheSameListChangesNothing) {
  TempHome home;
  TestBag bag(home.root());
  cacheProp(1, PropM::kFlagHead);
  cacheProp(2, 0);
  mRoom->AppendRoomuser(QStringLiteral("bob"), 3, 100, 100, 0, 0, ByteBlock(), false);
  const auto bob = mRoom->getUser(3);
  mRoom->PAINTrects.assign(1, 0);
  mRoom->dressprops(bob, true, {2, 1}, false, false);
  EXPECT_TRUE(bob->headprop);
  EXPECT_EQ(bob->toPropIds(), (QList<qint64>{2, 1}));
  // Both props' rectangles (the second is covered by the first), then the face.
  EXPECT_EQ(std::vector<qint64>(mRoom->PAINTrects.begin() + 1, mRoom->PAINTrects.end()),
            (std::vector<qint64>{78, 78, 44, 44}));
  mRoom->PAINTrects.assign(1, 0);
  mRoom->dressprops(bob, true, {2, 1}, false, false);
  EXPECT_EQ(mRoom->PAINTrects.size(), 1u);
  // Muted props mark nothing, yet the list changes.
  bob->propmuted = true;
  mRoom->dressprops(bob, true, {1, 2}, false, false);
  EXPECT_EQ(mRoom->PAINTrects.size(), 1u);
  EXPECT_EQ(bob->toPropIds(), (QList<qint64>{1, 2}));
  EXPECT_TRUE(mRoom->propIsBeingWorn(2));
  EXPECT_FALSE(mRoom->propIsBeingWorn(5));
}

TEST_P(DressTest, APropInTheBagIsWornFromTheBagAndOnlyTheOwnNewFormatsAreOffered) {
  TempHome home;
  TestBag bag(home.root());
  bag.add(40, 9, 0x0800, "webp");
  bag.add(41, 9, 0x0000, "classic");
  bag.open();
  mRoom->currentUserId = 7;
  mRoom->AppendRoomuser(QStringLiteral("me"), 7, 100, 100, 0, 0, ByteBlock(), false);
  mRoom->AppendRoomuser(QStringLiteral("bob"), 3, 100, 100, 0, 0, ByteBlock(), false);
  mRoom->dressprops(mRoom->getUser(3), false, {40}, false, false);
  EXPECT_TRUE(PropM::PROPfind(40, 0));
  EXPECT_TRUE(mRoom->Rpropids.empty());
  EXPECT_TRUE(mRoom->already.empty());  // another occupant's props are never offered
  mRoom->dressprops(mRoom->currentUser, false, {41, 40}, false, false);
  EXPECT_EQ(mRoom->OwnPropIDs, (std::vector<qint64>{41, 40}));
  EXPECT_EQ(mRoom->already, std::set<qint64>{40});
}

TEST_P(DressTest, WebServiceRequestsWaitLongerEachTimeAndStopAfterTen) {
  QList<QList<qint64>> queries;
  RoomHost host = RoomHosting::Host();
  host.QueryPropWebService = [&](TheRoom&, const QList<qint64>& ids) { queries << ids; };
  RoomHosting::SetRoomHost(std::move(host));
  mRoom->RequestProp({70, 71}, false);
  // The Vivivu server's queue is read at the end: its own 100 ms requests,
  // due while this waits on a loaded machine, would take from it meanwhile.
  mRoom->PropRequester->stop();
  ASSERT_TRUE(mRoom->PWSrt);
  EXPECT_EQ(mRoom->PWSrt->interval(), 50);
  EXPECT_EQ(mRoom->Rpropids, (std::vector<qint64>{71, 70}));
  ASSERT_TRUE(EventLoopWait::until([&] { return !queries.isEmpty(); }));
  EXPECT_EQ(queries[0], (QList<qint64>{70, 71}));
  mRoom->requestPWSprop(70, 50);
  EXPECT_EQ(mRoom->PWSrt->interval(), 100);
  // A retry with its own step after one earlier request.
  mRoom->PWSrt->stop();
  mRoom->requestPWSprop(71, 3000);
  EXPECT_EQ(mRoom->PWSrt->interval(), 6000);
  mRoom->PWSrt->stop();
  for (int i = 0; i < 20; ++i) mRoom->requestPWSprop(70, 50);
  EXPECT_EQ(mRoom->alreadyDL[70], 10);
  // The eleventh for an id adds nothing.
  mRoom->PWSrt->stop();
  mRoom->requestPWSprop(70, 50);
  EXPECT_FALSE(mRoom->PWSrt->isActive());
  // Still queued for the Vivivu server: not queued twice.
  mRoom->RequestProp({70}, false);
  EXPECT_EQ(mRoom->Rpropids, (std::vector<qint64>{71, 70}));
}

TEST_P(DressTest, ScriptLockedPropsIgnoreTheUser) {
  mRoom->currentUserId = 7;
  mRoom->AppendRoomuser(QStringLiteral("me"), 7, 100, 100, 0, 0, ByteBlock(), false);
  mRoom->lockUserProps = true;
  mRoom->Setprops({5}, true);
  EXPECT_TRUE(mRoom->currentUser->props.empty());
  mRoom->Setprops({5}, false);
  EXPECT_EQ(mRoom->currentUser->toPropIds(), QList<qint64>{5});
}

TEST_P(DressTest, TheAvatarIsExportedCroppedToItsProps) {
  TempHome home;
  cacheProp(1, 0, 10, 6);
  mRoom->currentUserId = 7;
  mRoom->AppendRoomuser(QStringLiteral("me"), 7, 100, 100, 0, 0, ByteBlock(), false);
  const QString path = home.root() + QStringLiteral("/me.png");
  QString offered;
  RoomHost host = RoomHosting::Host();
  host.AskSavePng = [&](const QString& name, const std::function<void(const QString&)>& chosen) {
    offered = name;
    chosen(path);
  };
  RoomHosting::SetRoomHost(std::move(host));
  mRoom->exportavatar();
  EXPECT_EQ(offered, QStringLiteral("untitled.png"));
  EXPECT_EQ(QImage(path).size(), QSize(220, 220));  // nothing worn: all transparent
  mRoom->dressprops(mRoom->currentUser, false, {1}, false, false);
  mRoom->exportavatar();
  const QImage saved(path);
  EXPECT_EQ(saved.size(), QSize(10, 6));
  EXPECT_EQ(qRed(saved.pixel(0, 0)), 255);
  EXPECT_FALSE(QFile::exists(path + QStringLiteral(".tmp")));
}

// ---- On the wire ----

class PropSendsTest : public LoggedOnRoomTest {
 protected:
  void TearDown() override {
    PropM::prop.clear();
    Pref::proprequestdelay = mSavedDelay;
    LoggedOnRoomTest::TearDown();
  }
  [[nodiscard]] std::vector<qint64> requestedProps() const {
    std::vector<qint64> ids;
    for (const auto& f : sentSinceLogOn(MessageCode::PropRequest)) ids.push_back(int32At(f.body, 4));
    return ids;
  }
  std::int64_t mSavedDelay = Pref::proprequestdelay;
};

INSTANTIATE_TEST_SUITE_P(ByteOrders, PropSendsTest, ::testing::Values(false, true),
                         [](const auto& info) { return info.param ? "LittleEndian" : "BigEndian"; });

TEST_P(PropSendsTest, MissingPropsAreAskedForOnePerTickOldestFirst) {
  Pref::proprequestdelay = 100;
  mRoom->AppendRoomuser(QStringLiteral("bob"), 3, 0, 0, 0, 0, ByteBlock(), false);
  mRoom->dressprops(mRoom->getUser(3), true, {101, 102, 103}, false, true);
  EXPECT_EQ(mRoom->PropRequester->interval(), 100);
  EXPECT_TRUE(mRoom->PropRequester->isActive());
  ASSERT_TRUE(EventLoopWait::until([&] { return requestedProps().size() == 3; }));
  EXPECT_EQ(requestedProps(), (std::vector<qint64>{101, 102, 103}));
  ASSERT_TRUE(EventLoopWait::until([&] { return !mRoom->PropRequester->isActive(); }));
  // Asked again once its request went out.
  mRoom->RequestProp({101}, false);
  ASSERT_TRUE(EventLoopWait::until([&] { return requestedProps().size() == 4; }));
  EXPECT_EQ(mRoom->alreadyDL[101], 2);
}

TEST_P(PropSendsTest, AnUnreadableBagRecordIsAskedOfTheServer) {
  TempHome home;
  TestBag bag(home.root());
  bag.add(60, 9, 0, "fine");
  bag.addUnreadable(61);
  bag.open();
  mRoom->RequestProp({60, 61}, false);
  ASSERT_TRUE(EventLoopWait::until([&] { return requestedProps().size() == 1; }));
  EventLoopWait::pump(150);
  EXPECT_EQ(requestedProps(), std::vector<qint64>{61});
  EXPECT_TRUE(PropM::PROPfind(60, 0));
}

TEST_P(PropSendsTest, TheDecorationGoesToTheOthersOfTheActiveRoom) {
  mRoom->AppendRoomuser(QStringLiteral("a"), 5, 0, 0, 0, 0, ByteBlock(), false);
  mRoom->AppendRoomuser(QStringLiteral("b"), 9, 0, 0, 0, 0, ByteBlock(), false);
  mRoom->lastDecoID = 42;
  mRoom->broadcastDecoToRoom();
  ASSERT_TRUE(EventLoopWait::until([&] { return sentSinceLogOn(MessageCode::BlowThrough).size() == 1; }));
  const auto deco = sentSinceLogOn(MessageCode::BlowThrough)[0];
  EXPECT_EQ(deco.bytes.size(), 35);
  EXPECT_EQ(deco.reference, quint32(kOwnId));
  EXPECT_EQ(int32At(deco.body, 4), 2);
  EXPECT_EQ(int32At(deco.body, 8), 5);
  EXPECT_EQ(int32At(deco.body, 12), 9);
  EXPECT_EQ(deco.body.mid(20), QByteArray("42", 3));
  mRoom->lastDecoID = -1;
  mRoom->broadcastDecoToRoom();
  ASSERT_TRUE(EventLoopWait::until([&] { return sentSinceLogOn(MessageCode::BlowThrough).size() == 2; }));
  EXPECT_EQ(sentSinceLogOn(MessageCode::BlowThrough)[1].body.mid(20), QByteArray("0", 2));
  // A newcomer hears a decoration, but not "none".
  mRoom->lastDecoID = 3;
  mRoom->AppendRoomuser(QStringLiteral("c"), 8, 0, 0, 0, 0, ByteBlock(), false);
  mRoom->lastDecoID = 0;
  mRoom->AppendRoomuser(QStringLiteral("d"), 6, 0, 0, 0, 0, ByteBlock(), false);
  // A background tab announces nothing.
  Main::instance()->currentroom.reset();
  mRoom->broadcastDecoToRoom();
  EventLoopWait::pump(50);
  const auto blows = sentSinceLogOn(MessageCode::BlowThrough);
  ASSERT_EQ(blows.size(), 3u);
  EXPECT_EQ(int32At(blows[2].body, 4), 1);
  EXPECT_EQ(int32At(blows[2].body, 8), 8);
}

TEST_P(PropSendsTest, OwnNewPropsAreOfferedNewestFirstThenTheRestTogether) {
  TempHome home;
  TestBag bag(home.root());
  for (const qint32 id : {201, 202, 203}) {
    bag.add(id, quint32(id + 1000), 0x0800, "p" + QByteArray::number(id));
    cacheProp(id, 0x0800);
  }
  bag.add(204, 5, 0x0000, "classic");
  bag.open();
  ScriptedHttpServer web;
  ASSERT_TRUE(web.listen());
  web.setScript(ScriptedHttpServer::reply(200, "{}"));
  mRoom->serverhttp = web.url(QStringLiteral("/"));
  mRoom->Setprops({201, 202, 203}, true);
  EXPECT_EQ(mRoom->quepids, (std::vector<qint64>{203, 202, 201}));
  ASSERT_TRUE(EventLoopWait::until([&] { return web.connectionCount() == 2 && !web.body(1).isEmpty(); }));
  EXPECT_TRUE(web.head(0).startsWith("POST /webservice/props/new/ HTTP/1.1"));
  const QByteArray first = web.body(0);
  EXPECT_TRUE(first.startsWith(R"({"props":[{"format":"webp","name":"p203","size":{"w":44,"h":44},)"
                               R"("offsets":{"x":-22,"y":-22},"speed":50,"flags":"0008","id":203,"crc":1203}])"))
      << first.constData();
  EXPECT_TRUE(first.endsWith(R"(],"api_version":1})"));
  const QByteArray second = web.body(1);
  EXPECT_LT(second.indexOf("\"id\":202"), second.indexOf("\"id\":201"));
  EXPECT_EQ(second.count("\"format\""), 2);
  ASSERT_TRUE(EventLoopWait::until([&] { return mRoom->quepids.empty(); }));
  // Worn again on this connection: offered no more.
  mRoom->Setprops({}, true);
  mRoom->Setprops({201, 202, 203}, true);
  // A classic prop dropped from the bag counts as offered, and posts nothing.
  mRoom->PropDrop(10, 20, 204, 0);
  EXPECT_TRUE(mRoom->already.contains(204));
  EventLoopWait::pump(100);
  EXPECT_EQ(web.connectionCount(), 2);
  ASSERT_TRUE(EventLoopWait::until([&] { return sentSinceLogOn(MessageCode::PropDrop).size() == 1; }));
}

}  // namespace
