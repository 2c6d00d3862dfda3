// Client commands typed behind "~", read back from the wire of the scripted
// server in both byte orders: what each sends, logs and leaves in the chat
// input, and the refusals of the rights they need.
#include "common/Pref.h"
#include "common/Strings.h"
#include "room/DoorInfo.h"
#include "room/Main.h"
#include "room/RoomHost.h"
#include "room/UserInfo.h"
#include "tests/room/LoggedOnRoom.h"

#include <gtest/gtest.h>

namespace {

class ChatCommandsTest : public LoggedOnRoomTest {
 protected:
  void SetUp() override {
    LoggedOnRoomTest::SetUp();
    if (HasFatalFailure()) return;
    RoomHost hooks = RoomHosting::Host();
    hooks.SetChatInputText = [this](const QString& text) { mInput = text; };
    hooks.ApplyChatInputSize = [this] { ++mInputSizeApplied; };
    RoomHosting::SetRoomHost(std::move(hooks));
  }
  void TearDown() override {
    Pref::chatInputFontSize = mInputSize;
    Main::instance()->roomcopy.clear();
    LoggedOnRoomTest::TearDown();
  }
  // Types the line: the chat input holds it until the command's closing step.
  void type(const QString& line) {
    mInput = line;
    mRoom->chatComs(line);
  }
  void waitFor(MessageCode code, std::size_t count) {
    ASSERT_TRUE(EventLoopWait::until([&] { return sentSinceLogOn(code).size() == count; }));
  }
  [[nodiscard]] QString lastLine() const { return mRoom->LogLines().back().text; }
  [[nodiscard]] quint32 lastColour() const { return mRoom->LogLines().back().colour.value_or(0xDEAD); }
  void becomeOperator() {
    mRoom->currentUserStatus |= 1;
    mRoom->serverflags |= 0x40;  // operators may author here
    mHost.operatorChecked = true;
  }
  void allowUserScripts() { mRoom->serverflags |= 2; }

