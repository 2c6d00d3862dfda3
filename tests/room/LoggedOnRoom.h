#pragma once
// A room logged on to the scripted Vivivu server in the byte order of the
// test's parameter (true: little-endian), so that what the room sends can be
// read back from the wire: the room is user 7 in room 25, alone.
#include "tests/room/ConnectedRoomTest.h"

class LoggedOnRoomTest : public ConnectedRoomTest {
 protected:
  static constexpr qint64 kOwnId = 7;
  static constexpr qint64 kRoomId = 25;

  void SetUp() override {
    Globals::CrashRingReset();
    ConnectedRoomTest::SetUp();
    if (HasFatalFailure()) return;
    send(MessageCode::UserStatus, kOwnId, Body(le()).i16(0).data());
    send(MessageCode::RoomDescription, 0, roomBody());
    send(MessageCode::UserEntered, kOwnId, arrival(kOwnId, "Ann"));
    ASSERT_TRUE(EventLoopWait::until([&] { return mRoom->fullyloggedin; }));
    // The own arrival announces the user and asks for the user and room
    // lists; the test's own sends count from after these have arrived.
    ASSERT_TRUE(EventLoopWait::until([&] {
      return sent(MessageCode::BlowThrough) == 1 && sent(MessageCode::UserList) == 1 &&
             sent(MessageCode::RoomList) == 1;
    }));
    mSeen = mServer.frames(0).size();
  }

  void send(MessageCode code, qint64 reference, const QByteArray& body = {}) {
    mServer.send(0, mServer.message(quint32(code), quint32(reference), body));
  }
  // The messages of one code the room sent since it logged on.
  [[nodiscard]] std::vector<TestVivivuServer::Frame> sentSinceLogOn(MessageCode code) const {
    std::vector<TestVivivuServer::Frame> found;
    const auto frames = mServer.frames(0);
    for (std::size_t i = mSeen; i < frames.size(); ++i)
      if (frames[i].code == quint32(code)) found.push_back(frames[i]);
    return found;
  }
  // A body field in the server's byte order.
  [[nodiscard]] qint64 int32At(const QByteArray& body, qsizetype at) const {
    return ByteBlock(body, le()).Int32Value(at);
  }
  [[nodiscard]] QByteArray roomBody() const { return LobbyDescription(le()); }
  [[nodiscard]] QByteArray arrival(qint64 id, const QByteArray& name) const { return ArrivalBody(le(), id, name); }

  std::size_t mSeen = 0;
};
