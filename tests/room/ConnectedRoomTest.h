#pragma once
// A room connected to the scripted Vivivu server on loopback, in either
// byte order, past the server's greeting; the room is the main window's
// current tab.
#include "room/Connection.h"
#include "room/TheRoom.h"
#include "tests/room/RoomTestSupport.h"
#include "tests/support/EventLoopWait.h"
#include "tests/support/TestNetwork.h"

#include <gtest/gtest.h>

#include <memory>

class ConnectedRoomTest : public ::testing::TestWithParam<bool> {
 protected:
  void SetUp() override {
    mServer.speak(le(), 1);
    ASSERT_TRUE(mServer.listen());
    mHost.Install();
    mRoom = mRooms.Add();
    Globals::newconnection(false, false, QStringLiteral("127.0.0.2:%1/25").arg(mServer.port()), QStringLiteral("Ann"),
                           mRoom);
    ASSERT_TRUE(EventLoopWait::until([&] { return sent(MessageCode::Registration) == 1; }));
  }
  void TearDown() override { RoomHosting::SetRoomHost({}); }
  [[nodiscard]] bool le() const { return GetParam(); }

  // The client's messages of one code so far.
  [[nodiscard]] int sent(MessageCode code) const {
    if (mServer.connectionCount() == 0) return 0;
    int n = 0;
    for (const auto& f : mServer.frames(0))
      if (f.code == quint32(code)) ++n;
    return n;
  }

  TestVivivuServer mServer;
  TestAllowList mAllow{{QHostAddress(QStringLiteral("127.0.0.2"))}};
  RecordedHost mHost;
  MainWindowRooms mRooms;
  std::shared_ptr<TheRoom> mRoom;
};
