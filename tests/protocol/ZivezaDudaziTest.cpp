#include "protocol/ZivezaDudazi.h"

#include "common/CrashRing.h"
#include "common/Pref.h"
#include "common/RuntimeException.h"
#include "common/Version.h"
#include "protocol/LogonMessage.h"
#include "tests/protocol/KnownUser.h"
#include "tests/protocol/WireBytes.h"
#include "tests/support/EventLoopWait.h"
#include "tests/support/TempHome.h"
#include "tests/support/TestClock.h"
#include "tests/support/TestNetwork.h"
#include "tests/support/TestVivivuServer.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

constexpr quint32 kTalk = quint32(MessageCode::Talk);
constexpr quint32 kPing = quint32(MessageCode::Ping);
constexpr quint32 kRoom = quint32(MessageCode::RoomDescription);
constexpr quint32 kRegi = quint32(MessageCode::Registration);

class SessionSocket final : public ZivezaDudazi {
 public:
  int connects = 0;
  int dataSent = 0;
  std::vector<bool> greetedAtConnect;
  std::vector<std::pair<quint32, QByteArray>> packets;
  std::vector<qint64> errors;
  // Logs on when the greeting arrives, as the room does.
  bool answerGreeting = false;
  std::function<void(quint32)> onPacket;

 protected:
  void Connected() override {
    ++connects;
    greetedAtConnect.push_back(ryit);
  }
  void DataSent() override { ++dataSent; }
  void PacketReceived(quint32 code, const ByteBlock& message) override {
    packets.emplace_back(code, message.Bytes());
    if (answerGreeting && code == quint32(MessageCode::Greeting)) sendRegistration();
    if (onPacket) onPacket(code);
  }
  void Event_Error(qint64 code) override { errors.push_back(code); }
};

class SendBye : public ::testing::TestWithParam<bool> {};

TEST_P(SendBye, WritesA12ByteHeaderInTheSessionByteOrder) {
  const bool littleEndian = GetParam();
  TestVivivuServer server;
  ASSERT_TRUE(server.listen());
  TestAllowList allow({server.address()});
  SessionSocket s;
  s.servertype = littleEndian;
  s.Address = server.address().toString();
  s.ConnectDNS(true, server.port());
  ASSERT_TRUE(EventLoopWait::until([&] { return s.connects == 1; }));

  s.fullyloggedin = true;  // the logoff goes through the logon gate
  s.sendBye();
  s.Flush();
  ASSERT_TRUE(EventLoopWait::until([&] { return server.connectionCount() == 1 && server.received(0).size() >= 12; }));
  EventLoopWait::pump(30);
  const QByteArray expected = WireBytes(littleEndian).code(MessageCode::Bye).zeros(8).done();
  EXPECT_EQ(server.received(0), expected);
}

INSTANTIATE_TEST_SUITE_P(ByteOrders, SendBye, ::testing::Values(false, true));

// A session against the test server speaking the byte order of the parameter
// (true: little-endian).
class Session : public TempHomeTest, public ::testing::WithParamInterface<bool> {
 protected:
  void SetUp() override {
    Pref::resetToInitialValues();
    ASSERT_TRUE(server.listen());
    server.speak(GetParam(), 77);
  }
  void TearDown() override { Pref::resetToInitialValues(); }

  // Connects and waits for the greeting's event.
  void connectAndGreet() {
    const size_t greetings = handshakes();
    s.Address = server.address().toString();
    s.ConnectDNS(true, server.port());
    ASSERT_TRUE(EventLoopWait::until([&] { return handshakes() > greetings; }));
  }
  [[nodiscard]] size_t handshakes() const {
    return size_t(std::count_if(s.packets.begin(), s.packets.end(),
                                [](const auto& p) { return p.first == quint32(MessageCode::Greeting); }));
  }
  [[nodiscard]] bool le() const { return GetParam(); }
  // The known user's logon as this build sends it (its own version number).
  [[nodiscard]] QByteArray annLogon(bool retry) const {
    return LogonMessage::Build(KnownUserLogon(Globals::AppVersionShort(), le(), retry)).Bytes();
  }
  static void knownUser() {
    Pref::setNametext(QStringLiteral("Ann"));
    Pref::clientIdA = kKnownClientIdA;
    Pref::clientIdB = kKnownClientIdB;
  }

  TestVivivuServer server;
  TestAllowList allow{{QHostAddress(QStringLiteral("127.0.0.2"))}};
  SessionSocket s;
};

TEST_P(Session, GreetingSettlesTheByteOrderAndMessagesArriveWholeHoweverTheyAreSplit) {
  connectAndGreet();
  ASSERT_EQ(s.packets.size(), 1u);
  EXPECT_EQ(s.packets[0].second, QByteArray(12, '\0'));
  EXPECT_TRUE(s.ryit);
  EXPECT_EQ(s.servertype, le());

  const QByteArray talk = server.message(kTalk, 5, "hello");
  const QByteArray ping = server.message(kPing, 9);
  const QByteArray room = server.message(kRoom, 1, QByteArray(40, 'r'));
  const QByteArray stream = talk + ping + room + talk;
  // Split in pieces that cut headers and bodies, then all in one write.
  server.play(0, TestVivivuServer::pieces(stream, 7));
  server.play(0, {stream});
  ASSERT_TRUE(EventLoopWait::until([&] { return s.packets.size() == 9; }));
  const std::vector<std::pair<quint32, QByteArray>> one = {{kTalk, talk}, {kPing, ping}, {kRoom, room}, {kTalk, talk}};
  for (size_t i = 0; i < 8; ++i) EXPECT_EQ(s.packets[1 + i], one[i % 4]) << i;
  EXPECT_EQ(s.packets[1].second.left(4), TestVivivuServer::codeBytes(MessageCode::Talk, le()));
  EXPECT_TRUE(s.errors.empty());
}

