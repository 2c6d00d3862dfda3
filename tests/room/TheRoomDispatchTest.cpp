#include "protocol/MessageCodes.h"
#include "protocol/PacketLog.h"
#include "room/TheRoom.h"
#include "room/UserInfo.h"
#include "tests/room/RoomTestSupport.h"

#include <gtest/gtest.h>

#include <set>

namespace {

using DispatchTest = RoomMessageTest;

INSTANTIATE_TEST_SUITE_P(ByteOrders, DispatchTest, ::testing::Values(false, true),
                         [](const auto& info) { return info.param ? "LittleEndian" : "BigEndian"; });

TEST(DispatchTable, EveryCodeTheServerSendsHasExactlyOneHandler) {
  std::set<quint32> handled;
  for (const TheRoom::HandlerRow& row : TheRoom::Handlers()) {
    EXPECT_TRUE(handled.insert(quint32(row.code)).second) << FindMessageCode(quint32(row.code))->letters;
    const MessageCodeRow* known = FindMessageCode(quint32(row.code));
    ASSERT_NE(known, nullptr);
    EXPECT_NE(known->direction, MessageDirection::ToServer) << known->letters << " is never received";
    EXPECT_NE(row.handler, nullptr);
  }
  for (const MessageCodeRow& row : kMessageCodes) {
    const bool received = row.direction != MessageDirection::ToServer;
    EXPECT_EQ(TheRoom::HandlerFor(quint32(row.code)) != nullptr, received) << row.letters;
  }
  EXPECT_EQ(TheRoom::Handlers().size(), 49u);
}

TEST_P(DispatchTest, AnUnknownCodeShowsItsBytesAsTheServerSentThem) {
  receive(Message(FourLetterCode("zzzz"), 0, {}, le()));
  receive(Message(FourLetterCode("abcd"), 0, {}, le()));
  receive(Message(FourLetterCode("TALK"), 0, QByteArray("hi", 3), le()));
  ASSERT_EQ(mRoom->LogLines().size(), 3u);
  EXPECT_EQ(mRoom->LogLines()[0].text, QStringLiteral("Unhandled protocol: zzzz"));
  EXPECT_EQ(mRoom->LogLines()[1].text,
            le() ? QStringLiteral("Unhandled protocol: dcba") : QStringLiteral("Unhandled protocol: abcd"));
  EXPECT_EQ(mRoom->LogLines()[2].text,
            le() ? QStringLiteral("Unhandled protocol: KLAT") : QStringLiteral("Unhandled protocol: TALK"));
  for (const auto& line : mRoom->LogLines()) EXPECT_EQ(line.colour, 0x0000FFu);
}

TEST_P(DispatchTest, CodesWithoutActionAreConsumedSilently) {
  receive(MessageCode::Rep2, 0);
  receive(MessageCode::Version, 0);
  receive(MessageCode::Pong, 0);
  EXPECT_TRUE(mRoom->LogLines().empty());
}

TEST_P(DispatchTest, AShortMessageIsBadlyStructured) {
  const ByteBlock shortOne(Message(MessageCode::Talk, 0, {}, le()).Bytes().first(8), le());
  mRoom->PacketReceivedImpl(quint32(MessageCode::Talk), shortOne);
  ASSERT_EQ(mRoom->LogLines().size(), 1u);
  EXPECT_EQ(mRoom->LogLines()[0].text,
            le() ? QStringLiteral("Unhandled protocol: Badly structured data from server - klat")
                 : QStringLiteral("Unhandled protocol: Badly structured data from server - talk"));
}

TEST_P(DispatchTest, ATruncatedMessageIsCaughtAndTheNextOneWorks) {
  receive(MessageCode::ScriptSignal, 5);  // header only: the target id is missing
  const QStringList caught = DebugLinesWith(QStringLiteral("[PacketReceived] caught "));
  ASSERT_EQ(caught.size(), 1);
  EXPECT_TRUE(caught[0].contains(QStringLiteral("[PacketReceived] caught OutOfBoundsException errno=")));
  EXPECT_TRUE(caught[0].contains(le() ? QStringLiteral(" in packet stpi (0x69707473, 12 bytes): msg='")
                                      : QStringLiteral(" in packet ipts (0x69707473, 12 bytes): msg='")))
      << caught[0].toStdString();
  receive(MessageCode::Talk, 0, QByteArray("hello", 6));
  EXPECT_EQ(logTexts(), QStringList{QStringLiteral("*** hello")});
}

TEST_P(DispatchTest, ThePacketLogNamesEachMessage) {
  struct ResetSink {
    ~ResetSink() { PacketLog::SetSink({}); }
  } reset;
  QStringList labels, texts;
  std::vector<quint32> colours;
  PacketLog::SetSink([&](const QString& label, quint32 colour, const QString& text) {
    // The logon that answers the greeting is logged as sent; only received
    // messages count here.
    if (colour == PacketLog::kSentColour) return;
    labels << label;
    colours.push_back(colour);
    texts << text;
  });
  mRoom->logpackets = 1;
  receive(MessageCode::Talk, 7, QByteArray(23, 'a') + '\0');
  mRoom->PacketReceivedImpl(quint32(MessageCode::Greeting), ByteBlock(QByteArray(12, '\0'), le()));
  receive(MessageCode::Json, 0, R"({"name":"ptoken","body":{"t":"0123456789abcdef"}})");
  ASSERT_EQ(labels.size(), 3);
  EXPECT_EQ(labels[0], le() ? QStringLiteral("klat[24][7]") : QStringLiteral("talk[24][7]"));
  EXPECT_EQ(colours[0], 0xDD0000u);
  EXPECT_EQ(texts[0].count(QStringLiteral("\\x")), 24);
  EXPECT_EQ(labels[1], QStringLiteral("[0][0]"));
  EXPECT_FALSE(texts[2].contains(QStringLiteral("\\x30")));  // no byte of the token
}

TEST_P(DispatchTest, AHandlerThatFailsHalfWayKeepsWhatItDid) {
  mRoom->AppendRoomuser(QStringLiteral("ann"), 7, 10, 10, 0, 0, ByteBlock(), false);
  const auto ann = mRoom->getUser(7);
  mRoom->dressprops(ann, false, {1, 2}, false, false);
  // Face 3, colour 4, then one whole prop entry and two stray bytes.
  receive(MessageCode::UserOutfit, 7, Body(le()).i16(3).i16(4).i32(1).i32(9).i32(0).bytes("xx").data());
  EXPECT_EQ(ann->face, 3);
  EXPECT_EQ(ann->facecolor, 4);
  EXPECT_EQ(ann->toPropIds(), (QList<qint64>{1, 2}));
  EXPECT_EQ(DebugLinesWith(QStringLiteral("[PacketReceived] caught ")).size(), 1);
}

}  // namespace
