#include "app/RoomHookup.h"

#include "common/ByteBlock.h"
#include "room/RoomHost.h"
#include "room/TheRoom.h"
#include "tests/support/FakeAlertService.h"
#include "tests/support/TestVivivuServer.h"

#include <gtest/gtest.h>

namespace {

TEST(RoomHookup, TheServersGoodbyeBoxGoesThroughTheAlertService) {
  ScopedFakeAlerts alerts;
  RoomHookup::Install();
  auto room = std::make_shared<TheRoom>();
  const ByteBlock m(TestVivivuServer::frame(MessageCode::ServerDown, 7, {}, false), false);
  room->PacketReceivedImpl(m.UInt32Value(0), m);
  RoomHosting::SetRoomHost({});
  ASSERT_EQ(alerts->messages.size(), 1u);
  EXPECT_EQ(alerts->messages[0].text, room->LogLines().back().text);
  EXPECT_FALSE(alerts->messages[0].text.isEmpty());
}

}  // namespace