  QString mInput;
  int mInputSizeApplied = 0;
  std::int64_t mInputSize = Pref::chatInputFontSize;
};
INSTANTIATE_TEST_SUITE_P(ByteOrders, ChatCommandsTest, ::testing::Values(false, true),
                         [](const auto& info) { return info.param ? "LittleEndian" : "BigEndian"; });

TEST_P(ChatCommandsTest, UnknownWordsAndBareTildesAreReportedAndCleared) {
  for (const QString& line :
       {QStringLiteral("~"), QStringLiteral("~ reload"), QStringLiteral("~xtra"), QStringLiteral("~decoidx")}) {
    SCOPED_TRACE(line.toStdString());
    type(line);
    EXPECT_TRUE(mInput.isEmpty());
    EXPECT_EQ(lastLine(), Strings::invalidclientcommand());
    EXPECT_EQ(lastColour(), 0x0000FFu);
  }
}

TEST_P(ChatCommandsTest, AcceptedWordsOnlyClearTheInput) {
  const auto lines = mRoom->LogLines().size();
  for (const char* word :
       {"~debug", "~DUMP", "~crash x", "~realcrash", "~simoom", "~crashtest", "~sorvelta", "~betadebug"}) {
    type(QString::fromLatin1(word));
    EXPECT_TRUE(mInput.isEmpty()) << word;
  }
  EXPECT_EQ(mRoom->LogLines().size(), lines);
}

TEST_P(ChatCommandsTest, RefusedRightsKeepTheLine) {
  for (const QString& line : {QStringLiteral("~copyroom"), QStringLiteral("~pasteroom"), QStringLiteral("~goto 3"),
                              QStringLiteral("~clean"), QStringLiteral("~restoredoor 7")}) {
    SCOPED_TRACE(line.toStdString());
    type(line);
    EXPECT_EQ(mInput, line);
    EXPECT_EQ(lastLine(), Strings::noprivs());
    EXPECT_EQ(lastColour(), 0x0000FFu);
  }
  type(QStringLiteral("~http"));
  EXPECT_EQ(sentSinceLogOn(MessageCode::OperatorsMessage).size(), 0u);
  EXPECT_EQ(sentSinceLogOn(MessageCode::RoomNavigate).size(), 0u);
}

TEST_P(ChatCommandsTest, NavigationAndCleanUpGoOnTheWire) {
  allowUserScripts();
  type(QStringLiteral("~GOTO 12.7"));
  waitFor(MessageCode::RoomNavigate, 1);
  EXPECT_EQ(ByteBlock(sentSinceLogOn(MessageCode::RoomNavigate)[0].body, le()).Int16Value(0), 12);
  EXPECT_TRUE(mInput.isEmpty());
  type(QStringLiteral("~clean"));
  waitFor(MessageCode::PropDelete, 1);
  waitFor(MessageCode::Draw, 1);
  const QByteArray drop = sentSinceLogOn(MessageCode::PropDelete)[0].body;
  EXPECT_EQ(int32At(drop, 0), -1);
  type(QStringLiteral("~roomid"));
  EXPECT_EQ(lastLine(), QString::number(kRoomId));
}

TEST_P(ChatCommandsTest, AvDressesTheAvatarFromIds) {
  type(QStringLiteral("~av [1]  [2]"));
  waitFor(MessageCode::UserProps, 1);
  const QByteArray body = sentSinceLogOn(MessageCode::UserProps)[0].body;
  EXPECT_EQ(int32At(body, 0), 2) << "two props";
  EXPECT_EQ(int32At(body, 4), 1);
  EXPECT_EQ(int32At(body, 12), 2);
}

TEST_P(ChatCommandsTest, InputSizeTakesWholeNumbersFromNineToThirtySix) {
  struct Case {
    const char* argument;
    qint64 size;  // 0: refused
  };
  for (const Case c : {Case{"36.9", 36}, Case{"9", 9}, Case{"8", 0}, Case{"37", 0}, Case{"big", 0}}) {
    SCOPED_TRACE(c.argument);
    Pref::chatInputFontSize = 14;
    const int applied = mInputSizeApplied;
    type(QStringLiteral("~inputsize ") + QString::fromLatin1(c.argument));
    if (c.size) {
      EXPECT_EQ(Pref::chatInputFontSize, c.size);
      EXPECT_EQ(mInputSizeApplied, applied + 1);
      EXPECT_EQ(lastLine(), QStringLiteral("Chat input size set to %1.").arg(c.size));
    } else {
      EXPECT_EQ(Pref::chatInputFontSize, 14);
      EXPECT_EQ(lastLine(), QStringLiteral("Usage: ~inputsize N  (N between 9 and 36)"));
    }
  }
}

TEST_P(ChatCommandsTest, RestoreDoorCentresTheSpotAndSavesTheRoom) {
  allowUserScripts();
  auto spot = std::make_shared<DoorInfo>();
  spot->id = 7;
  spot->parentroom = mRoom;
  mRoom->door.push_back(spot);
  mRoom->CurrentBG.reset();
  type(QStringLiteral("~restoredoor"));
  EXPECT_EQ(mInput, QStringLiteral("~restoredoor")) << "the usage keeps the line";
  type(QStringLiteral("~restoredoor 9"));
  EXPECT_EQ(lastLine(), QStringLiteral("Door id 9 not found in this room."));
  type(QStringLiteral("~restoredoor 7"));
  EXPECT_EQ(spot->x, 256);
  EXPECT_EQ(spot->y, 192);
  EXPECT_EQ(spot->Points, (std::vector<qint64>{0, -40, -30, 40, -30, 40, 30, -40, 30}));
  EXPECT_EQ(lastLine(), QStringLiteral("Door id 7 hotzone reset: 4-point rect 80x60 centered at (256,192)"));
  EXPECT_TRUE(mInput.isEmpty());
  ASSERT_TRUE(EventLoopWait::until([&] {
    for (const auto& f : mServer.frames(0))
      if (f.code == quint32(MessageCode::RoomSaved)) return true;
    return false;
  }));
}

TEST_P(ChatCommandsTest, ACopiedRoomIsPastedOnlyInItsOwnByteOrder) {
  becomeOperator();
  type(QStringLiteral("~copyroom"));
  waitFor(MessageCode::OperatorsMessage, 1);
  const QByteArray copy = Main::instance()->roomcopy;
  ASSERT_FALSE(copy.isEmpty());
  EXPECT_EQ(lastLine(), QStringLiteral("Room data is %1 bytes.").arg(copy.size()));
  const auto saves = [&] {
    std::size_t n = 0;
    for (const auto& f : mServer.frames(0))
      if (f.code == quint32(MessageCode::RoomSaved)) ++n;
    return n;
  };
  type(QStringLiteral("~pasteroom"));
  ASSERT_TRUE(EventLoopWait::until([&] { return saves() == 1; }));
  Main::instance()->roomcopyLittleEndian = !le();
  type(QStringLiteral("~pasteroom"));
  EXPECT_EQ(lastLine(), QStringLiteral("pasteroom: the copied room uses the other byte order; nothing sent."));
  mRoom->ROOMINFOflags |= 1;
  type(QStringLiteral("~copyroom"));
  EXPECT_EQ(lastLine(), Strings::theroomislocked());
  EXPECT_EQ(Main::instance()->roomcopy, copy);
  // The one paste in the right order is all that went out.
  type(QStringLiteral("~ping"));
  waitFor(MessageCode::Pong, 1);
  EXPECT_EQ(saves(), 1u);
}

TEST_P(ChatCommandsTest, PacketLogTogglesAndSelectionIsBounded) {
  becomeOperator();
  mRoom->door.push_back(std::make_shared<DoorInfo>());
  type(QStringLiteral("~pktlog"));
  EXPECT_EQ(lastLine(), QStringLiteral("Packet logging ON"));
  type(QStringLiteral("~pktlog"));
  EXPECT_EQ(lastLine(), QStringLiteral("Packet logging OFF"));
  type(QStringLiteral("~selectdoorindex 5"));
  EXPECT_EQ(lastLine(), QStringLiteral("selectdoorindex: index 5 out of range (doors=1)"));
}

}  // namespace

