// A room against the scripted Vivivu server in both byte orders: the logon,
// the first room and the first own arrival, keep-alives, the server's
// goodbye and connection losses.
#include "common/Pref.h"
#include "common/Version.h"
#include "platform/keyboard/Keyboard.h"
#include "room/Connection.h"
#include "room/IdlePingTimer.h"
#include "room/TheRoom.h"
#include "room/UserInfo.h"
#include "tests/room/RoomTestSupport.h"
#include "tests/support/EventLoopWait.h"
#include "tests/support/TestNetwork.h"

#include <gtest/gtest.h>

namespace {

const QHostAddress kFixture(QStringLiteral("127.0.0.2"));
constexpr qint64 kOwnId = 7;

class SessionTest : public ::testing::TestWithParam<bool> {
 protected:
  void SetUp() override {
    Keyboard::InjectHeldKeys({});
    mServer.speak(le(), 12345);
    ASSERT_TRUE(mServer.listen());
    mHost.Install();
    mSavedMinutes = Pref::autoReconnectMinutes;
    mSavedTries = Pref::autoReconnectTries;
    Pref::autoReconnectMinutes = 0;
    mRoom = mRooms.Add();
  }
  void TearDown() override {
    Pref::autoReconnectMinutes = mSavedMinutes;
    Pref::autoReconnectTries = mSavedTries;
    RoomHosting::SetRoomHost({});
    Keyboard::StopInjecting();
  }
  [[nodiscard]] bool le() const { return GetParam(); }
  [[nodiscard]] QString address() const { return QStringLiteral("127.0.0.2:%1/25").arg(mServer.port()); }

  // The client's messages of one code on connection `i`.
  [[nodiscard]] int sent(MessageCode code, int i = 0) const {
    if (i >= mServer.connectionCount()) return 0;
    int n = 0;
    for (const auto& f : mServer.frames(i))
      if (f.code == quint32(code)) ++n;
    return n;
  }
  void send(MessageCode code, qint64 reference, const QByteArray& body = {}, int i = 0) {
    mServer.send(i, mServer.message(quint32(code), quint32(reference), body));
  }
  [[nodiscard]] QByteArray roomBody() const { return LobbyDescription(le()); }
  [[nodiscard]] QByteArray arrival(qint64 id, const QByteArray& name) const { return ArrivalBody(le(), id, name); }
  // Connects, waits for the logon, then makes the room log on as kOwnId in
  // room 25.
  void logOn() {
    Globals::newconnection(false, false, address(), QStringLiteral("Ann"), mRoom);
    ASSERT_TRUE(EventLoopWait::until([&] { return sent(MessageCode::Registration) == 1; }));
    send(MessageCode::UserStatus, kOwnId, Body(le()).i16(0).data());
    send(MessageCode::RoomDescription, 0, roomBody());
    send(MessageCode::UserEntered, kOwnId, arrival(kOwnId, "Ann"));
    ASSERT_TRUE(EventLoopWait::until([&] { return mRoom->fullyloggedin; }));
  }

