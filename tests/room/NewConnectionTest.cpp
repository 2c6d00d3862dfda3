#include "room/Connection.h"

#include "common/KeyboardMap.h"
#include "common/Pref.h"
#include "net/NetworkInterfaces.h"
#include "platform/keyboard/Keyboard.h"
#include "room/Main.h"
#include "room/TheRoom.h"
#include "tests/support/EventLoopWait.h"
#include "tests/support/TestClock.h"
#include "tests/support/TestNetwork.h"
#include "tests/support/TestVivivuServer.h"

#include <gtest/gtest.h>

namespace {

const QHostAddress kFixture(QStringLiteral("127.0.0.2"));
const QString kInterface0 = QStringLiteral("192.0.2.2");

class NewConnectionTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(mServer.listen());
    NetworkInterfaces::SetAddressesForTesting(QStringList{kInterface0});
    Globals::LoadKeyboardMap();
    AddressPolicy::rebuildBlockList();
    Keyboard::InjectHeldKeys({});
    mSavedNames = Pref::nametextAry;
    Pref::setNametext(QStringLiteral("Wren"));
    clearRooms();
  }
  void TearDown() override {
    clearRooms();
    Keyboard::StopInjecting();
    NetworkInterfaces::SetAddressesForTesting(std::nullopt);
    Pref::nametextAry = mSavedNames;
  }
  static void clearRooms() {
    Main::instance()->roomarray.clear();
    Main::instance()->currentroom.reset();
  }
  static std::shared_ptr<TheRoom> makeCurrentRoom() {
    Main::instance()->ROOMappend(false);
    return Main::instance()->currentroom;
  }
  QString fixtureAddress(const QString& room = QStringLiteral("25")) const {
    return QStringLiteral("vivivu://127.0.0.2:%1/%2").arg(mServer.port()).arg(room);
  }
  static bool settle(const std::shared_ptr<TheRoom>& room) {
    return EventLoopWait::until([&] { return room->LastErrorCode != 0 || room->IsConnected(); });
  }
  static int escCode() { return Keyboard::KeyCode(QStringLiteral("Esc")); }

  TestVivivuServer mServer;
  TestAllowList mAllow{{kFixture}};
  TestInterfaces mNics{{QHostAddress(kInterface0)}};
  TestClock mClock;
  QStringList mSavedNames;
};

TEST_F(NewConnectionTest, WithoutACurrentRoomOrNewTabNothingHappens) {
  Globals::newconnection(false, true, fixtureAddress(), {}, nullptr);
  EventLoopWait::pump(50);
  EXPECT_TRUE(Main::instance()->roomarray.empty());
  EXPECT_EQ(mServer.connectionCount(), 0);
}

TEST_F(NewConnectionTest, NewTabConnectsWithTheParsedAddress) {
  Globals::newconnection(true, true, fixtureAddress(), {}, nullptr);
  ASSERT_EQ(Main::instance()->roomarray.size(), 1u);
  const auto room = Main::instance()->currentroom;
  ASSERT_TRUE(room);
  EXPECT_EQ(room->Paddy, QStringLiteral("127.0.0.2"));
  EXPECT_EQ(room->Pport, mServer.port());
  EXPECT_EQ(room->Port, mServer.port());
  EXPECT_EQ(room->userroomid, 25);
  EXPECT_EQ(room->sessionNick, QStringLiteral("Wren"));
  EXPECT_DOUBLE_EQ(room->mPerfConnectStartUs, mClock.micros());
  ASSERT_EQ(room->LogLines().size(), 1u);
  EXPECT_EQ(room->LogLines()[0].text, QStringLiteral("Connecting to: 127.0.0.2"));
  EXPECT_EQ(room->LogLines()[0].colour, 0x4DA6FFu);
  ASSERT_TRUE(settle(room));
  EXPECT_TRUE(room->IsConnected());
  EXPECT_TRUE(EventLoopWait::until([&] { return mServer.connectionCount() == 1; }));
}

TEST_F(NewConnectionTest, ResetsTheSessionOfTheCurrentRoom) {
  const auto room = makeCurrentRoom();
  room->fullyloggedin = true;  // not connected: no goodbye
  room->servername = QStringLiteral("Old Harbor");
  room->logstreamDayLogStarted = 5;
  room->ryit = true;
  room->retryregistration = true;
  room->whisperIds = {4};
  room->whisperuserid = 4;
  room->mARActive = true;
  room->mARTries = 2;
  Globals::newconnection(false, false, fixtureAddress(QStringLiteral("lobby")), QStringLiteral("Kestrel"), nullptr);
  EXPECT_EQ(Main::instance()->roomarray.size(), 1u);
  EXPECT_FALSE(room->fullyloggedin);
  EXPECT_TRUE(room->servername.isEmpty());
  EXPECT_EQ(room->logstreamDayLogStarted, -1);
  EXPECT_FALSE(room->ryit);
  EXPECT_FALSE(room->retryregistration);
  EXPECT_FALSE(room->HasWhisperTargets());
  EXPECT_FALSE(room->mARActive);
  EXPECT_EQ(room->mARTries, 0);
  EXPECT_EQ(room->sessionNick, QStringLiteral("Kestrel"));
  EXPECT_EQ(room->userroomid, 0);
  EXPECT_TRUE(room->LogLines().empty());  // not announced
  ASSERT_TRUE(settle(room));
  EXPECT_TRUE(room->IsConnected());
}

