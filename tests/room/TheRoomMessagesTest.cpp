// The handlers of chat, occupant, prop and status messages, fed straight
// into the room's message frame.
#include "common/Pref.h"
#include "common/StallWatch.h"
#include "protocol/RivuroRovar.h"
#include "room/DrawInfo.h"
#include "room/RuzuduZizodezizi.h"
#include "room/UserInfo.h"
#include "tests/room/RoomTestSupport.h"
#include "tests/support/TestClock.h"

#include <gtest/gtest.h>

namespace {

using MessagesTest = RoomMessageTest;

INSTANTIATE_TEST_SUITE_P(ByteOrders, MessagesTest, ::testing::Values(false, true),
                         [](const auto& info) { return info.param ? "LittleEndian" : "BigEndian"; });

// The "xtlk" and "xwis" body of a text: length, enciphered bytes, zero.
QByteArray enciphered(const QByteArray& text, bool le) {
  QByteArray bytes = text;
  RivuroRovar::EncryptString(bytes);
  return Body(le).i16(bytes.size() + 3).bytes(bytes).zeros(1).data();
}

TEST_P(MessagesTest, OwnTalkRightAfterAWhisperIsTheWhisperComingBack) {
  // Milliseconds between the whisper and its echo, and what the room shows.
  const struct {
    double afterMs;
    qint64 sentCount;
    QString shown;
    quint32 colour;
    qint64 countAfter;
  } cases[] = {
      {2999, 1, QStringLiteral("Whisper not delivered (user disconnected)."), 0xFF0000, 0},
      {2999, 2, QStringLiteral("Whisper not delivered (user disconnected)."), 0xFF0000, 1},
      // Talk without a known speaker is a server line.
      {3000, 2, QStringLiteral("*** hi there"), 0xFF0000, 0},
  };
  for (const auto& c : cases) {
    TestClock clock;
    auto room = mRooms.Add();
    room->servertype = le();
    room->currentUserId = 7;
    room->mWhisperSentCount = c.sentCount;
    room->mWhisperSentTime = clock.micros();
    clock.advanceMs(c.afterMs);
    const ByteBlock m = Message(MessageCode::EncipheredTalk, 7, enciphered("hi there", le()), le());
    room->PacketReceivedImpl(m.UInt32Value(0), m);
    ASSERT_EQ(room->LogLines().size(), 1u);
    EXPECT_EQ(room->LogLines()[0].text, c.shown);
    EXPECT_EQ(room->LogLines()[0].colour.value_or(0), c.colour);
    EXPECT_EQ(room->mWhisperSentCount, c.countAfter);
  }
}

TEST_P(MessagesTest, OwnWhisperCopiesCountDownAndAreShown) {
  mRoom->currentUserId = 7;
  mRoom->mWhisperSentCount = 2;
  receive(MessageCode::EncipheredWhisper, 7, enciphered("one", le()));
  receive(MessageCode::EncipheredWhisper, 7, enciphered("two", le()));
  EXPECT_EQ(mRoom->mWhisperSentCount, 0);
  EXPECT_EQ(logTexts(), (QStringList{QStringLiteral("one"), QStringLiteral("two")}));
  // The own copies have no occupant here: they ring as whispers without a
  // speaker while the program is in the background.
  mHost.sounds.clear();
  // Another user's whisper rings only while the program is in the
  // background.
  const bool wasActive = Globals::AppActive;
  Globals::AppActive = true;
  receive(MessageCode::EncipheredWhisper, 9, enciphered("psst", le()));
  EXPECT_TRUE(mHost.sounds.isEmpty());
  Globals::AppActive = false;
  receive(MessageCode::EncipheredWhisper, 9, enciphered("psst", le()));
  Globals::AppActive = wasActive;
  EXPECT_EQ(mHost.sounds, QStringList{QStringLiteral("Whispered")});
}

TEST_P(MessagesTest, EncipheredTextLengthsAreChecked) {
  receive(MessageCode::EncipheredTalk, 7, Body(le()).i16(3).zeros(1).data());
  EXPECT_EQ(logTexts(), QStringList{QStringLiteral("*** ")});
  // 257 enciphered bytes pass the cipher's table: dropped whole.
  receive(MessageCode::EncipheredTalk, 7, Body(le()).i16(260).zeros(258).data());
  // A length below 3, and one past the message.
  receive(MessageCode::EncipheredTalk, 7, Body(le()).i16(2).zeros(1).data());
  receive(MessageCode::EncipheredTalk, 7, Body(le()).i16(40).zeros(3).data());
  EXPECT_EQ(mRoom->LogLines().size(), 1u);
  EXPECT_EQ(DebugLinesWith(QStringLiteral("[PacketReceived] caught OutOfBoundsException")).size(), 3);
}

TEST_P(MessagesTest, PlainWhisperHasNoSpeakerAndTalkMayRunToTheEnd) {
  mRoom->AppendRoomuser(QStringLiteral("ann"), 7, 0, 0, 0, 0, ByteBlock(), false);
  receive(MessageCode::Whisper, 7, QByteArray("psst\0", 5));
  receive(MessageCode::Talk, 7, QByteArray("no zero"));
  // The name stands on a line of its own in the default log style.
  EXPECT_EQ(logTexts(), (QStringList{QStringLiteral("psst"), QStringLiteral("ann\nno zero")}));
}

TEST_P(MessagesTest, FaceColourAndNameChangesRunTheirEvents) {
  Pref::namechange = true;
  mRoom->AppendRoomuser(QStringLiteral("guest7"), 7, 0, 0, 0, 0, ByteBlock(), false);
  QStringList events;
  for (const char* e : {"FACECHANGE", "COLORCHANGE", "NAMECHANGE"})
    mRoom->DaveveViridaz->AddHandler(RuzuduZizodezizi::Place::Cyborg, QString::fromLatin1(e), [&](const QString& ev) {
      events << ev + u' ' + QString::number(mRoom->tempInt) + u' ' + mRoom->chatstr;
    });
  receive(MessageCode::UserFace, 7, Body(le()).i16(0).data());  // unchanged: nothing
  receive(MessageCode::UserFace, 7, Body(le()).i16(258).data());
  receive(MessageCode::UserColour, 7, Body(le()).i16(5).data());
  receive(MessageCode::UserName, 7, Body(le()).pstring("GUEST7").data());
  receive(MessageCode::UserName, 8, Body(le()).pstring("nobody").data());
  Pref::namechange = false;
  const auto occupant = mRoom->getUser(7);
  EXPECT_EQ(occupant->face, 2);  // low 8 bits of 258
  EXPECT_EQ(occupant->facecolor, 5);
  EXPECT_EQ(occupant->name, QStringLiteral("GUEST7"));
  EXPECT_EQ(events, (QStringList{QStringLiteral("FACECHANGE 7 "), QStringLiteral("COLORCHANGE 7 "),
                                 QStringLiteral("NAMECHANGE 7 guest7")}));
  EXPECT_EQ(logTexts().last(), QStringLiteral("guest7 has changed name to GUEST7"));
}

TEST_P(MessagesTest, OccupantsMoveDressLeaveAndSayBye) {
  mRoom->currentUserId = 1;
  mRoom->AppendRoomuser(QStringLiteral("ann"), 7, 0, 0, 0, 0, ByteBlock(), false);
  mRoom->AppendRoomuser(QStringLiteral("bob"), 9, 0, 0, 0, 0, ByteBlock(), false);
  receive(MessageCode::UserLocation, 7, Body(le()).i16(100).i16(200).data());
  EXPECT_EQ(mRoom->getUser(7)->x, 200);
  EXPECT_EQ(mRoom->getUser(7)->y, 100);
  // The count field says 3; the four whole entries count.
  receive(MessageCode::UserProps, 7,
          Body(le()).i32(3).i32(11).i32(0).i32(12).i32(0).i32(13).i32(0).i32(14).i32(0).data());
  EXPECT_EQ(mRoom->getUser(7)->toPropIds(), (QList<qint64>{11, 12, 13, 14}));
  receive(MessageCode::UserLeft, 7);
  EXPECT_FALSE(mRoom->getUser(7));
  receive(MessageCode::Bye, 9, Body(le()).i32(42).data());
  EXPECT_FALSE(mRoom->getUser(9));
  EXPECT_EQ(mHost.sounds, QStringList{QStringLiteral("SignOff")});
  EXPECT_EQ(mRoom->serverusercount, 42);
  EXPECT_EQ(mHost.userCounts.last(), QStringLiteral("Users: 0/42"));
  // The server says goodbye to this client.
  receive(MessageCode::Bye, 1, Body(le()).i32(41).data());
  EXPECT_EQ(logTexts().last(), QStringLiteral("The server says bye."));
  EXPECT_EQ(mHost.tabStatus, std::vector<qint64>{4});
  EXPECT_TRUE(mRoom->error);
}

TEST_P(MessagesTest, LoosePropsAndRanks) {
  receive(MessageCode::PropDrop, 0, Body(le()).i32(100).i32(-5).i16(10).i16(20).data());
  receive(MessageCode::PropDrop, 0, Body(le()).i32(200).i32(0).i16(30).i16(40).data());
  EXPECT_EQ(mRoom->loosepropsid, (std::vector<qint64>{0, 200, 100}));
  EXPECT_EQ(mRoom->loosepropscrc[2], quint32(-5));
  receive(MessageCode::PropMove, 0, Body(le()).i32(0).i16(1).i16(2).data());  // the newest
  EXPECT_EQ(mRoom->loosepropsx[1], 2);
  EXPECT_EQ(mRoom->loosepropsy[1], 1);
  receive(MessageCode::PropDelete, 0, Body(le()).i32(0).data());
  EXPECT_EQ(mRoom->loosepropsid, (std::vector<qint64>{0, 100}));
  receive(MessageCode::PropDelete, 0, Body(le()).i32(-1).data());
  EXPECT_EQ(mRoom->loosepropsid.size(), 1u);
  receive(MessageCode::PropRanks, 0, Body(le()).i32(0).i16(3).i16(4).data());
  EXPECT_EQ(mRoom->roomPropDropRank, 3);
  EXPECT_EQ(mRoom->roomPropFreezeRank, 4);
  receive(MessageCode::RoomDescriptionEnd, 0);
  EXPECT_EQ(mRoom->roomPropDropRank, 0);
  EXPECT_EQ(mRoom->roomPropFreezeRank, 0);
}

TEST_P(MessagesTest, ServerInformationAndMediaAddress) {
  receive(MessageCode::ServerInfo, 0, Body(le()).i32(0x18000).pstring("My Server").data());
  EXPECT_EQ(mRoom->servername, QStringLiteral("My Server"));
  EXPECT_TRUE(mRoom->serverHasEntryPasswords);
  EXPECT_TRUE(mRoom->serverHasPropRanks);
  EXPECT_FALSE(mRoom->serverHasBigRoomData);
  EXPECT_EQ(mRoom->serverflags, 0x1C000);
  EXPECT_TRUE(mRoom->alreadyAutoOp);
  receive(MessageCode::MediaAddress, 0, QByteArray("http://media.example/m\0", 23));
  EXPECT_EQ(mRoom->serverhttp, QStringLiteral("http://media.example/m/"));
  receive(MessageCode::MediaAddress, 0, QByteArray("http://media.example/n/\0", 24));
  EXPECT_EQ(mRoom->serverhttp, QStringLiteral("http://media.example/n/"));
  // The script is fetched once, when the address first arrives.
  EXPECT_EQ(mHost.defaultScripts, QStringList{QString()});
  receive(MessageCode::NavigationError, 6);
  EXPECT_EQ(logTexts().last(), QStringLiteral("Unknown navigation error."));
}

TEST_P(MessagesTest, CredentialRequestsShowTheDialogThenItsErrorState) {
  receive(MessageCode::AuthRequest, 0);
  receive(MessageCode::AuthRequest, 0);
  EXPECT_TRUE(mRoom->authInProgress);
  EXPECT_EQ(mHost.authenticate, (std::vector<int>{0, 1}));
}

TEST_P(MessagesTest, ExtendedInformationSetsTheAuthoringButton) {
  mRoom->currentUserStatus = 1;
  mRoom->serverflags |= 0x40;  // operators may author here
  receive(MessageCode::ExtendedInfo, 0);
  mHost.operatorChecked = true;
  receive(MessageCode::ExtendedInfo, 0, QByteArray(300, 'x'));
  ASSERT_EQ(mHost.buttons.size(), 2u);
  EXPECT_EQ(mHost.buttons[0], std::make_pair(QStringLiteral("Authoring Mode"), false));
  EXPECT_EQ(mHost.buttons[1], std::make_pair(QStringLiteral("Authoring Mode"), true));
}

TEST_P(MessagesTest, ScriptSignalsSetTheirEventValues) {
  mRoom->AppendRoomuser(QStringLiteral("ann"), 7, 0, 0, 0, 0, ByteBlock(), false);
  QStringList seen;
  mRoom->DaveveViridaz->AddHandler(RuzuduZizodezizi::Place::RoomScript, QStringLiteral("SIGNAL"), [&](const QString&) {
    seen << QStringLiteral("%1 %2 %3").arg(mRoom->tempInt).arg(mRoom->iswhisper).arg(mRoom->chatstr);
  });
  receive(MessageCode::ScriptSignal, 7, Body(le()).i32(0).bytes("go\0").data());
  receive(MessageCode::ScriptSignal, 99, Body(le()).i32(7).bytes(QByteArray("caf\xc3\xa9")).data());
  EXPECT_EQ(seen, (QStringList{QStringLiteral("7 0 go"), QString::fromUtf8("0 1 caf\xc3\xa9")}));
}

TEST_P(MessagesTest, UserStatusGivesTheIdAndOnlyAGrantedStatus) {
  receive(MessageCode::UserStatus, 12, Body(le()).i16(1).data());
  EXPECT_EQ(mRoom->currentUserId, 12);
  EXPECT_EQ(mRoom->currentUserStatus, 0);
  receive(MessageCode::UserStatus, 12, Body(le()).i16(0x2001).data());
  EXPECT_EQ(mRoom->currentUserStatus, 0x2001);
}

}  // namespace

