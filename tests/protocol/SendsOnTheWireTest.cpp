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
  MessageCode code;
  std::function<void(ZivezaDudazi&)> call;
};

// One call of each send that needs nothing but the socket. (The answer
// with a prop from the bag needs an open bag; its own tests cover it.)
const std::vector<Send>& AllSends() {
  static const std::vector<Send> sends = {
      {MessageCode::Talk, [](ZivezaDudazi& s) { s.sendTalk(5, QStringLiteral("hello")); }},
      {MessageCode::EncipheredTalk, [](ZivezaDudazi& s) { s.sendXtlk(QStringLiteral("hi there"), 5); }},
      {MessageCode::EncipheredWhisper, [](ZivezaDudazi& s) { s.sendWhisper(5, 9, QStringLiteral("psst")); }},
      {MessageCode::GlobalMessage, [](ZivezaDudazi& s) { s.sendGlobalMsg(QStringLiteral("to all")); }},
      {MessageCode::RoomMessage, [](ZivezaDudazi& s) { s.sendRoomMsg(QStringLiteral("to the room")); }},
      {MessageCode::OperatorsMessage, [](ZivezaDudazi& s) { s.sendSusrMsg(QStringLiteral("to the operators")); }},
      {MessageCode::ScriptSignal, [](ZivezaDudazi& s) { s.sendSignalMsg("signal", 9); }},
      {MessageCode::UserFace, [](ZivezaDudazi& s) { s.sendFace(3); }},
      {MessageCode::UserColour, [](ZivezaDudazi& s) { s.sendFaceColor(7); }},
      {MessageCode::UserName, [](ZivezaDudazi& s) { s.sendUserName(QStringLiteral("Rowan"), false); }},
      {MessageCode::UserLocation, [](ZivezaDudazi& s) { s.sendUserLocation(100, 200); }},
      {MessageCode::UserProps,
       [](ZivezaDudazi& s) {
         s.sendPropDress({11, 12});
       }},
      {MessageCode::UserOutfit,
       [](ZivezaDudazi& s) {
         s.sendMacroDress({11, 12, 13}, 3, 7);
       }},
      {MessageCode::BlowThrough, [](ZivezaDudazi& s) { s.sendBlow(0, true, 5, {}, FourLetterCode("prof"), "data"); }},
      {MessageCode::RoomNavigate, [](ZivezaDudazi& s) { s.sendRoomNav(86); }},
      {MessageCode::SpotMove, [](ZivezaDudazi& s) { s.sendDoorLoc(86, 3, 100, 200); }},
      {MessageCode::SpotPictureMove, [](ZivezaDudazi& s) { s.sendSetPicLoc(86, 3, 200, 100); }},
      {MessageCode::SpotState, [](ZivezaDudazi& s) { s.sendSpotState(5, 86, 3, 1); }},
      {MessageCode::SpotNew, [](ZivezaDudazi& s) { s.sendNewSpot(); }},
      {MessageCode::SpotDelete, [](ZivezaDudazi& s) { s.sendSpotDelete(3); }},
      {MessageCode::DoorLock, [](ZivezaDudazi& s) { s.sendLockRoom(86, 3); }},
      {MessageCode::DoorUnlock, [](ZivezaDudazi& s) { s.sendUnlockroom(86, 3); }},
      {MessageCode::RoomList, [](ZivezaDudazi& s) { s.sendRoomListRequest(); }},
      {MessageCode::UserList, [](ZivezaDudazi& s) { s.sendUserListRequest(); }},
      {MessageCode::OperatorRequest, [](ZivezaDudazi& s) { s.sendOperatorRequest("secret"); }},
      {MessageCode::Credentials, [](ZivezaDudazi& s) { s.sendAutr("user:secret"); }},
      {MessageCode::FileQuery, [](ZivezaDudazi& s) { s.sendFileQuery("room.png"); }},
      {MessageCode::OwnAddressQuery, [](ZivezaDudazi& s) { s.sendGetip(); }},
      {MessageCode::ExtendedInfo, [](ZivezaDudazi& s) { s.sendExtendedInfoRequest(); }},
      {MessageCode::Ping, [](ZivezaDudazi& s) { s.sendPing(); }},
      {MessageCode::Pong, [](ZivezaDudazi& s) { s.sendPong(); }},
      {MessageCode::Draw,
       [](ZivezaDudazi& s) {
         s.sendDraw(false, true, 0xFF0000, 3, {10, 20, 30, 40}, 255, 0, 0);
       }},
      {MessageCode::Draw,
       [](ZivezaDudazi& s) {
         s.sendDrawEllipse(true, false, 255, 128, 0x00FF00, 0x0000FF, 2, {1, 2, 30, 40});
       }},
      {MessageCode::Draw, [](ZivezaDudazi& s) { s.sendDrawText(10, 20, "words"); }},
      {MessageCode::Draw, [](ZivezaDudazi& s) { s.sendDrawClear(3); }},
      {MessageCode::PropRequest, [](ZivezaDudazi& s) { s.sendPropRequest(12345); }},
      {MessageCode::PropDrop, [](ZivezaDudazi& s) { s.sendPropDrop(10, 20, 12345, 0); }},
      {MessageCode::PropMove, [](ZivezaDudazi& s) { s.sendPropMove(10, 20, 1); }},
      {MessageCode::PropDelete, [](ZivezaDudazi& s) { s.sendPropDelete(1); }},
      {MessageCode::Bye, [](ZivezaDudazi& s) { s.sendBye(); }},
  };
  return sends;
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
    const MessageCodeRow* row = FindMessageCode(frames[i].code);
    ASSERT_NE(row, nullptr);
    SCOPED_TRACE(row->name);
    EXPECT_EQ(row->code, AllSends()[i].code);
    EXPECT_NE(row->direction, MessageDirection::FromServer);
    EXPECT_EQ(frames[i].length, frames[i].body.size());
    EXPECT_EQ(frames[i].bytes.toHex(' '), expected.written[i].toHex(' '));
  }
}

INSTANTIATE_TEST_SUITE_P(ByteOrders, SendsOnTheWire, ::testing::Values(false, true),
                         [](const auto& info) { return info.param ? "LittleEndian" : "BigEndian"; });

}  // namespace