TEST_F(NewConnectionTest, ControlHeldOpensANewTab) {
  const auto first = makeCurrentRoom();
  Keyboard::InjectHeldKeys({}, Qt::ControlModifier);
  Globals::newconnection(false, true, fixtureAddress(), {}, nullptr);
  ASSERT_EQ(Main::instance()->roomarray.size(), 2u);
  const auto second = Main::instance()->currentroom;
  EXPECT_NE(second, first);
  EXPECT_TRUE(first->LogLines().empty());
  ASSERT_TRUE(settle(second));
  EXPECT_TRUE(second->IsConnected());
}

TEST_F(NewConnectionTest, EscHeldCancelsWithALineInTheCurrentRoom) {
  const auto room = makeCurrentRoom();
  Keyboard::InjectHeldKeys({escCode()});
  const QString address = QStringLiteral("127.0.0.2/");
  Globals::newconnection(true, true, address, {}, nullptr);
  EXPECT_EQ(Main::instance()->roomarray.size(), 1u);
  ASSERT_EQ(room->LogLines().size(), 1u);
  EXPECT_EQ(room->LogLines()[0].text, QStringLiteral("You've canceled the attempt to connect to 127.0.0.2/"));
  // A line logged without a colour is in the log's default, black.
  EXPECT_EQ(room->LogLines()[0].colour.value_or(0xDEAD), 0u);

  clearRooms();
  Globals::newconnection(true, true, address, {}, nullptr);
  EXPECT_TRUE(Main::instance()->roomarray.empty());
  EventLoopWait::pump(50);
  EXPECT_EQ(mServer.connectionCount(), 0);
}

TEST_F(NewConnectionTest, AGivenRoomIsUsedAsItIs) {
  const auto current = makeCurrentRoom();
  auto given = std::make_shared<TheRoom>();
  given->mARActive = true;
  Keyboard::InjectHeldKeys({escCode()}, Qt::ControlModifier);
  Globals::newconnection(false, true, fixtureAddress(), QStringLiteral("Nick"), given);
  EXPECT_EQ(Main::instance()->roomarray.size(), 1u);
  EXPECT_EQ(Main::instance()->currentroom, current);
  EXPECT_TRUE(given->mARActive);
  EXPECT_EQ(given->sessionNick, QStringLiteral("Nick"));
  ASSERT_TRUE(settle(given));
  EXPECT_TRUE(given->IsConnected());
}

class Goodbye : public NewConnectionTest, public ::testing::WithParamInterface<bool> {};

TEST_P(Goodbye, ALoggedOnRoomSaysGoodbyeInItsByteOrderFirst) {
  const bool littleEndian = GetParam();
  Globals::newconnection(true, false, fixtureAddress(), {}, nullptr);
  const auto room = Main::instance()->currentroom;
  ASSERT_TRUE(settle(room));
  ASSERT_TRUE(EventLoopWait::until([&] { return mServer.connectionCount() == 1; }));
  room->fullyloggedin = true;
  room->ryit = true;
  room->servertype = littleEndian;
  Globals::newconnection(false, false, fixtureAddress(), {}, nullptr);
  ASSERT_TRUE(EventLoopWait::until([&] { return mServer.connectionCount() == 2 && !mServer.isOpen(0); }));
  EXPECT_EQ(mServer.received(0),
            littleEndian ? QByteArray(" eyb\0\0\0\0\0\0\0\0", 12) : QByteArray("bye \0\0\0\0\0\0\0\0", 12));
  EXPECT_FALSE(room->ryit);
}

INSTANTIATE_TEST_SUITE_P(ByteOrders, Goodbye, ::testing::Values(false, true));

TEST_F(NewConnectionTest, ARoomNotYetLoggedOnSendsNoGoodbye) {
  Globals::newconnection(true, false, fixtureAddress(), {}, nullptr);
  const auto room = Main::instance()->currentroom;
  ASSERT_TRUE(settle(room));
  Globals::newconnection(false, false, fixtureAddress(), {}, nullptr);
  ASSERT_TRUE(EventLoopWait::until([&] { return mServer.connectionCount() == 2 && !mServer.isOpen(0); }));
  EXPECT_TRUE(mServer.received(0).isEmpty());
}