namespace {

using RoomStateTest = RoomMessageTest;

INSTANTIATE_TEST_SUITE_P(ByteOrders, RoomStateTest, ::testing::Values(false, true),
                         [](const auto& info) { return info.param ? "LittleEndian" : "BigEndian"; });

// A room description of `room` with empty texts.
QByteArray description(qint64 room, bool le) {
  return Body(le).i32(0).i32(0).i16(room).zeros(28).data() + QByteArray(4, '\0');
}

TEST_P(RoomStateTest, RoomHistoryGrowsByNewRoomsAndDropsTheForwardPart) {
  mRoom->Paddy = QStringLiteral("h");
  mRoom->Pport = 9998;
  receive(MessageCode::RoomDescription, 0, description(1, le()));
  receive(MessageCode::RoomDescription, 0, description(1, le()));
  receive(MessageCode::RoomDescription, 0, description(2, le()));
  EXPECT_EQ(mRoom->RoomHistory, (QStringList{QString(), QStringLiteral("h:9998/1"), QStringLiteral("h:9998/2")}));
  EXPECT_EQ(mRoom->RoomHistoryINDEX, 2);
  // Back one step, then a new room: the entry that followed goes.
  mRoom->RoomHistoryINDEX = 1;
  receive(MessageCode::RoomDescription, 0, description(3, le()));
  EXPECT_EQ(mRoom->RoomHistory, (QStringList{QString(), QStringLiteral("h:9998/1"), QStringLiteral("h:9998/3")}));
  // A navigation through the history itself is not recorded again.
  mRoom->DONTsaveroomID = true;
  receive(MessageCode::RoomDescription, 0, description(4, le()));
  EXPECT_EQ(mRoom->RoomHistory.size(), 3);
  EXPECT_FALSE(mRoom->DONTsaveroomID);
  EXPECT_EQ(mRoom->ROOMINFOid, 4);
}

TEST_P(RoomStateTest, AnArrivalRightAfterALogOnPlaysSignOn) {
  const struct {
    double ticksLater;
    bool sound;
  } cases[] = {{899, true}, {900, false}};
  for (const auto& c : cases) {
    TestClock clock;
    mHost.sounds.clear();
    receive(MessageCode::UserLoggedOn, 9, Body(le()).i32(40).data());
    EXPECT_EQ(mRoom->serverusercount, 40);
    clock.advanceMs(c.ticksLater * 1000.0 / 60.0);
    receive(
        MessageCode::UserEntered, 9,
        Body(le()).i32(9).i16(1).i16(2).zeros(72).i16(0).i16(0).i16(0).zeros(4).i16(0).pstring("bo").zeros(29).data());
    EXPECT_EQ(mHost.sounds.contains(QStringLiteral("SignOn")), c.sound) << c.ticksLater;
    EXPECT_EQ(mRoom->LastLogOnUserID, c.sound ? 0 : 9);
    receive(MessageCode::UserLeft, 9);
  }
}

TEST_P(RoomStateTest, AnOperatorQueuesSignOnsForTheDelayedListRequest) {
  const bool autolist = Pref::autolist;
  Pref::autolist = true;
  receive(MessageCode::UserLoggedOn, 9, Body(le()).i32(40).data());
  EXPECT_TRUE(mRoom->mAutolistQueue.empty());
  mRoom->currentUserStatus = 1;
  receive(MessageCode::UserLoggedOn, 10, Body(le()).i32(41).data());
  Pref::autolist = autolist;
  EXPECT_EQ(mRoom->mAutolistQueue, std::deque<qint64>{10});
}

TEST_P(RoomStateTest, ListsAreKeptWholeAndTheUserListSaysWhoIsOnline) {
  const QByteArray users = Body(le())
                               .i32(4)
                               .i16(0)
                               .i16(1)
                               .pstring("ann")  // 4 + 2 + 2 + 4 bytes of name field
                               .i32(9)
                               .i16(0)
                               .i16(1)
                               .pstring("bobby")
                               .zeros(2)
                               .data();
  receive(MessageCode::UserList, 2, users);
  ASSERT_TRUE(mRoom->UserlistDATA);
  EXPECT_EQ(mRoom->UserlistDATA->Size(), 12 + users.size());
  EXPECT_TRUE(mRoom->IsUserOnlineGlobally(4));
  EXPECT_TRUE(mRoom->IsUserOnlineGlobally(9));
  EXPECT_FALSE(mRoom->IsUserOnlineGlobally(5));
  receive(MessageCode::RoomList, 0);
  ASSERT_TRUE(mRoom->RoomlistDATA);
  EXPECT_EQ(mRoom->RoomlistDATA->Size(), 12);
}

TEST_P(RoomStateTest, BeforeAnyUserListEveryoneCountsAsOnline) {
  receive(MessageCode::UserLoggedOn, 7, Body(le()).i32(40).data());
  EXPECT_TRUE(mRoom->IsUserOnlineGlobally(9));
  receive(MessageCode::Bye, 9, Body(le()).i32(39).data());
  EXPECT_TRUE(mRoom->IsUserOnlineGlobally(9));
}

TEST_P(RoomStateTest, PaintCommandsAddClearAndUndo) {
  const auto draw = [&](qint64 command, const QByteArray& record) {
    receive(MessageCode::Draw, 0, Body(le()).i32(0).i16(command).zeros(4).bytes(record).data());
  };
  draw(0, OnePointStroke('1'));
  draw(0, OnePointStroke('2'));
  draw(4, {});
  ASSERT_EQ(mRoom->draw.size(), 1u);
  EXPECT_EQ(mRoom->draw[0]->rawData, OnePointStroke('1'));
  draw(3, {});
  EXPECT_TRUE(mRoom->draw.empty());
}

}  // namespace
