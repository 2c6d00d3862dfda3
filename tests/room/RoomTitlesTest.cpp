// The room outside its canvas: the title and tab caption, the population
// label, the Discord presence, the authoring window's room page, leaving for
// another room, the passages' hover text, and what a room entry clears.
#include "common/Pref.h"
#include "room/DoorInfo.h"
#include "room/RuzuduZizodezizi.h"
#include "room/UserInfo.h"
#include "tests/room/LoggedOnRoom.h"
#include "tests/room/RoomTestSupport.h"

#include <gtest/gtest.h>

namespace {

class TitlesTest : public RoomMessageTest {
 protected:
  void SetUp() override {
    RoomMessageTest::SetUp();
    mSaved = {Pref::discordActivityEnabled, Pref::discordShowVivivu, Pref::discordShowRoomUsers,
              Pref::discordShowServerUsers};
    RoomHost host = RoomHosting::Host();
    host.SetTabCaption = [this](qint64 tab, const QString& caption) {
      mCaptions << QStringLiteral("%1:%2").arg(tab).arg(caption);
    };
    host.SetWindowTitle = [this](const QString& title) { mTitles << title; };
    host.DiscordIsConnected = [this] { return mDiscordConnected; };
    host.DiscordDisconnect = [this] {
      mDiscordConnected = false;
      mActivities << QStringLiteral("disconnect");
    };
    host.DiscordSetActivity = [this](const QString& details, const QString& state) {
      mActivities << details + u'|' + state;
    };
    host.ShowRoomInfo = [this](TheRoom&, const AuthorRoomPage& page) { mRoomPages.push_back(page); };
    RoomHosting::SetRoomHost(std::move(host));
  }
  void TearDown() override {
    Pref::discordActivityEnabled = mSaved[0];
    Pref::discordShowVivivu = mSaved[1];
    Pref::discordShowRoomUsers = mSaved[2];
    Pref::discordShowServerUsers = mSaved[3];
    RoomMessageTest::TearDown();
  }
  void fillRoom(int occupants) {
    for (int i = 0; i < occupants; ++i)
      mRoom->AppendRoomuser(QStringLiteral("u"), 100 + i, 0, 0, 0, 0, ByteBlock(), false);
  }

