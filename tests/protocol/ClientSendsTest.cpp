// The client message sends of the session socket, checked byte for byte in
// both byte orders without a network: a socket whose Write keeps the bytes.
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "common/CrashRing.h"
#include "common/RuntimeException.h"
#include "common/StringUtils.h"
#include "protocol/OutgoingText.h"
#include "protocol/RivuroRovar.h"
#include "protocol/ZivezaDudazi.h"
#include "tests/protocol/CapturingSocket.h"
#include "tests/protocol/WireBytes.h"
#include "tests/support/TestClock.h"

namespace {

QByteArray Hex(const char* digits) { return QByteArray::fromHex(digits); }
// Bytes shown as spaced hexadecimal, so a failed comparison reads well.
QString Spaced(const QByteArray& bytes) { return QString::fromLatin1(bytes.toHex(' ')); }

struct SendCase {
  const char* name;
  std::function<void(ZivezaDudazi&)> send;
  MessageCode code;
  const char* bigEndian;     // expected bytes after the code, hexadecimal
  const char* littleEndian;  // expected bytes after the code, hexadecimal
  bool gated;                // goes through SENDTOSERVER
  bool withheld = false;     // body kept out of the packet log
};

// Each case in each byte order: once logged on (sent, with the gate's side
// effects only when gated) and once before the logon (gated sends dropped,
// direct sends written all the same).
void CheckSends(const std::vector<SendCase>& cases) {
  TestClock clock;
  for (const SendCase& c : cases) {
    for (const bool little : {false, true}) {
      SCOPED_TRACE(testing::Message() << c.name << (little ? " little-endian" : " big-endian"));
      const QByteArray expected =
          WireBytes(little).code(c.code).bytes(Hex(little ? c.littleEndian : c.bigEndian)).done();
      for (const bool loggedOn : {true, false}) {
        SCOPED_TRACE(loggedOn ? "logged on" : "before the logon");
        CapturingSocket s(little, loggedOn);
        s.currentUserId = 0x1234;
        s.lastOutboundTicks = -1;
        c.send(s);
        if (c.gated && !loggedOn) {
          EXPECT_TRUE(s.written.empty());
          EXPECT_TRUE(s.events.empty());
          EXPECT_EQ(s.lastOutboundTicks, -1);
          continue;
        }
        ASSERT_EQ(s.written.size(), 1u);
        EXPECT_EQ(Spaced(s.written[0]), Spaced(expected));
        EXPECT_EQ(s.withheld[0], c.withheld);
        EXPECT_FALSE(s.logWithholdBody);
        if (c.gated) {
          EXPECT_EQ(s.events, (std::vector<QString>{"DataSent", "Write"}));
          EXPECT_EQ(s.lastOutboundTicks, Clock::Ticks());
        } else {
          EXPECT_EQ(s.events, (std::vector<QString>{"Write"}));
          EXPECT_EQ(s.lastOutboundTicks, -1);
        }
      }
    }
  }
}

TEST(ClientSends, ChatWhisperAndMessageSends) {
  CheckSends({
      {"talk hello", [](ZivezaDudazi& s) { s.sendTalk(5, "hello"); }, MessageCode::Talk,
       "00000006 00000005 68656C6C6F00", "06000000 05000000 68656C6C6F00", false},
      {"talk empty", [](ZivezaDudazi& s) { s.sendTalk(5, ""); }, MessageCode::Talk, "00000001 00000005 00",
       "01000000 05000000 00", false},
      {"talk withheld", [](ZivezaDudazi& s) { s.sendTalk(5, "pw", true); }, MessageCode::Talk,
       "00000003 00000005 707700", "03000000 05000000 707700", false, true},
      {"talk breaks", [](ZivezaDudazi& s) { s.sendTalk(0, "a\r\nb"); }, MessageCode::Talk, "00000004 00000000 610B6200",
       "04000000 00000000 610B6200", false},
      {"xtlk abc", [](ZivezaDudazi& s) { s.sendXtlk("abc", 7); }, MessageCode::EncipheredTalk,
       "00000006 00000007 0006 4D9354 00", "06000000 07000000 0600 4D9354 00", true},
      {"xtlk empty", [](ZivezaDudazi& s) { s.sendXtlk("", 7); }, MessageCode::EncipheredTalk,
       "00000003 00000007 0003 00", "03000000 07000000 0300 00", true},
      {"xtlk breaks", [](ZivezaDudazi& s) { s.sendXtlk("a\r\nb", 0); }, MessageCode::EncipheredTalk,
       "00000006 00000000 0006 25FB55 00", "06000000 00000000 0600 25FB55 00", true},
      {"xwis abc", [](ZivezaDudazi& s) { s.sendWhisper(7, 9, "abc"); }, MessageCode::EncipheredWhisper,
       "0000000A 00000007 00000009 0006 4D9354 00", "0A000000 07000000 09000000 0600 4D9354 00", false},
      {"xwis breaks, ids cut to 32 bits", [](ZivezaDudazi& s) { s.sendWhisper(0x100000007, -2, "a\nb"); },
       MessageCode::EncipheredWhisper, "0000000A 00000007 FFFFFFFE 0006 25FB55 00",
       "0A000000 07000000 FEFFFFFF 0600 25FB55 00", false},
      {"gmsg breaks", [](ZivezaDudazi& s) { s.sendGlobalMsg("a\r\nb"); }, MessageCode::GlobalMessage,
       "00000004 00000000 610B6200", "04000000 00000000 610B6200", true},
      {"rmsg breaks to spaces", [](ZivezaDudazi& s) { s.sendRoomMsg("a\r\nb"); }, MessageCode::RoomMessage,
       "00000004 00000000 61206200", "04000000 00000000 61206200", true},
      {"smsg breaks", [](ZivezaDudazi& s) { s.sendSusrMsg("a\r\nb"); }, MessageCode::OperatorsMessage,
       "00000004 00000000 610B6200", "04000000 00000000 610B6200", false},
      {"ipts hi", [](ZivezaDudazi& s) { s.sendSignalMsg("hi", 9); }, MessageCode::ScriptSignal,
       "00000007 00000000 00000009 686900", "07000000 00000000 09000000 686900", true},
      {"ipts bytes unchanged", [](ZivezaDudazi& s) { s.sendSignalMsg("a\r\n\x7F", 9); }, MessageCode::ScriptSignal,
       "00000009 00000000 00000009 610D0A7F00", "09000000 00000000 09000000 610D0A7F00", true},
  });
}

TEST(ClientSends, UserStateSends) {
  CheckSends({
      {"face", [](ZivezaDudazi& s) { s.sendFace(3); }, MessageCode::UserFace, "00000002 00000000 0003",
       "02000000 00000000 0300", true},
      {"usrC cut to 16 bits", [](ZivezaDudazi& s) { s.sendFaceColor(0x1000C); }, MessageCode::UserColour,
       "00000002 00000000 000C", "02000000 00000000 0C00", true},
      {"name", [](ZivezaDudazi& s) { s.sendUserName("Ann", false); }, MessageCode::UserName,
       "00000004 00000000 03416E6E", "04000000 00000000 03416E6E", false},
      {"usrN cleaned and converted",
       [](ZivezaDudazi& s) { s.sendUserName(QString::fromUtf8("\x01Jos\xC3\xA9\xC2\xA0X"), false); },
       MessageCode::UserName, "00000007 00000000 064A6F73E92058", "07000000 00000000 064A6F73E92058", false},
      {"uLoc vertical first", [](ZivezaDudazi& s) { s.sendUserLocation(100, 200); }, MessageCode::UserLocation,
       "00000004 00000000 00C8 0064", "04000000 00000000 C800 6400", true},
      {"worn props",
       [](ZivezaDudazi& s) {
         s.sendPropDress({5, 7});
       },
       MessageCode::UserProps, "00000014 00000000 00000002 00000005 00000000 00000007 00000000",
       "14000000 00000000 02000000 05000000 00000000 07000000 00000000", true},
      {"no worn props", [](ZivezaDudazi& s) { s.sendPropDress({}); }, MessageCode::UserProps,
       "00000004 00000000 00000000", "04000000 00000000 00000000", true},
      {"usrD no props", [](ZivezaDudazi& s) { s.sendMacroDress({}, 3, 12); }, MessageCode::UserOutfit,
       "00000008 00000000 0003 000C 00000000", "08000000 00000000 0300 0C00 00000000", true},
      {"usrD one prop", [](ZivezaDudazi& s) { s.sendMacroDress({-1}, 3, 12); }, MessageCode::UserOutfit,
       "00000010 00000000 0003 000C 00000001 FFFFFFFF 00000000",
       "10000000 00000000 0300 0C00 01000000 FFFFFFFF 00000000", true},
      {"blow to all", [](ZivezaDudazi& s) { s.sendBlow(0, true, 7, {}, FourLetterCode("verc"), {}); },
       MessageCode::BlowThrough, "0000000D 00000007 00000000 FFFFFFFF 76657263 00",
       "0D000000 07000000 00000000 FFFFFFFF 63726576 00", false},
      {"blow to one",
       [](ZivezaDudazi& s) {
         s.sendBlow(0, false, 7, StringUtils::Long2Ascii(9, s.servertype), FourLetterCode("prof"), "hi");
       },
       MessageCode::BlowThrough, "00000013 00000007 00000000 00000001 00000009 70726F66 686900",
       "13000000 07000000 00000000 01000000 09000000 666F7270 686900", false},
      {"blow with a partial id",
       [](ZivezaDudazi& s) { s.sendBlow(1, false, 7, Hex("000000090102"), FourLetterCode("info"), Hex("02")); },
       MessageCode::BlowThrough, "00000014 00000007 00000001 00000001 000000090102 696E666F 0200",
       "14000000 07000000 01000000 01000000 000000090102 6F666E69 0200", false},
  });
}

TEST(ClientSends, RoomSpotListAndServiceSends) {
  CheckSends({
      {"room navigation", [](ZivezaDudazi& s) { s.sendRoomNav(86); }, MessageCode::RoomNavigate,
       "00000002 00000000 0056", "02000000 00000000 5600", true},
      {"spot move", [](ZivezaDudazi& s) { s.sendDoorLoc(86, 3, 100, 200); }, MessageCode::SpotMove,
       "00000008 00000000 0056 0003 00C8 0064", "08000000 00000000 5600 0300 C800 6400", true},
      {"spot picture move", [](ZivezaDudazi& s) { s.sendSetPicLoc(86, 3, 200, 100); }, MessageCode::SpotPictureMove,
       "00000008 00000000 0056 0003 00C8 0064", "08000000 00000000 5600 0300 C800 6400", false},
      {"spot state", [](ZivezaDudazi& s) { s.sendSpotState(0x1234, 86, 3, 2); }, MessageCode::SpotState,
       "00000006 00001234 0056 0003 0002", "06000000 34120000 5600 0300 0200", false},
      {"new spot", [](ZivezaDudazi& s) { s.sendNewSpot(); }, MessageCode::SpotNew, "00000000 00000000",
       "00000000 00000000", true},
      {"spot delete", [](ZivezaDudazi& s) { s.sendSpotDelete(3); }, MessageCode::SpotDelete, "00000002 00000000 0003",
       "02000000 00000000 0300", false},
      {"door lock", [](ZivezaDudazi& s) { s.sendLockRoom(86, 3); }, MessageCode::DoorLock,
       "00000004 00000000 0056 0003", "04000000 00000000 5600 0300", true},
      {"door unlock", [](ZivezaDudazi& s) { s.sendUnlockroom(86, 3); }, MessageCode::DoorUnlock,
       "00000004 00000000 0056 0003", "04000000 00000000 5600 0300", false},
      {"room list", [](ZivezaDudazi& s) { s.sendRoomListRequest(); }, MessageCode::RoomList, "00000000 00000000",
       "00000000 00000000", true},
      {"user list", [](ZivezaDudazi& s) { s.sendUserListRequest(); }, MessageCode::UserList, "00000000 00000000",
       "00000000 00000000", true},
      {"operator request", [](ZivezaDudazi& s) { s.sendOperatorRequest("pw"); }, MessageCode::OperatorRequest,
       "00000003 00000000 02 7077", "03000000 00000000 02 7077", false, true},
      {"credentials", [](ZivezaDudazi& s) { s.sendAutr("ann:pw"); }, MessageCode::Credentials,
       "00000007 00000000 06 3A69D0109540", "07000000 00000000 06 3A69D0109540", false, true},
      {"file query", [](ZivezaDudazi& s) { s.sendFileQuery("a.png"); }, MessageCode::FileQuery,
       "00000006 00000000 05 612E706E67", "06000000 00000000 05 612E706E67", false},
      {"empty file query", [](ZivezaDudazi& s) { s.sendFileQuery(""); }, MessageCode::FileQuery, "00000001 00000000 00",
       "01000000 00000000 00", false},
      {"own address", [](ZivezaDudazi& s) { s.sendGetip(); }, MessageCode::OwnAddressQuery, "00000000 00000000",
       "00000000 00000000", false},
      {"extended information", [](ZivezaDudazi& s) { s.sendExtendedInfoRequest(); }, MessageCode::ExtendedInfo,
       "00000010 00000000 00000070 54595045 00000004 51483530", "10000000 00000000 70000000 45505954 04000000 51483530",
       false},
      {"keep-alive", [](ZivezaDudazi& s) { s.sendPing(); }, MessageCode::Ping, "00000000 00001234", "00000000 34120000",
       true},
      {"keep-alive answer", [](ZivezaDudazi& s) { s.sendPong(); }, MessageCode::Pong, "00000000 00001234",
       "00000000 34120000", true},
      {"logoff", [](ZivezaDudazi& s) { s.sendBye(); }, MessageCode::Bye, "00000000 00000000", "00000000 00000000",
       true},
  });
}

// The text part of a talk message as the server receives it.
QByteArray TalkText(const QString& text, const QString& encoding) {
  CapturingSocket s(false, false);
  s.serverTextEncoding = encoding;
  s.sendTalk(0, text);
  EXPECT_EQ(s.written.size(), 1u);
  const QByteArray message = s.written.at(0);
  EXPECT_EQ(message.back(), '\0');
  return message.mid(12, message.size() - 13);
}

TEST(ClientSends, ChatTextIsFoldedConvertedAndCutByWholeCharacters) {
  const QString e = QString::fromUtf8("\xC3\xA9");             // U+00E9, one byte in windows-1252
  const QString zhong = QString::fromUtf8("\xE4\xB8\xAD");     // U+4E2D, three UTF-8 bytes
  const QString ri = QString::fromUtf8("\xE6\x97\xA5");        // U+65E5, two Shift_JIS bytes
  const QString clef = QString::fromUtf8("\xF0\x9D\x84\x9E");  // U+1D11E, a surrogate pair
  struct Case {
    const char* name;
    QString text;
    QString encoding;
    QByteArray expected;
  };
  const std::vector<Case> cases = {
      {"latin-1 by default", e, "", Hex("E9")},
      {"unknown encoding name falls back to windows-1252", e, "no-such-encoding", Hex("E9")},
      {"outside windows-1252 the whole text goes as UTF-8", e + zhong, "", (e + zhong).toUtf8()},
      {"UTF-8 server", e, "UTF-8", Hex("C3A9")},
      {"DEL removed, lone CR and LF folded", "a\x7F\rb\nc", "", Hex("610B620B63")},
      {"300 ASCII characters keep 254", QString(300, u'x'), "", QByteArray(254, 'x')},
      {"300 one-byte characters keep 254", QString(300, e.at(0)), "", QByteArray(254, '\xE9')},
      {"200 two-byte UTF-8 characters keep 127", QString(200, e.at(0)), "UTF-8", e.repeated(127).toUtf8()},
      {"a three-byte character is not split", QString(253, u'a') + zhong, "UTF-8", QByteArray(253, 'a')},
      {"a surrogate pair is not split", QString(251, u'a') + clef, "UTF-8", QByteArray(251, 'a')},
      {"a surrogate pair that fits is kept", QString(250, u'a') + clef + clef, "UTF-8",
       QByteArray(250, 'a') + clef.toUtf8()},
      {"two-byte Shift_JIS characters keep 127", ri.repeated(200), "Shift_JIS",
       QByteArray::fromHex("93FA").repeated(127)},
      {"an odd budget drops the character that does not fit", u'a' + ri.repeated(200), "Shift_JIS",
       'a' + QByteArray::fromHex("93FA").repeated(126)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(Spaced(TalkText(c.text, c.encoding)), Spaced(c.expected));
  }
}

TEST(ClientSends, LongestChatTextStillFitsTheCipher) {
  CapturingSocket s(false, true);
  s.sendXtlk(QString(1000, u'q'), 1);
  s.sendWhisper(1, 2, QString(1000, u'q'));
  ASSERT_EQ(s.written.size(), 2u);
  // 254 enciphered bytes behind a count of 257.
  EXPECT_EQ(s.written[0].size(), 12 + 2 + 254 + 1);
  EXPECT_EQ(s.written[0].mid(12, 2), Hex("0101"));
  EXPECT_EQ(s.written[1].size(), 16 + 2 + 254 + 1);
  QByteArray text = s.written[0].mid(14, 254);
  EXPECT_EQ(RivuroRovar::DecryptString(text), QByteArray(254, 'q'));
}

TEST(ClientSends, UserNamePreparation) {
  CapturingSocket s(false, false);
  s.sessionNick = "before";
  // Only blanks and invisible characters: nothing goes out, nothing is kept.
  s.sendUserName(QString::fromUtf8("  \xE2\x80\x8B \x01"), true);
  EXPECT_TRUE(s.written.empty());
  EXPECT_EQ(s.sessionNick, "before");

  s.sendUserName(QString(40, u'n'), false);
  ASSERT_EQ(s.written.size(), 1u);
  EXPECT_EQ(s.written[0], WireBytes(false).code(MessageCode::UserName).bytes(Hex("00000020 00000000 1F")).done() +
                              QByteArray(31, 'n'));
  EXPECT_EQ(s.sessionNick, "before");

  // Remembered as cleaned, before any conversion; a two-byte character
  // that would pass 31 bytes is dropped whole.
  s.serverTextEncoding = "UTF-8";
  const QString name = QString(30, u'n') + QString::fromUtf8("\xC3\xA9") + '\x7F';
  s.sendUserName(name, true);
  ASSERT_EQ(s.written.size(), 2u);
  EXPECT_EQ(s.written[1].mid(12), Hex("1E") + QByteArray(30, 'n'));
  EXPECT_EQ(s.sessionNick, name.chopped(1));

  // A zero byte left by the conversion is shown as "!".
  EXPECT_EQ(OutgoingText::PrepareName(QStringLiteral("a") + QChar(0) + "b", ""), QByteArray("a!b"));
}

TEST(ClientSends, LengthPrefixedStringsAreCutTo255Bytes) {
  QByteArray long300;
  for (int i = 0; i < 300; ++i) long300.append(char(i * 7 + 1));
  CapturingSocket s(false, false);
  s.sendOperatorRequest(long300);
  s.sendAutr(long300);
  s.sendFileQuery(long300);
  ASSERT_EQ(s.written.size(), 3u);
  for (const QByteArray& sent : s.written) {
    EXPECT_EQ(sent.size(), 12 + 1 + 255);
    EXPECT_EQ(sent.mid(4, 4), Hex("00000100"));
    EXPECT_EQ(quint8(sent.at(12)), 255);
  }
  EXPECT_EQ(s.written[0].mid(13), long300.first(255));
  EXPECT_EQ(s.written[2].mid(13), long300.first(255));
  // The credentials are cut before they are enciphered.
  EXPECT_EQ(s.written[1].mid(13, 10), Hex("8E804AC91AEA763C9A03"));
  QByteArray autr = s.written[1].mid(13);
  EXPECT_EQ(RivuroRovar::DecryptString(autr), long300.first(255));
}

class FailingWriteSocket final : public ZivezaDudazi {
 public:
  void Write(const QByteArray&) override { throw IOException(QStringLiteral("closed"), 102); }
};

TEST(ClientSends, OperatorRequestMarksThePasswordSentEvenWhenTheWriteFails) {
  FailingWriteSocket s;
  EXPECT_THROW(s.sendOperatorRequest("secret"), IOException);
  EXPECT_TRUE(s.pwSent);
  EXPECT_FALSE(s.logWithholdBody);
}

bool CrashRingHas(const QString& text) {
  for (const QString& entry : Globals::CrashRingEntries()) {
    if (entry.contains(text)) return true;
  }
  return false;
}

TEST(ClientSends, SpotSendsWriteADebugLine) {
  Globals::CrashRingReset();
  CapturingSocket s(false, true);
  s.sendDoorLoc(86, 3, 100, 200);
  s.sendSetPicLoc(86, 3, 200, 100);
  s.sendSpotState(1, 86, 4, 2);
  s.sendNewSpot();
  s.sendSpotDelete(5);
  for (const char* line : {"sendDoorLoc id=3 -> (100,200)", "sendSetPicLoc spot=3 -> (100,200)",
                           "sendSpotState spot=4 state=2", "sendNewSpot", "sendSpotDelete id=5"}) {
    EXPECT_TRUE(CrashRingHas(QString::fromLatin1(line))) << line;
  }
  Globals::CrashRingReset();
}

TEST(ClientSends, SignalsAndBlowThroughsOverTheMessageLimitSendNothing) {
  Globals::CrashRingReset();
  constexpr qsizetype kLimit = OutgoingText::kMaxBodyLength;
  CapturingSocket s(false, true);
  const QByteArray allUsers;
  const quint32 prof = FourLetterCode("prof");

  // Bodies of exactly the limit: id, text and zero byte; flags, count,
  // sub-code, text and zero byte.
  s.sendSignalMsg(QByteArray(kLimit - 5, 's'), 1);
  s.sendBlow(0, true, 1, allUsers, prof, QByteArray(kLimit - 13, 'b'));
  ASSERT_EQ(s.written.size(), 2u);
  EXPECT_EQ(s.written[0].size(), 12 + kLimit);
  EXPECT_EQ(s.written[1].size(), 12 + kLimit);
  EXPECT_FALSE(CrashRingHas("message limit"));

  s.sendSignalMsg(QByteArray(kLimit - 4, 's'), 1);
  s.sendBlow(0, true, 1, allUsers, prof, QByteArray(kLimit - 12, 'b'));
  EXPECT_EQ(s.written.size(), 2u);
  EXPECT_TRUE(CrashRingHas("ipts not sent"));
  EXPECT_TRUE(CrashRingHas("blow not sent"));
  Globals::CrashRingReset();
}

TEST(ClientSends, GatedSendsStampTheTimeOfEachMessage) {
  TestClock clock;
  CapturingSocket s(false, true);
  s.SENDTOSERVER(s.NewMessage(MessageCode::Ping, 12).Bytes());
  const qint64 first = s.lastOutboundTicks;
  EXPECT_EQ(first, Clock::Ticks());
  clock.advanceMs(1000);
  s.sendTalk(0, "x");  // direct: no stamp
  EXPECT_EQ(s.lastOutboundTicks, first);
  s.sendPing();
  EXPECT_EQ(s.lastOutboundTicks, first + 60);
  s.fullyloggedin = false;
  clock.advanceMs(1000);
  s.sendPing();  // dropped: no stamp, no DataSent
  EXPECT_EQ(s.lastOutboundTicks, first + 60);
  EXPECT_EQ(s.written.size(), 3u);
  EXPECT_EQ(std::count(s.events.begin(), s.events.end(), QStringLiteral("DataSent")), 2);
}

TEST(ClientSends, WithheldWriteRestoresTheFlagWhenTheWriteFails) {
  FailingWriteSocket s;
  EXPECT_THROW(s.sendTalk(1, "secret", true), IOException);
  EXPECT_FALSE(s.logWithholdBody);
  EXPECT_THROW(s.sendAutr("a:b"), IOException);
  EXPECT_FALSE(s.logWithholdBody);
}

}  // namespace
