// Every client send, made on a live connection to the test server in each
// byte order, reaches the server as exactly the bytes that the send tables
// check, cut into one whole message per send with its four-letter code.
#include "protocol/ZivezaDudazi.h"

#include "tests/protocol/CapturingSocket.h"
#include "tests/support/EventLoopWait.h"
#include "tests/support/TestNetwork.h"
#include "tests/support/TestVivivuServer.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

namespace {

struct Send {
  const char* code;
  std::function<void(ZivezaDudazi&)> call;
};

// One call of each send that needs nothing but the socket. (The answer
// with a prop from the bag needs an open bag; its own tests cover it.)
const std::vector<Send>& AllSends() {
  static const std::vector<Send> sends = {
      {"talk", [](ZivezaDudazi& s) { s.sendTalk(5, QStringLiteral("hello")); }},
      {"xtlk", [](ZivezaDudazi& s) { s.sendXtlk(QStringLiteral("hi there"), 5); }},
      {"xwis", [](ZivezaDudazi& s) { s.sendWhisper(5, 9, QStringLiteral("psst")); }},
      {"gmsg", [](ZivezaDudazi& s) { s.sendGlobalMsg(QStringLiteral("to all")); }},
      {"rmsg", [](ZivezaDudazi& s) { s.sendRoomMsg(QStringLiteral("to the room")); }},
      {"smsg", [](ZivezaDudazi& s) { s.sendSusrMsg(QStringLiteral("to the operators")); }},
      {"ipts", [](ZivezaDudazi& s) { s.sendSignalMsg("signal", 9); }},
      {"usrF", [](ZivezaDudazi& s) { s.sendFace(3); }},
      {"usrC", [](ZivezaDudazi& s) { s.sendFaceColor(7); }},
      {"usrN", [](ZivezaDudazi& s) { s.sendUserName(QStringLiteral("Rowan"), false); }},
      {"uLoc", [](ZivezaDudazi& s) { s.sendUserLocation(100, 200); }},
      {"usrP", [](ZivezaDudazi& s) { s.sendPropDress({11, 12}); }},
      {"usrD", [](ZivezaDudazi& s) { s.sendMacroDress({11, 12, 13}, 3, 7); }},
      {"blow", [](ZivezaDudazi& s) { s.sendBlow(0, true, 5, {}, 0x70726F66, "data"); }},
      {"navR", [](ZivezaDudazi& s) { s.sendRoomNav(86); }},
      {"coLs", [](ZivezaDudazi& s) { s.sendDoorLoc(86, 3, 100, 200); }},
      {"pLoc", [](ZivezaDudazi& s) { s.sendSetPicLoc(86, 3, 200, 100); }},
      {"sSta", [](ZivezaDudazi& s) { s.sendSpotState(5, 86, 3, 1); }},
      {"opSn", [](ZivezaDudazi& s) { s.sendNewSpot(); }},
      {"opSd", [](ZivezaDudazi& s) { s.sendSpotDelete(3); }},
      {"lock", [](ZivezaDudazi& s) { s.sendLockRoom(86, 3); }},
      {"unlo", [](ZivezaDudazi& s) { s.sendUnlockroom(86, 3); }},
      {"rLst", [](ZivezaDudazi& s) { s.sendRoomListRequest(); }},
      {"uLst", [](ZivezaDudazi& s) { s.sendUserListRequest(); }},
      {"susr", [](ZivezaDudazi& s) { s.sendOperatorRequest("secret"); }},
      {"autr", [](ZivezaDudazi& s) { s.sendAutr("user:secret"); }},
      {"qFil", [](ZivezaDudazi& s) { s.sendFileQuery("room.png"); }},
      {"wimi", [](ZivezaDudazi& s) { s.sendGetip(); }},
      {"sInf", [](ZivezaDudazi& s) { s.sendExtendedInfoRequest(); }},
      {"ping", [](ZivezaDudazi& s) { s.sendPing(); }},
      {"pong", [](ZivezaDudazi& s) { s.sendPong(); }},
      {"draw", [](ZivezaDudazi& s) { s.sendDraw(false, true, 0xFF0000, 3, {10, 20, 30, 40}, 255, 0, 0); }},
      {"draw", [](ZivezaDudazi& s) { s.sendDrawEllipse(true, false, 255, 128, 0x00FF00, 0x0000FF, 2, {1, 2, 30, 40}); }},
      {"draw", [](ZivezaDudazi& s) { s.sendDrawText(10, 20, "words"); }},
      {"draw", [](ZivezaDudazi& s) { s.sendDrawClear(3); }},
      {"qAst", [](ZivezaDudazi& s) { s.sendPropRequest(12345); }},
      {"nPrp", [](ZivezaDudazi& s) { s.sendPropDrop(10, 20, 12345, 0); }},
      {"mPrp", [](ZivezaDudazi& s) { s.sendPropMove(10, 20, 1); }},
      {"dPrp", [](ZivezaDudazi& s) { s.sendPropDelete(1); }},
      {"bye ", [](ZivezaDudazi& s) { s.sendBye(); }},
  };
  return sends;
}

quint32 CodeOf(const char* letters) {
  return quint32(quint8(letters[0])) << 24 | quint32(quint8(letters[1])) << 16 | quint32(quint8(letters[2])) << 8 |
         quint32(quint8(letters[3]));
}

class Session final : public ZivezaDudazi {};

class SendsOnTheWire : public ::testing::TestWithParam<bool> {};

TEST_P(SendsOnTheWire, EachSendArrivesAsOneWholeMessageWithTheTestedBytes) {
  const bool littleEndian = GetParam();
  TestVivivuServer server;
  server.speak(littleEndian);
  ASSERT_TRUE(server.listen());
  TestAllowList allow({server.address()});

  Session live;
  live.Address = server.address().toString();
  live.ConnectDNS(true, server.port());
  ASSERT_TRUE(EventLoopWait::until([&] { return live.ryit; }));
  ASSERT_EQ(live.servertype, littleEndian);
  live.fullyloggedin = true;
  live.currentUserId = 0x1234;

  CapturingSocket expected(littleEndian, true);
  expected.currentUserId = live.currentUserId;
  expected.serverTextEncoding = live.serverTextEncoding;
  for (const Send& send : AllSends()) {
    send.call(live);
    send.call(expected);
  }
  ASSERT_EQ(expected.written.size(), AllSends().size());
  ASSERT_TRUE(EventLoopWait::until([&] { return server.frames(0).size() >= AllSends().size(); }));

  const auto frames = server.frames(0);
  ASSERT_EQ(frames.size(), AllSends().size());
  for (size_t i = 0; i < frames.size(); ++i) {
    SCOPED_TRACE(AllSends()[i].code);
    EXPECT_EQ(frames[i].code, CodeOf(AllSends()[i].code));
    EXPECT_EQ(frames[i].length, frames[i].body.size());
    EXPECT_EQ(frames[i].bytes.toHex(' '), expected.written[i].toHex(' '));
  }
}

INSTANTIATE_TEST_SUITE_P(ByteOrders, SendsOnTheWire, ::testing::Values(false, true),
                         [](const auto& info) { return info.param ? "LittleEndian" : "BigEndian"; });

}  // namespace