struct OwnCase {
  const char* address;  // %1 is the fixture's port
  const char* paddy;    // the host after the listed-address rule
};

void PrintTo(const OwnCase& c, std::ostream* os) { *os << c.address; }

class OwnAddress : public NewConnectionTest, public ::testing::WithParamInterface<OwnCase> {};

TEST_P(OwnAddress, IsNeverConnected) {
  TestResolver names({{QStringLiteral("me.example"), {QHostAddress(kInterface0)}}});
  // The listener every one of these would reach if it were connected.
  TestVivivuServer local(QHostAddress(QStringLiteral("127.0.0.1")));
  ASSERT_TRUE(local.listen());
  const QString address = QString::fromLatin1(GetParam().address).arg(local.port());
  Globals::newconnection(true, true, address, {}, nullptr);
  const auto room = Main::instance()->currentroom;
  EXPECT_EQ(room->Paddy, QString::fromLatin1(GetParam().paddy));
  ASSERT_TRUE(settle(room));
  EXPECT_EQ(room->LastErrorCode, 103);
  EventLoopWait::pump(50);
  EXPECT_EQ(local.connectionCount(), 0);
  EXPECT_EQ(mServer.connectionCount(), 0);
}

INSTANTIATE_TEST_SUITE_P(Addresses, OwnAddress,
                         ::testing::Values(OwnCase{"localhost:%1", ""}, OwnCase{"LocalHost:%1", ""},
                                           OwnCase{"127.0.0.1:%1", ""}, OwnCase{"192.0.2.2:%1", ""},
                                           OwnCase{"0.0.0.0:%1", "0.0.0.0"}, OwnCase{"127.0.0.3:%1", "127.0.0.3"},
                                           OwnCase{"me.example:%1", "me.example"}));

TEST_F(NewConnectionTest, NumericFormsOfLoopbackAreRefusedAfterTheSystemResolvesThem) {
  TestVivivuServer local(QHostAddress(QStringLiteral("127.0.0.1")));
  ASSERT_TRUE(local.listen());
  for (const char* host : {"127.1", "2130706433"}) {
    Globals::newconnection(true, false, QStringLiteral("%1:%2").arg(QLatin1String(host)).arg(local.port()), {},
                           nullptr);
    const auto room = Main::instance()->currentroom;
    ASSERT_TRUE(settle(room)) << host;
    EXPECT_EQ(room->LastErrorCode, 103) << host;
  }
  EventLoopWait::pump(50);
  EXPECT_EQ(local.connectionCount(), 0);
}

TEST_F(NewConnectionTest, TheCurrentFirstInterfaceAddressJoinsTheBlockList) {
  NetworkInterfaces::SetAddressesForTesting(QStringList{QStringLiteral("198.51.100.9")});
  Globals::newconnection(true, true, QStringLiteral("198.51.100.9:9998"), {}, nullptr);
  const auto room = Main::instance()->currentroom;
  EXPECT_EQ(room->Paddy, QString());
  EXPECT_TRUE(AddressPolicy::blockList().HasKey(QStringLiteral("198.51.100.9")));
  EXPECT_TRUE(AddressPolicy::blockList().HasKey(kInterface0));
  ASSERT_TRUE(settle(room));
  EXPECT_EQ(room->LastErrorCode, 103);
  // The refusal is reported in the room's log after the announcement.
  ASSERT_EQ(room->LogLines().size(), 2u);
  EXPECT_EQ(room->LogLines()[0].text, QStringLiteral("Connecting to: "));
  EXPECT_EQ(room->LogLines()[1].text, QStringLiteral("Server not found (Bad address?)"));
}

TEST_F(NewConnectionTest, BadPortsAndEmptyAddressesFailWithoutConnecting) {
  TestResolver names({});
  for (const auto& [address, code] :
       {std::pair{QStringLiteral("127.0.0.2:75534"), 107}, std::pair{QStringLiteral("127.0.0.2:"), 107},
        std::pair{QString(), 103}, std::pair{QStringLiteral("vivivu:///5"), 103}}) {
    Globals::newconnection(true, false, address, {}, nullptr);
    const auto room = Main::instance()->currentroom;
    ASSERT_TRUE(settle(room)) << address.toStdString();
    EXPECT_EQ(room->LastErrorCode, code) << address.toStdString();
  }
  EXPECT_EQ(Main::instance()->currentroom->Pport, 9998);
  EXPECT_EQ(names.lookups(), 0);
  EventLoopWait::pump(50);
  EXPECT_EQ(mServer.connectionCount(), 0);
}

}  // namespace
