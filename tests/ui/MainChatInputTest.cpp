// The chat input line: its editing keys, the history of sent lines and the
// length limit, and what a typed line becomes on the wire of a logged-on
// room (talk, script lines, whispers and group whispers).
#include "common/CrashRing.h"
#include "common/KeyboardMap.h"
#include "protocol/RivuroRovar.h"
#include "room/ChatEnvironment.h"
#include "room/Main.h"
#include "room/TheRoom.h"
#include "tests/room/LoggedOnRoom.h"
#include "tests/support/HeldKeys.h"

#include <QLineEdit>
#include <QTest>

#include <gtest/gtest.h>

namespace {

QString key(int code) { return QString(QChar(code)); }

// The window's chat input with an empty history and a room of its own.
class ChatInputTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Globals::LoadKeyboardMap();
    mMain = Main::instance();
    mMain->chathistory.clear();
    mMain->historyindex = 0;
    mField = mMain->TextField2;
    mField->clear();
    mRoom = mRooms.Add();
  }
  void TearDown() override { Keyboard::StopInjecting(); }
  bool press(int code, Qt::KeyboardModifiers modifiers = {}) { return mMain->TextField2_KeyDown(key(code), modifiers); }
  bool press(const QString& text) { return mMain->TextField2_KeyDown(text, {}); }
  void setText(const QString& text, int caret) {
    mField->setText(text);
    mField->setCursorPosition(caret);
  }

  Main* mMain = nullptr;
  QLineEdit* mField = nullptr;
  MainWindowRooms mRooms;
  std::shared_ptr<TheRoom> mRoom;
};

TEST_F(ChatInputTest, CtrlBackspaceDeletesTheSelectionElseTheWordBeforeTheCaret) {
  struct Case {
    const char* text;
    int caret;
    int selectFrom;  // -1: no selection
    int selectLength;
    const char* left;
  };
  const Case cases[] = {
      {"hello world  ", 13, -1, 0, "hello "},
      {"hello world", 11, -1, 0, "hello "},
      {"hello", 0, -1, 0, "hello"},               // nothing before the caret
      {"one two three", 7, -1, 0, "one  three"},  // the word before a caret in the middle
      {"a\tb", 3, -1, 0, "a\t"},
      {"hello world", 0, 2, 3, "he world"},  // only the selection goes
  };
  const HeldKeys backspace({Globals::Keys.Backspace});
  for (const Case& c : cases) {
    setText(QString::fromUtf8(c.text), c.caret);
    if (c.selectFrom >= 0) mField->setSelection(c.selectFrom, c.selectLength);
    EXPECT_TRUE(press(127, Qt::ControlModifier)) << c.text;
    EXPECT_EQ(mField->text(), QString::fromUtf8(c.left)) << c.text;
  }
}

TEST_F(ChatInputTest, DeleteOrUnheldBackspaceIsNotAWordDeletion) {
  setText(QStringLiteral("hello world"), 11);
  // Control down but Backspace not held: the forward Delete key.
  EXPECT_FALSE(press(127, Qt::ControlModifier));
  EXPECT_EQ(mField->text(), QStringLiteral("hello world"));
}

TEST_F(ChatInputTest, CtrlReturnInsertsAtMostThreeLineBreaks) {
  setText(QStringLiteral("a"), 1);
  for (int i = 0; i < 5; ++i) EXPECT_TRUE(press(i % 2 ? 3 : 13, Qt::ControlModifier));
  EXPECT_EQ(mField->text(), QStringLiteral("a\r\n\r\n\r\n"));
  EXPECT_TRUE(mMain->chathistory.isEmpty());  // nothing was sent
}

