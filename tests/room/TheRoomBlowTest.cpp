// Blow-throughs from other clients: version checks, capability bytes,
// profiles, decorations, offers and the server's encoding announcement.
#include "common/Pref.h"
#include "common/Version.h"
#include "room/UserInfo.h"
#include "tests/room/RoomTestSupport.h"
#include "tests/support/TestClock.h"

#include <gtest/gtest.h>

namespace {

using BlowTest = RoomMessageTest;

INSTANTIATE_TEST_SUITE_P(ByteOrders, BlowTest, ::testing::Values(false, true),
                         [](const auto& info) { return info.param ? "LittleEndian" : "BigEndian"; });

QByteArray blowBody(const char (&sub)[5], const QByteArray& data, bool le) {
  return Body(le).i32(FourLetterCode(sub)).bytes(data).data();
}

TEST_P(BlowTest, AnEncodingAnnouncementSetsOnlyAKnownEncoding) {
  const QByteArray name("macintosh");
  receive(Message(MessageCode::BlowThrough, 0x4F434E45, name, le()));
  EXPECT_EQ(mRoom->serverTextEncoding, QStringLiteral("macintosh"));
  receive(Message(MessageCode::BlowThrough, 0x4F434E45, QByteArray("x-no-such"), le()));
  EXPECT_EQ(mRoom->serverTextEncoding, QStringLiteral("macintosh"));
  EXPECT_EQ(DebugLinesWith(QStringLiteral("x-no-such")).size(), 1);
  // On the wire a little-endian server writes the reference as "ENCO".
  const ByteBlock m = Message(MessageCode::BlowThrough, 0x4F434E45, QByteArray("UTF-8"), le());
  EXPECT_EQ(m.Bytes().mid(8, 4), le() ? QByteArray("ENCO") : QByteArray("OCNE"));
  receive(m);
  EXPECT_EQ(mRoom->serverTextEncoding.toUpper(), QStringLiteral("UTF-8"));
}

TEST_P(BlowTest, TheDecorationIdIsReadLikeANumber) {
  mRoom->AppendRoomuser(QStringLiteral("ann"), 7, 0, 0, 0, 0, ByteBlock(), false);
  const auto ann = mRoom->getUser(7);
  const struct {
    QByteArray text;
    qint64 id;
  } cases[] = {{" 12 \0", 12}, {"-3\0", 0}, {"abc\0", 0}, {"7.9", 7}, {"", 0}};
  for (const auto& c : cases) {
    ann->currentDecorationID = 99;
    receive(Message(MessageCode::BlowThrough, 7, blowBody("deco", c.text, le()), le()));
    EXPECT_EQ(ann->currentDecorationID, c.id) << c.text.constData();
  }
}

TEST_P(BlowTest, OffersKeepTheLastValidOne) {
  TestClock clock;
  mRoom->AppendRoomuser(QStringLiteral("ann"), 7, 0, 0, 0, 0, ByteBlock(), false);
  for (const char* text : {"0", "", "abc"})
    receive(Message(MessageCode::BlowThrough, 7, blowBody("offe", QByteArray(text) + '\0', le()), le()));
  EXPECT_EQ(mRoom->pendingOfferDecoID, 0);
  EXPECT_TRUE(mRoom->LogLines().empty());
  receive(Message(MessageCode::BlowThrough, 7, blowBody("offe", "5\0", le()), le()));
  clock.advanceMs(1000);
  receive(Message(MessageCode::BlowThrough, 7, blowBody("offe", "6\0", le()), le()));
  EXPECT_EQ(mRoom->pendingOfferDecoID, 6);
  EXPECT_EQ(mRoom->pendingOfferDecoFromNick, QStringLiteral("ann"));
  EXPECT_DOUBLE_EQ(mRoom->pendingOfferDecoExpiresAt, Clock::EpochSeconds() + 60);
  EXPECT_EQ(mRoom->LogLines().back().text,
            QStringLiteral("*** ann has offered you their nick decoration. Type ~acceptdeco to save it."));
}

TEST_P(BlowTest, CapabilityBytesFromOthersAreStoredAndOwnOnesIgnored) {
  mRoom->currentUserId = 7;
  mRoom->AppendRoomuser(QStringLiteral("me"), 7, 0, 0, 0, 0, ByteBlock(), false);
  mRoom->AppendRoomuser(QStringLiteral("bob"), 9, 0, 0, 0, 0, ByteBlock(), false);
  receive(Message(MessageCode::BlowThrough, 7, blowBody("info", "\x05", le()), le()));
  receive(Message(MessageCode::BlowThrough, 9, blowBody("info", "\x06", le()), le()));
  receive(Message(MessageCode::BlowThrough, 9, blowBody("infO", "\x08", le()), le()));
  EXPECT_EQ(mRoom->getUser(7)->blowflags, 0);
  EXPECT_EQ(mRoom->getUser(9)->blowflags, 8);
  // Without its byte the message fails and nothing is stored.
  receive(Message(MessageCode::BlowThrough, 9, blowBody("infO", "", le()), le()));
  EXPECT_EQ(mRoom->getUser(9)->blowflags, 8);
}

TEST_P(BlowTest, VersionAnswersAreShownAndProfilesNamed) {
  mRoom->AppendRoomuser(QStringLiteral("bob"), 9, 0, 0, 0, 0, ByteBlock(), false);
  receive(
      Message(MessageCode::BlowThrough, 55, blowBody("vers", "x is on Quillhaven v5.2.13 for Windows\0", le()), le()));
  receive(Message(MessageCode::BlowThrough, 9, blowBody("proF", "likes tea\0", le()), le()));
  ASSERT_EQ(mRoom->LogLines().size(), 2u);
  EXPECT_EQ(mRoom->LogLines()[0].colour, 0x505000u);
  EXPECT_EQ(mRoom->LogLines()[1].text, QStringLiteral("bob Profile:\nlikes tea"));
  EXPECT_EQ(mRoom->LogLines()[1].colour, 0x500050u);
}

}  // namespace