  QStringList mCaptions;
  QStringList mTitles;
  QStringList mActivities;
  bool mDiscordConnected = false;
  std::vector<AuthorRoomPage> mRoomPages;
  std::array<bool, 4> mSaved{};
};

INSTANTIATE_TEST_SUITE_P(ByteOrders, TitlesTest, ::testing::Values(false, true),
                         [](const auto& info) { return info.param ? "LittleEndian" : "BigEndian"; });

TEST_P(TitlesTest, TheTitleShowsTheZoomAndTheTabTheServer) {
  mRoom->servername = QStringLiteral("Srv");
  mRoom->ROOMINFOname = QStringLiteral("Room");
  const struct {
    float zoom;
    QString title;
  } cases[] = {{1.5f, QStringLiteral("Srv - Room (150%)")},
               {1.0f, QStringLiteral("Srv - Room")},
               {0.75f, QStringLiteral("Srv - Room (75%)")}};
  for (const auto& c : cases) {
    mRoom->zoom = c.zoom;
    mRoom->UpdateRoomTitles();
    EXPECT_EQ(mTitles.last(), c.title);
  }
  EXPECT_EQ(mCaptions.last(), QStringLiteral("0:Srv"));
  // A background tab changes its caption only.
  const auto other = mRooms.Add(false);
  other->servername = QStringLiteral("Other");
  other->UpdateRoomTitles();
  EXPECT_EQ(mCaptions.last(), QStringLiteral("1:Other"));
  EXPECT_EQ(mTitles.size(), 3);
}

TEST_P(TitlesTest, ThePopulationLabelAndThePresence) {
  Pref::discordActivityEnabled = true;
  Pref::discordShowVivivu = true;
  Pref::discordShowRoomUsers = true;
  Pref::discordShowServerUsers = true;
  mRoom->servername = QStringLiteral("Srv");
  fillRoom(5);
  mRoom->serverusercount = 42;
  mRoom->usercount();
  EXPECT_EQ(mHost.userCounts.last(), QStringLiteral("Users: 5/42"));
  EXPECT_EQ(mActivities.last(), QStringLiteral("In Srv|5 in the room / 42 on the server"));
  Pref::discordShowVivivu = false;
  mRoom->usercount();
  EXPECT_EQ(mActivities.last(), QStringLiteral("|"));
  // Switched off: a connection is closed, none is opened.
  Pref::discordActivityEnabled = false;
  const qsizetype sent = mActivities.size();
  mRoom->usercount();
  EXPECT_EQ(mActivities.size(), sent);
  mDiscordConnected = true;
  mRoom->usercount();
  EXPECT_EQ(mActivities.last(), QStringLiteral("disconnect"));
  // A background tab touches neither.
  const qsizetype labels = mHost.userCounts.size();
  mRooms.Add(false)->usercount();
  EXPECT_EQ(mHost.userCounts.size(), labels);
}

TEST_P(TitlesTest, TheRoomPageShowsFlagsAndRanks) {
  mRoom->ROOMINFOid = 86;
  mRoom->ROOMINFOname = QStringLiteral("Bar");
  mRoom->ROOMINFOflags = 0x0001 | 0x0002 | 0x0200;
  mRoom->ROOMINFOpassword = QByteArray("pw");
  mRoom->roomPropDropRank = 7;
  mRoom->roomPropFreezeRank = 4;
  mRoom->serverHasPropRanks = true;
  mRoom->DisplayRoomInfo();
  ASSERT_EQ(mRoomPages.size(), 1u);
  const AuthorRoomPage& page = mRoomPages[0];
  EXPECT_EQ(page.roomid, QStringLiteral("86"));
  EXPECT_EQ(page.checkBoxes, (std::array<bool, 8>{true, false, false, false, false, false, false, true}));
  EXPECT_EQ(page.dropRow, 0);
  EXPECT_EQ(page.dropRanks.at(0), QStringLiteral("Nobody"));
  EXPECT_EQ(page.freezeRow, 4);
  EXPECT_EQ(page.freezeRanks.at(4), QStringLiteral("Nobody"));
  EXPECT_TRUE(page.dropRankEnabled);
  EXPECT_TRUE(page.ranksVisible);
  EXPECT_TRUE(page.lock);
  EXPECT_FALSE(page.entrypassVisible);
}

TEST_P(TitlesTest, EachOwnArrivalFillsTheRoomPageWhenItsMenuItemIsTicked) {
  bool roomInfo = true;
  bool doorInfo = true;
  int doorInfoCloses = 0;
  RoomHost host = RoomHosting::Host();
  host.RoomInfoChecked = [&] { return roomInfo; };
  host.DoorInfoOpen = [&] { return doorInfo; };
  host.CloseDoorInfo = [&] {
    doorInfo = false;
    ++doorInfoCloses;
  };
  RoomHosting::SetRoomHost(std::move(host));
  mRoom->currentUserId = 7;
  receive(MessageCode::UserEntered, 7, ArrivalBody(le(), 7, "Ann"));
  receive(MessageCode::UserEntered, 7, ArrivalBody(le(), 7, "Ann"));
  EXPECT_EQ(mRoomPages.size(), 2u);
  // The spot page of the room left behind closes, once.
  EXPECT_EQ(doorInfoCloses, 1);
  roomInfo = false;
  receive(MessageCode::UserEntered, 7, ArrivalBody(le(), 7, "Ann"));
  receive(MessageCode::UserEntered, 8, ArrivalBody(le(), 8, "Bob"));  // someone else
  EXPECT_EQ(mRoomPages.size(), 2u);
}

TEST_P(TitlesTest, ARoomEntryClearsThroughTheLayersAbove) {
  QStringList calls;
  bool soundPlaying = true;
  RoomHost host = RoomHosting::Host();
  host.SoundIsPlaying = [&](const QString& alias) { return alias == QStringLiteral("sound") && soundPlaying; };
  host.SoundStop = [&] { calls << QStringLiteral("stop"); };
  host.MidiStop = [&] { calls << QStringLiteral("midi"); };
  host.CloseWebView = [&](qint32 handle) { calls << QStringLiteral("view %1").arg(handle); };
  host.FocusChatInput = [&] { calls << QStringLiteral("focus"); };
  RoomHosting::SetRoomHost(std::move(host));
  mRoom->createdWebViewHandles = {3, -1, 0};
  mRoom->hideUsers = true;
  mRoom->lockUserProps = true;
  mRoom->DimRoomAlpha = 40;
  mRoom->Rpropids = {5};
  // A background tab is cleared the same way.
  Main::instance()->currentroom.reset();
  mRoom->clearroom(true);
  EXPECT_EQ(calls, (QStringList{"midi", "view 3", "view 0", "focus"}));
  EXPECT_TRUE(mRoom->createdWebViewHandles.empty());
  EXPECT_FALSE(mRoom->hideUsers);
  EXPECT_FALSE(mRoom->lockUserProps);
  EXPECT_EQ(mRoom->DimRoomAlpha, 0);
  EXPECT_TRUE(mRoom->Rpropids.empty());
  EXPECT_EQ(mRoom->loosepropsid.size(), 1u);
  // A save's re-read keeps sound and views; from OUTCHAT the MIDI plays on.
  calls.clear();
  soundPlaying = false;
  mRoom->outchatNav = true;
  mRoom->clearroom(false);
  EXPECT_TRUE(calls.isEmpty());
  mRoom->clearroom(true);
  EXPECT_EQ(calls, (QStringList{"stop", "focus"}));
}

// ---- On the wire ----

using NavigationTest = LoggedOnRoomTest;

INSTANTIATE_TEST_SUITE_P(ByteOrders, NavigationTest, ::testing::Values(false, true),
                         [](const auto& info) { return info.param ? "LittleEndian" : "BigEndian"; });

TEST_P(NavigationTest, LeavingRunsLeaveOnceAndOnlyForAnotherRoom) {
  int leaves = 0;
  mRoom->DaveveViridaz->AddHandler(RuzuduZizodezizi::Place::Spots, QStringLiteral("LEAVE"),
                                   [&](const QString&) { ++leaves; });
  mRoom->DaveveViridaz->AddHandler(RuzuduZizodezizi::Place::Cyborg, QStringLiteral("LEAVE"),
                                   [&](const QString&) { ++leaves; });
  mRoom->gotoroom(kRoomId, false);
  mRoom->gotoroom(30, false);
  mRoom->gotoroom(31, false);  // a navigation is under way
  EXPECT_EQ(leaves, 2);
  EXPECT_TRUE(mRoom->navInProgress);
  mRoom->gotoroom(kRoomId, true);
  ASSERT_TRUE(EventLoopWait::until([&] { return sentSinceLogOn(MessageCode::RoomNavigate).size() == 2; }));
  const auto navs = sentSinceLogOn(MessageCode::RoomNavigate);
  EXPECT_EQ(ByteBlock(navs[0].body, le()).Int16Value(0), 30);
  EXPECT_EQ(ByteBlock(navs[1].body, le()).Int16Value(0), kRoomId);
  EXPECT_EQ(leaves, 2);
  EXPECT_GT(mRoom->mPerfNavStartUs, 0);
}

TEST_P(NavigationTest, APassageNamesItsRoomOnceTheListIsIn) {
  auto passage = std::make_shared<DoorInfo>();
  passage->type = 1;
  passage->dest = 86;
  EXPECT_EQ(mRoom->ReturnRoomName(nullptr), QString());
  auto plain = std::make_shared<DoorInfo>();
  plain->dest = 86;
  EXPECT_EQ(mRoom->ReturnRoomName(plain), QString());
  const int before = sent(MessageCode::RoomList);
  mRoom->RoomlistDATA.reset();
  for (int i = 0; i < 3; ++i) EXPECT_EQ(mRoom->ReturnRoomName(passage), QStringLiteral("Click to enter"));
  ASSERT_TRUE(EventLoopWait::until([&] { return sent(MessageCode::RoomList) == before + 1; }));
  // Records of 12 + n - n mod 4 bytes: names of 3 and 4 bytes.
  const QByteArray list = Body(le())
                              .i32(85)
                              .i32(0)
                              .pstring("Pub")
                              .i32(87)
                              .i32(0)
                              .pstring("Cafe")
                              .zeros(3)
                              .i32(86)
                              .i32(0)
                              .pstring("Bar")
                              .data();
  QStringList status;
  RoomHost host = RoomHosting::Host();
  host.StatusMsg = [&](const QString& text) { status << text; };
  RoomHosting::SetRoomHost(std::move(host));
  mRoom->highlitedoor = passage;
  send(MessageCode::RoomList, 3, list);
  ASSERT_TRUE(EventLoopWait::until([&] { return !status.isEmpty(); }));
  EXPECT_EQ(status, QStringList{QStringLiteral("Click to enter Bar")});
  passage->dest = 99;
  EXPECT_EQ(mRoom->ReturnRoomName(passage), QStringLiteral("Click to enter"));
  EventLoopWait::pump(50);
  EXPECT_EQ(sent(MessageCode::RoomList), before + 1);
}

}  // namespace