namespace {

TEST_P(ChatCommandsTest, FixRoomEncodingRereadsLatinTextsOnAUtf8Server) {
  becomeOperator();
  mRoom->serverTextEncoding.clear();
  type(QStringLiteral("~fixroomencoding"));
  EXPECT_EQ(lastLine(), QStringLiteral("Server must be set to utf8 with textcontrol first..."));
  mRoom->serverTextEncoding = QStringLiteral("UTF-8");
  auto spot = std::make_shared<DoorInfo>();
  spot->id = 3;
  spot->parentroom = mRoom;
  spot->nameBytes = QByteArray("Caf\xE9");
  spot->name = QString::fromUtf8(spot->nameBytes);
  mRoom->door.push_back(spot);
  mRoom->ROOMINFOnameBytes = QByteArray("Na\xEFve");
  type(QStringLiteral("~fixroomencoding"));
  EXPECT_EQ(spot->name, QStringLiteral("Caf\u00E9"));
  EXPECT_EQ(spot->nameBytes, QStringLiteral("Caf\u00E9").toUtf8());
  EXPECT_EQ(mRoom->ROOMINFOname, QStringLiteral("Na\u00EFve"));
  ASSERT_TRUE(EventLoopWait::until([&] {
    for (const auto& f : mServer.frames(0))
      if (f.code == quint32(MessageCode::RoomSaved) && f.body.contains(QStringLiteral("Caf\u00E9").toUtf8()))
        return true;
    return false;
  }));
}

}  // namespace