TEST_F(ChatInputTest, PastTheLimitOnlyExemptKeysAndSelectionsAct) {
  const QString long241(241, u'x');
  setText(long241, 241);
  EXPECT_TRUE(press(QStringLiteral("y")));
  EXPECT_TRUE(press(127));  // Delete
  EXPECT_TRUE(press(27));   // Esc: swallowed once the focus has moved
  EXPECT_EQ(mMain->focusWidget(), static_cast<QWidget*>(mMain->ChatEnvironment1->bg));
  EXPECT_EQ(mField->text(), long241);

  const Globals::KeyCodes& k = Globals::Keys;
  for (const std::uint8_t exempt : {k.Backspace, k.Left, k.Right, k.Enter, k.Return}) {
    const HeldKeys held({exempt});
    EXPECT_FALSE(press(exempt == k.Backspace ? 8 : 28)) << int(exempt);
  }
  mField->setSelection(0, 5);
  EXPECT_FALSE(press(QStringLiteral("y")));

  // At the limit itself a key still goes in.
  setText(QString(240, u'x'), 240);
  EXPECT_FALSE(press(QStringLiteral("y")));
  // Bytes count, not characters: 121 two-byte letters are past it.
  setText(QString(121, QChar(0xE9)), 121);
  EXPECT_TRUE(press(QStringLiteral("y")));
  // A script line has no limit.
  setText(u'/' + QString(400, u'x'), 401);
  EXPECT_FALSE(press(QStringLiteral("y")));
}

TEST_F(ChatInputTest, HistoryRecallsWithUpAndDownAndWraps) {
  setText(QStringLiteral("q"), 1);
  {
    const HeldKeys up({Globals::Keys.Up});
    EXPECT_FALSE(press(30));  // no history: the arrow moves the caret
  }
  for (const char* line : {"a", "b", "c", "b"}) {
    setText(QString::fromUtf8(line), 1);
    EXPECT_TRUE(press(13));
    EXPECT_TRUE(mField->text().isEmpty());
  }
  EXPECT_EQ(mMain->chathistory, (QStringList{"a", "b", "c", "b"}));  // repeats are kept
  EXPECT_EQ(mMain->historyindex, 4);
  {
    const HeldKeys up({Globals::Keys.Up});
    EXPECT_TRUE(press(30));
    EXPECT_EQ(mField->text(), QStringLiteral("b"));
    EXPECT_TRUE(press(30));
    EXPECT_EQ(mField->text(), QStringLiteral("c"));
    EXPECT_EQ(mField->selectedText(), QStringLiteral("c"));
  }
  mMain->historyindex = mMain->chathistory.size();
  {
    const HeldKeys down({Globals::Keys.Down});
    EXPECT_TRUE(press(31));
    EXPECT_EQ(mField->text(), QStringLiteral("a"));  // wraps to the oldest
  }
  // An empty line only clears the field and enters no history.
  setText(QString(), 0);
  EXPECT_TRUE(press(3));
  EXPECT_EQ(mMain->chathistory.size(), 4);
}

TEST_F(ChatInputTest, TypedKeysReachTheHandlerThroughTheField) {
  mMain->show();
  QTest::keyClicks(mField, QStringLiteral("hi"));
  EXPECT_EQ(mField->text(), QStringLiteral("hi"));
  {
    const HeldKeys backspace({Globals::Keys.Backspace});
    QTest::keyClick(mField, Qt::Key_Backspace, Qt::ControlModifier);
  }
  EXPECT_TRUE(mField->text().isEmpty());
  QTest::keyClicks(mField, QStringLiteral("hello"));
  QTest::keyClick(mField, Qt::Key_Return);
  EXPECT_TRUE(mField->text().isEmpty());
  EXPECT_EQ(mMain->chathistory, QStringList{QStringLiteral("hello")});
  // Tab is not the framework's focus chain: the window's key handler moves
  // the focus to the room.
  mField->setFocus();
  QTest::keyClick(mField, Qt::Key_Tab);
  EXPECT_EQ(mMain->focusWidget(), static_cast<QWidget*>(mMain->ChatEnvironment1->bg));
}

TEST_F(ChatInputTest, KeysTypedElsewhereLandAtTheEndOfTheInput) {
  setText(QStringLiteral("ab"), 0);
  EXPECT_TRUE(mMain->KeyDownChat(QStringLiteral("c")));
  EXPECT_EQ(mField->text(), QStringLiteral("abc"));
  for (const int code : {8, 9, 13, 3, 27, 28, 29, 30, 31, 127, 0}) EXPECT_FALSE(mMain->KeyDownChat(key(code))) << code;
  EXPECT_FALSE(mMain->KeyDownChat(QStringLiteral("d"), Qt::ControlModifier));
  {
    const HeldKeys alt({}, Qt::AltModifier);
    EXPECT_FALSE(mMain->KeyDownChat(QStringLiteral("d")));
  }
  // A face key is taken for a forwarding caller and typed by the input.
  bool faceKey = true;
  mMain->chatRoute.keydownface = [&faceKey](TheRoom&) { return faceKey; };
  EXPECT_TRUE(mMain->KeyDown(QStringLiteral("5"), true));
  EXPECT_FALSE(mMain->KeyDown(QStringLiteral("5"), false));
  faceKey = false;
  EXPECT_TRUE(mMain->KeyDown(QStringLiteral("e"), true));
  EXPECT_FALSE(mMain->KeyDown(QStringLiteral("f"), false));
  mMain->chatRoute.keydownface = nullptr;
  EXPECT_EQ(mField->text(), QStringLiteral("abce"));
}