  TestVivivuServer mServer;
  TestAllowList mAllow{{kFixture}};
  RecordedHost mHost;
  MainWindowRooms mRooms;
  std::shared_ptr<TheRoom> mRoom;
  qint64 mSavedMinutes = 0;
  qint64 mSavedTries = 0;
};

INSTANTIATE_TEST_SUITE_P(ByteOrders, SessionTest, ::testing::Values(false, true),
                         [](const auto& info) { return info.param ? "LittleEndian" : "BigEndian"; });

TEST_P(SessionTest, TheGreetingGetsExactlyOneLogon) {
  Globals::newconnection(false, false, address(), QStringLiteral("Ann"), mRoom);
  ASSERT_TRUE(EventLoopWait::until([&] { return sent(MessageCode::Registration) == 1; }));
  EventLoopWait::pump(50);
  EXPECT_EQ(sent(MessageCode::Registration), 1);
  EXPECT_EQ(mRoom->servertype, le());
  // The greeting's reference is no user id.
  EXPECT_EQ(mRoom->currentUserId, 0);
  EXPECT_EQ(mHost.tabStatus, std::vector<qint64>{1});
}

TEST_P(SessionTest, TheFirstOwnArrivalAsksForTheListsAndALaterOneDoesNot) {
  logOn();
  ASSERT_TRUE(
      EventLoopWait::until([&] { return sent(MessageCode::UserList) == 1 && sent(MessageCode::RoomList) == 1; }));
  EXPECT_EQ(sent(MessageCode::BlowThrough), 1);  // the "info" announcement of the room
  EXPECT_EQ(mRoom->ROOMINFOname, QStringLiteral("Lobby"));
  EXPECT_EQ(mRoom->currentUserId, kOwnId);
  EXPECT_TRUE(mHost.defaultScripts.isEmpty());

  send(MessageCode::RoomDescription, 0, roomBody());
  send(MessageCode::UserEntered, kOwnId, arrival(kOwnId, "Ann"));
  ASSERT_TRUE(EventLoopWait::until([&] { return !mHost.defaultScripts.isEmpty(); }));
  EXPECT_EQ(mHost.defaultScripts, QStringList{QStringLiteral("25")});
  // The server counts a message once its bytes arrive, which may be after
  // the client has gone on to ask for the default script.
  EXPECT_TRUE(EventLoopWait::until([&] { return sent(MessageCode::BlowThrough) == 2; }));
  EventLoopWait::pump(50);
  EXPECT_EQ(sent(MessageCode::BlowThrough), 2);
  EXPECT_EQ(sent(MessageCode::UserList), 1);
  EXPECT_EQ(sent(MessageCode::RoomList), 1);
}

TEST_P(SessionTest, APingAfterTheEntryGetsOnePong) {
  logOn();
  send(MessageCode::Ping, 0);
  ASSERT_TRUE(EventLoopWait::until([&] { return sent(MessageCode::Pong) == 1; }));
  EXPECT_EQ(mRoom->LogLines().back().text, QStringLiteral("Ping recieved! sent pong"));
  EXPECT_EQ(mRoom->LogLines().back().colour, 0xFF0000u);
}

TEST_P(SessionTest, APingBeforeTheEntryIsNotAnsweredAndNotReported) {
  Globals::newconnection(false, false, address(), QStringLiteral("Ann"), mRoom);
  ASSERT_TRUE(EventLoopWait::until([&] { return sent(MessageCode::Registration) == 1; }));
  send(MessageCode::Ping, 0);
  send(MessageCode::Talk, 0, QByteArray("after", 6));
  ASSERT_TRUE(EventLoopWait::until([&] { return mRoom->LogLines().back().text == QStringLiteral("*** after"); }));
  EXPECT_EQ(sent(MessageCode::Pong), 0);
  for (const auto& line : mRoom->LogLines()) EXPECT_NE(line.text, QStringLiteral("Ping recieved! sent pong"));
}

TEST_P(SessionTest, ACloseBeforeTheLogonIsRetriedOnceAtOnce) {
  Globals::newconnection(false, false, address(), QStringLiteral("Ann"), mRoom);
  ASSERT_TRUE(EventLoopWait::until([&] { return sent(MessageCode::Registration, 0) == 1; }));
  mServer.closeConnection(0);
  ASSERT_TRUE(EventLoopWait::until([&] { return sent(MessageCode::Registration, 1) == 1; }));
  mServer.closeConnection(1);
  EventLoopWait::pump(300);
  EXPECT_EQ(mServer.connectionCount(), 2);
  EXPECT_FALSE(mRoom->mARActive);
  EXPECT_EQ(mHost.tabStatus, (std::vector<qint64>{1, 3, 1, 3}));
}

TEST_P(SessionTest, ALostConnectionSchedulesAReconnect) {
  Pref::autoReconnectMinutes = 2;
  logOn();
  mServer.closeConnection(0);
  ASSERT_TRUE(EventLoopWait::until([&] { return mRoom->mARActive; }));
  EXPECT_EQ(mRoom->LogLines().back().text,
            QStringLiteral("Connection lost. Trying again in 10 s (try 1 of 5). Ctrl+Shift+R tries now."));
  EXPECT_TRUE(mRoom->AutoReconnectPending());
  // No immediate retry: the logon had completed.
  EventLoopWait::pump(100);
  EXPECT_EQ(mServer.connectionCount(), 1);
  // Trying now reaches the server again; the arrival ends the run.
  mRoom->AutoReconnectNow();
  ASSERT_TRUE(EventLoopWait::until([&] { return sent(MessageCode::Registration, 1) == 1; }));
  EXPECT_EQ(mRoom->mARTries, 1);
  send(MessageCode::UserStatus, kOwnId, Body(le()).i16(0).data(), 1);
  send(MessageCode::RoomDescription, 0, roomBody(), 1);
  send(MessageCode::UserEntered, kOwnId, arrival(kOwnId, "Ann"), 1);
  ASSERT_TRUE(EventLoopWait::until([&] { return !mRoom->mARActive; }));
  EXPECT_TRUE(std::any_of(mRoom->LogLines().begin(), mRoom->LogLines().end(),
                          [](const auto& l) { return l.text == QStringLiteral("Reconnected."); }));
}

TEST_P(SessionTest, TheServersGoodbyeTakesItsReasonsPath) {
  Pref::autoReconnectMinutes = 1;
  logOn();
  send(MessageCode::ServerDown, 5);
  ASSERT_TRUE(EventLoopWait::until([&] { return mRoom->error; }));
  EXPECT_TRUE(mRoom->AutoReconnectPending());
  EXPECT_TRUE(mHost.messages.isEmpty());
  EXPECT_EQ(mHost.tabStatus.back(), 3);
}

TEST_P(SessionTest, AGoodbyeForAnotherReasonShowsItsBox) {
  Pref::autoReconnectMinutes = 1;
  logOn();
  send(MessageCode::ServerDown, 7, QByteArray("go\0", 3));
  ASSERT_TRUE(EventLoopWait::until([&] { return mRoom->error; }));
  EXPECT_FALSE(mRoom->mARActive);
  ASSERT_EQ(mHost.messages.size(), 1);
  EXPECT_EQ(mHost.messages[0], mRoom->LogLines().back().text);
}

TEST_P(SessionTest, AGoodbyeBeforeTheLogonShowsItsBoxWhateverTheReason) {
  Pref::autoReconnectMinutes = 1;
  Globals::newconnection(false, false, address(), QStringLiteral("Ann"), mRoom);
  ASSERT_TRUE(EventLoopWait::until([&] { return sent(MessageCode::Registration) == 1; }));
  send(MessageCode::ServerDown, 5);
  ASSERT_TRUE(EventLoopWait::until([&] { return !mHost.messages.isEmpty(); }));
  EXPECT_FALSE(mRoom->mARActive);
}

TEST_P(SessionTest, VersionRequestsAndCapabilitiesAreAnsweredToTheAskerAlone) {
  struct RestoreNames {
    QStringList names = Pref::nametextAry;
    ~RestoreNames() { Pref::nametextAry = names; }
  } restore;
  Pref::setNametext(QStringLiteral("Ann"));
  logOn();
  send(MessageCode::UserEntered, 9, arrival(9, "Bob"));
  send(MessageCode::BlowThrough, 55, Body(le()).i32(FourLetterCode("verc")).zeros(1).data());
  send(MessageCode::BlowThrough, 9, Body(le()).i32(FourLetterCode("info")).bytes("\x03").data());
  ASSERT_TRUE(EventLoopWait::until([&] { return sent(MessageCode::BlowThrough) == 3; }));
  std::vector<TestVivivuServer::Frame> answers;
  for (const auto& f : mServer.frames(0))
    if (f.code == quint32(MessageCode::BlowThrough)) answers.push_back(f);
  const Globals::VersionNumbers v = Globals::RunningVersion();
  const QByteArray version = QStringLiteral("Ann is on Quillhaven v%1.%2.%3%4 for Windows")
                                 .arg(v.major)
                                 .arg(v.minor)
                                 .arg(v.bug)
                                 .arg(v.nonRelease)
                                 .toUtf8();
  // flags, one target, the asker's id as it came, the sub-code, the text.
  const auto expected = [&](qint64 asker, const char(&sub)[5], const QByteArray& data) {
    return Body(le()).i32(0).i32(1).i32(asker).i32(FourLetterCode(sub)).bytes(data).zeros(1).data();
  };
  EXPECT_EQ(answers[1].body, expected(55, "vers", version));
  EXPECT_EQ(answers[1].reference, quint32(kOwnId));
  EXPECT_EQ(answers[2].body, expected(9, "infO", QByteArray(1, char(Pref::BlowInfoFlags & 0xFF))));
  EXPECT_EQ(mRoom->getUser(9)->blowflags, 3);
}

TEST_P(SessionTest, ANameClashWithAnotherOwnTabRenamesTheUser) {
  // Another tab of this program is in the room as "Ann" (id 8), and the name
  // "Ann1" is taken too.
  auto other = mRooms.Add(false);
  other->currentUserId = 8;
  Globals::newconnection(false, false, address(), QStringLiteral("Ann"), mRoom);
  ASSERT_TRUE(EventLoopWait::until([&] { return sent(MessageCode::Registration) == 1; }));
  send(MessageCode::UserStatus, kOwnId, Body(le()).i16(0).data());
  send(MessageCode::RoomDescription, 0, roomBody());
  const QByteArray records = Body(le()).bytes(arrival(8, "ann")).bytes(arrival(9, "Ann1")).data();
  send(MessageCode::RoomUsers, 2, records);
  send(MessageCode::UserEntered, kOwnId, arrival(kOwnId, "Ann"));
  ASSERT_TRUE(EventLoopWait::until([&] { return sent(MessageCode::UserName) == 1; }));
  for (const auto& f : mServer.frames(0)) {
    if (f.code == quint32(MessageCode::UserName)) {
      EXPECT_EQ(f.body, QByteArray(1, '\x05') + "Ann11");
    }
  }
  EXPECT_EQ(mRoom->sessionNick, QStringLiteral("Ann"));
}

TEST_P(SessionTest, TheKeepAlivePingsAfterAPeriodWithoutSends) {
  logOn();
  EXPECT_EQ(mRoom->IdlePinger->interval(), 100000);
  EXPECT_TRUE(mRoom->IdlePinger->isActive());
  // A short period stands in for the 100 seconds.
  mRoom->IdlePinger->setInterval(30);
  mRoom->IdlePinger->Reset();
  ASSERT_TRUE(EventLoopWait::until([&] { return sent(MessageCode::Ping) >= 1; }));
  // Each send through the gate starts the period over.
  mRoom->IdlePinger->setInterval(60000);
  mRoom->sendFace(3);
  EXPECT_EQ(mRoom->IdlePinger->remainingTime() > 59000, true);
  // No ping while the room is in error.
  mRoom->error = true;
  mRoom->IdlePinger->setInterval(10);
  mRoom->IdlePinger->Reset();
  const int pings = sent(MessageCode::Ping);
  EventLoopWait::pump(100);
  EXPECT_EQ(sent(MessageCode::Ping), pings);
}

}  // namespace
