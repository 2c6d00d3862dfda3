// Random frames of every code the server sends, in both byte orders, into a
// logged-on room: none may crash or hang it, and what it keeps grows no
// faster than the messages that fill it.
#include "room/TheRoom.h"
#include "room/UserInfo.h"
#include "tests/room/RoomTestSupport.h"

#include <gtest/gtest.h>

#include <random>

namespace {

TEST(RoomRandomFrames, NoFrameCrashesHangsOrGrowsTheRoomWithoutBound) {
  MainWindowRooms rooms;
  std::mt19937 random(20261217);
  const auto& handlers = TheRoom::Handlers();
  for (const bool le : {false, true}) {
    auto room = rooms.Add();
    room->servertype = le;
    room->fullyloggedin = true;
    room->currentUserId = 7;
    constexpr int kFrames = 20000;
    int arrivals = 0;
    for (int i = 0; i < kFrames; ++i) {
      const auto& row = handlers[random() % handlers.size()];
      const qsizetype length = random() % 4 == 0 ? qsizetype(random() % 400) : qsizetype(random() % 32);
      QByteArray body(length, '\0');
      for (char& c : body) c = char(random() % 4 == 0 ? random() : random() % 8);
      const qint64 reference = random() % 3 == 0 ? 7 : qint64(random() % 16) - 2;
      if (row.code == MessageCode::UserEntered || row.code == MessageCode::RoomUsers) ++arrivals;
      const ByteBlock m = Message(row.code, reference, body, le);
      room->PacketReceivedImpl(m.UInt32Value(0), m);
      // Occupants come only from arrivals: one per "nprs", and no more
      // than three 124-byte records fit in a list of under 400 bytes.
      ASSERT_LE(room->user.size(), size_t(arrivals) * 3);
      // A room description empties the loose props and brings at most
      // its 16-bit count; every other message adds at most one.
      ASSERT_LE(room->loosepropsid.size(), size_t(32768 + i));
    }
    EXPECT_LE(room->LogLines().size(), size_t(kFrames) * 2);
    EXPECT_LE(room->draw.size(), size_t(kFrames));
  }
}

}  // namespace