// A room logged on to the scripted server, typed into through the window.
class ChatInputSendTest : public LoggedOnRoomTest {
 protected:
  void SetUp() override {
    LoggedOnRoomTest::SetUp();
    if (HasFatalFailure()) return;
    Globals::LoadKeyboardMap();
    mMain = Main::instance();
    mMain->chathistory.clear();
  }
  void type(const QString& line) {
    mMain->TextField2->setText(line);
    ASSERT_TRUE(mMain->TextField2_KeyDown(key(13), {}));
    EXPECT_TRUE(mMain->TextField2->text().isEmpty());
  }
  // The deciphered text of an "xtlk" body (length, text, NUL).
  static QByteArray talkText(const QByteArray& body, qsizetype at = 0) {
    QByteArray text = body.mid(at + 2, body.size() - at - 3);
    return RivuroRovar::DecryptString(text);
  }
  [[nodiscard]] bool redLine(const QString& text) const {
    const auto& lines = mRoom->LogLines();
    return std::any_of(lines.begin(), lines.end(),
                       [&](const TheRoom::LogLine& l) { return l.text == text && l.colour == 0xFF0000u; });
  }
  // Waits a little for stray messages, then lists what went out.
  std::vector<TestVivivuServer::Frame> settle(MessageCode code) {
    EventLoopWait::pump(100);
    return sentSinceLogOn(code);
  }
  Main* mMain = nullptr;
};

TEST_P(ChatInputSendTest, ALineGoesOutAsEncipheredTalkOfTheOwnId) {
  type(QStringLiteral("hello"));
  ASSERT_TRUE(EventLoopWait::until([&] { return sentSinceLogOn(MessageCode::EncipheredTalk).size() == 1; }));
  const auto talk = settle(MessageCode::EncipheredTalk);
  ASSERT_EQ(talk.size(), 1u);
  EXPECT_EQ(talk[0].reference, quint32(kOwnId));
  EXPECT_EQ(talkText(talk[0].body), QByteArray("hello"));
  EXPECT_EQ(mRoom->mWhisperSentCount, 0);
}

TEST_P(ChatInputSendTest, ScriptLinesRunOnlyWhereUserScriptsAreAllowed) {
  // A line the interpreter refuses shows, in the script error trace, that
  // it reached the room's script host as the user's script, slash removed.
  const auto ranAsUserScript = [] {
    const QStringList traces = Globals::CrashRingEntries().filter(QStringLiteral("IPT ERROR"));
    return std::any_of(traces.begin(), traces.end(), [](const QString& t) {
      return t.contains(QStringLiteral("scope: user script")) && t.contains(QStringLiteral("src:   \"open"));
    });
  };
  Globals::CrashRingReset();
  mRoom->serverflags &= ~qint64(0x0002);
  type(QStringLiteral("/\"open"));
  EXPECT_TRUE(redLine(QStringLiteral("Cyborg scripting is disabled on this server.")));
  mRoom->serverflags |= 0x0002;
  mRoom->ROOMINFOflags |= 0x0010;
  type(QStringLiteral("/\"open"));
  EXPECT_TRUE(redLine(QStringLiteral("Cyborg scripting is disabled in this room.")));
  EXPECT_FALSE(ranAsUserScript());

  mRoom->ROOMINFOflags &= ~qint64(0x0010);
  type(QStringLiteral("/\"open"));
  EXPECT_TRUE(ranAsUserScript());
  EXPECT_TRUE(settle(MessageCode::Talk).empty());
  EXPECT_TRUE(settle(MessageCode::EncipheredTalk).empty());
  EXPECT_EQ(mMain->chathistory.size(), 3);
}

