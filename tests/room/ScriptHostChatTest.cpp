// The script host's chat and message operations, read back from the wire
// of the scripted server.
#include "tests/room/ScriptHostSupport.h"

#include "common/RuntimeException.h"

#include <gtest/gtest.h>

namespace {

class ScriptChatTest : public ScriptHostTest {
 protected:
  // The text bodies (without their closing zero) of the sends of one code.
  [[nodiscard]] QList<QByteArray> texts(MessageCode code) const {
    QList<QByteArray> found;
    for (const auto& frame : sentSinceLogOn(code)) found << frame.body.chopped(1);
    return found;
  }
  void waitFor(MessageCode code, qsizetype count) {
    ASSERT_TRUE(EventLoopWait::until([&] { return qsizetype(sentSinceLogOn(code).size()) == count; }));
  }
};
INSTANTIATE_TEST_SUITE_P(ByteOrders, ScriptChatTest, ::testing::Values(false, true),
                         [](const auto& info) { return info.param ? "LittleEndian" : "BigEndian"; });

TEST_P(ScriptChatTest, TalkGoesOutAsThePlainTalkOfTheUser) {
  host().SAY(QStringLiteral("hello"));
  host().SAY(QString());
  host().SAYAT(10, -20, QStringLiteral("hi"));
  host().SAYAT(1, 2, QString());
  waitFor(MessageCode::Talk, 4);
  EXPECT_EQ(texts(MessageCode::Talk), (QList<QByteArray>{"hello", "", "@10,-20 hi", "@1,2 "}));
  for (const auto& frame : sentSinceLogOn(MessageCode::Talk)) EXPECT_EQ(frame.reference, quint32(kOwnId));
}

TEST_P(ScriptChatTest, ServerMessagesGoOutUnderTheirCodes) {
  host().GLOBALMSG(QStringLiteral("to all"));
  host().SUSRMSG(QStringLiteral("to ops"));
  host().ROOMMSG(QString(300, u'a'));
  host().ROOMMSG(QString(200, QChar(0x00E9)));
  waitFor(MessageCode::RoomMessage, 2);
  waitFor(MessageCode::GlobalMessage, 1);
  waitFor(MessageCode::OperatorsMessage, 1);
  EXPECT_EQ(texts(MessageCode::GlobalMessage), QList<QByteArray>{"to all"});
  EXPECT_EQ(texts(MessageCode::OperatorsMessage), QList<QByteArray>{"to ops"});
  const auto rooms = texts(MessageCode::RoomMessage);
  EXPECT_EQ(rooms[0], QByteArray(254, 'a'));
  // Cut at whole characters of the UTF-8 form, then sent in the server's
  // encoding.
  EXPECT_EQ(rooms[1], QByteArray(127, '\xE9'));
}

TEST_P(ScriptChatTest, AWhisperGoesToItsTarget) {
  host().PRIVATEMSG(42, QStringLiteral("psst"));
  waitFor(MessageCode::EncipheredWhisper, 1);
  const auto frame = sentSinceLogOn(MessageCode::EncipheredWhisper)[0];
  EXPECT_EQ(frame.reference, quint32(kOwnId));
  EXPECT_EQ(int32At(frame.body, 0), 42);
}

TEST_P(ScriptChatTest, LocalMessagesAndLogLinesStayOnThisClient) {
  host().LOCALMSG(QStringLiteral("only here"));
  host().LOGMSG(QStringLiteral("plain"));
  host().LOGMSG(QStringLiteral("blue"), 0x0000FF);
  host().SAY(QStringLiteral("marker"));
  waitFor(MessageCode::Talk, 1);
  EXPECT_EQ(sentSinceLogOn(MessageCode::Talk).size(), 1u) << "nothing but the marker went out";
  const auto& lines = mRoom->LogLines();
  ASSERT_GE(lines.size(), 3u);
  const auto at = lines.size() - 3;
  EXPECT_TRUE(lines[at].text.contains(QStringLiteral("only here")));
  EXPECT_EQ(lines[at + 1].text, QStringLiteral("plain"));
  EXPECT_EQ(lines[at + 1].colour, 0u);
  EXPECT_EQ(lines[at + 2].text, QStringLiteral("blue"));
  EXPECT_EQ(lines[at + 2].colour, 0x0000FFu);
}

TEST_P(ScriptChatTest, TheStatusTextFollowsOnlyTheActiveTab) {
  statusText = QStringLiteral("Ready");
  host().STATUSMSG(QStringLiteral("READY"));
  EXPECT_EQ(statusText, QStringLiteral("Ready")) << "a text equal but for case is left";
  host().STATUSMSG(QStringLiteral("Busy & working"));
  EXPECT_EQ(statusText, QStringLiteral("Busy & working"));
  const auto background = mRooms.Add(false);
  background->DaveveViridaz->STATUSMSG(QStringLiteral("from behind"));
  EXPECT_EQ(statusText, QStringLiteral("Busy & working"));
}

TEST_P(ScriptChatTest, WithoutItsRoomAnOperationRaisesTheNilObjectError) {
  mRoom->Destroy();
  EXPECT_THROW(host().SAY(QStringLiteral("x")), NilObjectException);
  EXPECT_THROW(host().LOGMSG(QStringLiteral("x")), NilObjectException);
  EXPECT_NO_THROW(host().STATUSMSG(QStringLiteral("x")));
}

}  // namespace