TEST_P(Session, ALengthPastTheLimitClosesTheConnectionWith102) {
  connectAndGreet();
  ByteBlock huge(server.message(kTalk, 0), le());
  huge.setInt32Value(4, 16 * 1024 * 1024 + 1);
  server.send(0, huge.Bytes());
  ASSERT_TRUE(EventLoopWait::until([&] { return !s.errors.empty(); }));
  EXPECT_EQ(s.errors, std::vector<qint64>{102});
  EXPECT_TRUE(Globals::DumpCrashLog().contains(QStringLiteral("message announces a body of 16777217 bytes")));
  EXPECT_FALSE(s.IsConnected());
  EXPECT_TRUE(EventLoopWait::until([&] { return !server.isOpen(0); }));
  EXPECT_EQ(s.packets.size(), 1u);
}

TEST_P(Session, MessagesBehindAFailedHandlerAreCutWithoutNewBytes) {
  connectAndGreet();
  s.onPacket = [&](quint32 code) {
    if (code == kTalk && s.packets.size() == 2) throw OutOfBoundsException(QStringLiteral("bad talk"));
  };
  server.send(0, server.message(kTalk, 1, "a") + server.message(kPing, 2));
  ASSERT_TRUE(EventLoopWait::until([&] { return s.packets.size() == 3; }));
  EXPECT_EQ(s.packets[2].first, kPing);
  EXPECT_TRUE(s.IsConnected());
}

TEST_P(Session, LogonIsTheKnownUsersExactBytesAndGoesOutOncePerConnection) {
  knownUser();
  s.answerGreeting = true;
  connectAndGreet();
  ASSERT_TRUE(EventLoopWait::until([&] { return server.frames(0).size() == 1; }));
  const TestVivivuServer::Frame regi = server.frames(0)[0];
  EXPECT_EQ(regi.code, kRegi);
  EXPECT_EQ(regi.length, 128);
  EXPECT_EQ(regi.bytes.toHex(' '), annLogon(false).toHex(' '));
  EXPECT_EQ(regi.bytes.mid(20, 4), QByteArray("\x03"
                                              "Ann"));
  EXPECT_EQ(regi.bytes.mid(12, 4), le() ? QByteArray::fromHex("44332211") : QByteArray::fromHex("11223344"));
  EXPECT_TRUE(s.sentregi);
  EXPECT_EQ(s.dataSent, 0);

  // The greeting's branch again on the same connection: nothing more goes out.
  s.sendRegistration();
  EventLoopWait::pump(50);
  EXPECT_EQ(server.received(0).size(), 140);
}

TEST_P(Session, AReconnectWaitsForAFreshGreetingAndLogsOnAgain) {
  knownUser();
  s.answerGreeting = true;
  connectAndGreet();
  ASSERT_TRUE(EventLoopWait::until([&] { return server.frames(0).size() == 1; }));

  // The room marks the logon as done; the server then drops the connection
  // and the room opens a new one.
  s.retryregistration = true;
  s.pwSent = true;
  s.serverTextEncoding = QStringLiteral("UTF-8");
  server.closeConnection(0);
  ASSERT_TRUE(EventLoopWait::until([&] { return !s.errors.empty(); }));
  EXPECT_EQ(s.errors, std::vector<qint64>{102});
  connectAndGreet();
  ASSERT_EQ(s.greetedAtConnect, (std::vector<bool>{false, false}));
  EXPECT_EQ(s.serverTextEncoding, QStringLiteral("windows-1252"));
  EXPECT_FALSE(s.pwSent);
  ASSERT_TRUE(EventLoopWait::until([&] { return server.connectionCount() == 2 && server.frames(1).size() == 1; }));
  EXPECT_EQ(server.frames(1)[0].bytes.toHex(' '), annLogon(true).toHex(' '));
  EXPECT_EQ(handshakes(), 2u);
}

TEST_P(Session, ConnectingStampsBothTimesAndEveryArrivalStampsTheInboundOne) {
  TestClock clock;
  const qint64 atConnect = Clock::Ticks();
  connectAndGreet();
  EXPECT_EQ(s.lastInboundTicks, atConnect);
  EXPECT_EQ(s.lastOutboundTicks, atConnect);
  EXPECT_TRUE(Globals::DumpCrashLog().contains(QStringLiteral("socket connected: 127.0.0.2:") +
                                               QString::number(server.port())));

  // Half a header is an arrival too, though nothing can be delivered yet.
  clock.advanceMs(1000);
  const qint64 later = Clock::Ticks();
  ASSERT_EQ(later, atConnect + 60);
  server.send(0, server.message(kPing, 1).left(6));
  ASSERT_TRUE(EventLoopWait::until([&] { return s.lastInboundTicks == later; }));
  EXPECT_EQ(s.lastOutboundTicks, atConnect);
  EXPECT_EQ(s.packets.size(), 1u);
}

INSTANTIATE_TEST_SUITE_P(ByteOrders, Session, ::testing::Values(false, true),
                         [](const auto& info) { return info.param ? "LittleEndian" : "BigEndian"; });

}  // namespace