TEST_P(ChatInputSendTest, ClientCommandsAndEmptiedLinesSendNothing) {
  QStringList commands;
  mMain->chatRoute.chatComs = [&commands](TheRoom&, const QString& line) { commands << line; };
  const auto outchat = mMain->chatRoute.runscriptOUTCHAT;
  mMain->chatRoute.runscriptOUTCHAT = [](TheRoom&, QString& line) { line.clear(); };
  type(QStringLiteral("~"));
  type(QStringLiteral("~xt paint"));
  type(QStringLiteral("gone"));
  mMain->chatRoute.chatComs = nullptr;
  mMain->chatRoute.runscriptOUTCHAT = outchat;
  EXPECT_EQ(commands, (QStringList{"~", "~xt paint"}));
  EXPECT_EQ(mMain->chathistory, (QStringList{"~", "~xt paint", "gone"}));
  EXPECT_TRUE(settle(MessageCode::EncipheredTalk).empty());
}

TEST_P(ChatInputSendTest, WhispersGoToEachTargetWithTheGroupMarkForSeveral) {
  mRoom->whisperIds = {21, 22, 23};
  mRoom->whisperNames = {"a", "b", "c"};
  type(QStringLiteral("psst"));
  ASSERT_TRUE(EventLoopWait::until([&] { return sentSinceLogOn(MessageCode::EncipheredWhisper).size() == 3; }));
  const auto whispers = settle(MessageCode::EncipheredWhisper);
  ASSERT_EQ(whispers.size(), 3u);
  for (std::size_t i = 0; i < 3; ++i) {
    EXPECT_EQ(whispers[i].reference, quint32(kOwnId));
    EXPECT_EQ(int32At(whispers[i].body, 0), 21 + qint64(i));
    EXPECT_EQ(talkText(whispers[i].body, 4), QByteArray("[Group PM] psst"));
  }
  EXPECT_EQ(mRoom->mGroupWhisperSkip, 2);
  EXPECT_EQ(mRoom->mWhisperSentCount, 3);
  EXPECT_GT(mRoom->mWhisperSentTime, 0);
  EXPECT_TRUE(settle(MessageCode::EncipheredTalk).empty());

  // One target: the line unchanged, the skip count left alone.
  mRoom->whisperIds = {22};
  mRoom->mGroupWhisperSkip = 5;
  type(QStringLiteral("solo"));
  ASSERT_TRUE(EventLoopWait::until([&] { return sentSinceLogOn(MessageCode::EncipheredWhisper).size() == 4; }));
  EXPECT_EQ(talkText(sentSinceLogOn(MessageCode::EncipheredWhisper)[3].body, 4), QByteArray("solo"));
  EXPECT_EQ(mRoom->mGroupWhisperSkip, 5);
}

TEST_P(ChatInputSendTest, WhispersToTargetsThatLeftAreDroppedWithARedLine) {
  mRoom->mOnlineUserIds = std::set<qint64>{kOwnId, 22};
  mRoom->whisperIds = {21, 22, 23};
  mRoom->whisperNames = {"a", "b", "c"};
  type(QStringLiteral("one left"));
  ASSERT_TRUE(EventLoopWait::until([&] { return sentSinceLogOn(MessageCode::EncipheredWhisper).size() == 1; }));
  EXPECT_EQ(mRoom->whisperIds, std::vector<qint64>{22});
  EXPECT_EQ(mRoom->whisperNames, QStringList{"b"});
  EXPECT_EQ(talkText(settle(MessageCode::EncipheredWhisper)[0].body, 4), QByteArray("one left"));

  mRoom->mOnlineUserIds = std::set<qint64>{kOwnId};
  type(QStringLiteral("nobody"));
  EXPECT_TRUE(mRoom->whisperIds.empty());
  EXPECT_TRUE(redLine(QString::fromUtf8("Whisper failed \xE2\x80\x94 recipient disconnected.")));
  EXPECT_EQ(settle(MessageCode::EncipheredWhisper).size(), 1u);
  EXPECT_TRUE(settle(MessageCode::EncipheredTalk).empty());
}

INSTANTIATE_TEST_SUITE_P(ByteOrders, ChatInputSendTest, ::testing::Bool());

}  // namespace
