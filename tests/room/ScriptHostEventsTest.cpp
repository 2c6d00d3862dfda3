// The script host's dispatch: which handlers an event runs and in which
// order, the event variables a handler sees and what the room reads back.
#include "tests/room/ScriptHostSupport.h"

#include "script/HashToken.h"
#include "script/VivivuIptModuleHttp.h"

#include <gtest/gtest.h>

namespace {

class ScriptEventsTest : public ScriptHostTest {};
INSTANTIATE_TEST_SUITE_P(ByteOrders, ScriptEventsTest, ::testing::Values(false, true),
                         [](const auto& info) { return info.param ? "LittleEndian" : "BigEndian"; });

// Each handler adds its mark to CHATSTR, which the room carries on to the
// next handler of the route.
QByteArray marking(const char* event, const char* mark, const char* more = "") {
  return QByteArray("ON ") + event + " { CHATSTR \"" + mark + "\" & CHATSTR = " + more + " }";
}

TEST_P(ScriptEventsTest, CachedThenSpotsInListOrderThenTheUserScriptAndAFailureStopsNoOther) {
  cacheScript(marking("USERENTER", "c"));
  addSpot(1, marking("USERENTER", "1", "POP"));
  addSpot(2, marking("LEAVE", "x"));
  addSpot(3, marking("USERENTER", "3"));
  userScript(marking("USERENTER", "u"));
  mRoom->chatstr.clear();
  host().triggerEvents(QStringLiteral("USERENTER"));
  EXPECT_EQ(mRoom->chatstr, QStringLiteral("c13u"));
  EXPECT_EQ(errorHeaders(), QStringList({QStringLiteral("Iptora error in Room Script (spot ID: 1).")}));
  // The room's result is the last spot that ran, whatever the user script did.
  EXPECT_FALSE(host().isRoomScript) << "the user script ran last";
  EXPECT_EQ(host().lastParsedSpotid, 0);
}

TEST_P(ScriptEventsTest, WithNoRoomHandlersTheUserScriptStillRunsWhenAllowed) {
  userScript(marking("ENTER", "u"));
  mRoom->chatstr.clear();
  EXPECT_FALSE(host().triggerHotspotEvents(QStringLiteral("ENTER")));
  host().triggerEvents(QStringLiteral("ENTER"));
  EXPECT_EQ(mRoom->chatstr, QStringLiteral("u"));

  // A server that forbids user scripts in a room that does not allow them.
  mRoom->serverflags = 0;
  EXPECT_FALSE(host().triggerCyborgEvent(QStringLiteral("ENTER")));
  EXPECT_EQ(mRoom->chatstr, QStringLiteral("u"));
  // A wizard's own script runs anyway.
  mRoom->currentUserStatus |= 1;
  EXPECT_TRUE(host().triggerCyborgEvent(QStringLiteral("ENTER")));
  EXPECT_EQ(mRoom->chatstr, QStringLiteral("uu"));
}

struct VariableRow {
  const char* event;
  qint64 tempInt;
  const char* chatstr;
  qint64 iswhisper;
  qint64 mouseover;
  const char* expression;  // Iptora whose value the handler leaves in CHATSTR
  const char* expected;
};

TEST_P(ScriptEventsTest, HandlersSeeTheVariablesOfTheirEvent) {
  const VariableRow rows[] = {
      {"USERMOVE", 12, "", 0, 0, "WHOMOVE", "12"},
      {"USERENTER", 13, "", 0, 0, "WHOENTER", "13"},
      {"USERLEAVE", 14, "", 0, 0, "WHOLEAVE", "14"},
      {"USERSIGNON", 15, "", 0, 0, "WHOSIGNON", "15"},
      {"SIGNAL", 16, "hi", 1, 0, "SIGNALSTR ISPRIVATE & WHOSENT &", "hi116"},
      {"STATECHANGE", 2, "", 0, 0, "LASTSTATE", "2"},
      {"NAMECHANGE", 17, "Old", 0, 0, "LASTNAME WHOCHANGE &", "Old17"},
      {"COLORCHANGE", 18, "", 0, 0, "WHOCHANGE", "18"},
      {"FACECHANGE", 19, "", 0, 0, "WHOCHANGE", "19"},
      {"ROLLOVERUSER", 0, "", 0, 20, "WHOROLL", "20"},
      {"ROLLOUTUSER", 0, "", 0, 21, "WHOROLL", "21"},
      {"INCHAT", 22, "hello", 1, 0, "CHATSTR ISWHISPER &", "hello1"},
      {"OUTCHAT", 7, "line", 1, 0, "CHATSTR ISWHISPER &", "line0"},
      {"KEYUP", 0, "k", 0, 0, "KEYSTR", "k"},
      {"LOOSEPROPADDED", 301, "", 0, 0, "WHATPROP", "301"},
      {"LOOSEPROPMOVED", 302, "", 0, 0, "WHATPROP", "302"},
      {"LOOSEPROPDELETED", 303, "", 0, 0, "WHATPROP", "303"},
      {"PROPDROPPED", 304, "", 0, 0, "WHATPROP", "304"},
      {"FRAMECHANGE", 4, "", 0, 0, "FRAME", "4"},
      {"LASTFRAME", 9, "", 0, 0, "FRAME", "9"},
      {"WEBTITLE", 0, "Title", 0, 0, "NEWTITLE", "Title"},
      {"WEBDOCDONE", 0, "http://a.test/", 0, 0, "DOCURL", "http://a.test/"},
      {"HTTPERROR", 0, "timed out", 0, 0, "ERRORMSG", "timed out"},
      {"ENTER", 23, "", 1, 24, "WHOENTER ISWHISPER & WHOROLL &", "000"},
      {"SELECT", 25, "sel", 0, 0, "CHATSTR WHOMOVE &", "sel0"},
  };
  for (const VariableRow& row : rows) {
    SCOPED_TRACE(row.event);
    mRoom->door.clear();
    addSpot(5, QByteArray("ON ") + row.event + " { " + row.expression + " CHATSTR = }");
    mRoom->tempInt = row.tempInt;
    mRoom->chatstr = QString::fromUtf8(row.chatstr);
    mRoom->iswhisper = row.iswhisper;
    mRoom->mouseoveruserid = row.mouseover;
    EXPECT_TRUE(host().triggerHotspotEvent(qint64(5), QString::fromLatin1(row.event)));
    EXPECT_EQ(mRoom->chatstr, QString::fromUtf8(row.expected));
  }
  EXPECT_TRUE(errorLines.empty());
}

TEST_P(ScriptEventsTest, KeyDownReadsBackKeyStrAndOtherEventsChatStr) {
  addSpot(5,
          "ON KEYDOWN { \"\" KEYSTR = \"ignored\" CHATSTR = }"
          " ON INCHAT { \"rewritten\" CHATSTR = }"
          " ON OUTCHAT { \"\" CHATSTR = }");
  mRoom->chatstr = QStringLiteral("a");
  host().triggerHotspotEvents(QStringLiteral("KEYDOWN"));
  EXPECT_EQ(mRoom->chatstr, QString()) << "the key is consumed";
  mRoom->chatstr = QStringLiteral("hello");
  host().triggerHotspotEvents(QStringLiteral("INCHAT"));
  EXPECT_EQ(mRoom->chatstr, QStringLiteral("rewritten"));
  mRoom->chatstr = QStringLiteral("line");
  host().triggerHotspotEvents(QStringLiteral("OUTCHAT"));
  EXPECT_EQ(mRoom->chatstr, QString()) << "an emptied line is not sent";
}

TEST_P(ScriptEventsTest, HttpAnswersHandTheirContentsAndTakeBackTheNameAndText) {
  VivivuIptModule::unhandledContents() = QStringLiteral("a\r\nb");
  auto headers = makeIpt<HashToken>(-1);
  VivivuIptModule::iptHttpHeaders() = headers;
  cacheScript(
      "ON HTTPRECEIVED { \"renamed.txt\" FILENAME = \"new\" CONTENTS = }"
      " ON HTTPRECIEVED { FILENAME \"2\" & FILENAME = }");
  mRoom->chatstr = QStringLiteral("file.txt");
  // No spot has the cached id: the cached handlers answer.
  EXPECT_TRUE(host().triggerHotspotEvent(RuzuduZizodezizi::kCachedSpotId, QStringLiteral("HTTPRECEIVED")));
  EXPECT_EQ(mRoom->chatstr, QStringLiteral("renamed.txt"));
  EXPECT_EQ(VivivuIptModule::unhandledContents().toString(), QStringLiteral("new"));
  EXPECT_TRUE(host().triggerHotspotEvent(RuzuduZizodezizi::kCachedSpotId, QStringLiteral("HTTPRECIEVED")));
  EXPECT_EQ(mRoom->chatstr, QStringLiteral("renamed.txt2"));
  EXPECT_EQ(DebugLinesWith(QStringLiteral("[HTTPRECV] type= len=4 preview=a\\nb")).size(), 1);
  EXPECT_FALSE(host().triggerHotspotEvent(qint64(77), QStringLiteral("HTTPRECEIVED")));
  VivivuIptModule::unhandledContents() = QVariant();
  VivivuIptModule::iptHttpHeaders().reset();
}

TEST_P(ScriptEventsTest, TheHeadersAreTheModulesHashItself) {
  auto headers = makeIpt<HashToken>(-1);
  VivivuIptModule::iptHttpHeaders() = headers;
  addSpot(5, "ON HTTPERROR { HEADERS KEEP GLOBAL KEEP = }");
  EXPECT_TRUE(host().triggerHotspotEvent(qint64(5), QStringLiteral("HTTPERROR")));
  const IptRef<IptToken> seen = manager().globalVariableStore->getVariable("KEEP")->value();
  EXPECT_EQ(seen.get(), headers.get());
  VivivuIptModule::iptHttpHeaders().reset();
}

TEST_P(ScriptEventsTest, AUserMadeSpotRunsAsTheUserButTheRoomWalkEndsAsRoomScript) {
  addSpot(8, "ON LOCK { \"x\" _TRACE }", false);
  host().triggerHotspotEvents(QStringLiteral("LOCK"));
  EXPECT_EQ(errorHeaders(),
            QStringList({QStringLiteral("Iptora error in User-provided Script (cyborg/macro, spot ID: 8).")}));
  EXPECT_TRUE(host().isRoomScript);
  EXPECT_EQ(host().lastParsedSpotid, 8);
}

TEST_P(ScriptEventsTest, SignalsFromTheServerRunTheRoomsHandlersOnly) {
  addSpot(5, "ON SIGNAL { SIGNALSTR WHOSENT & ISPRIVATE & CHATSTR = }");
  userScript(marking("SIGNAL", "u"));
  send(MessageCode::ScriptSignal, kOwnId, Body(le()).i32(0).bytes(QByteArray("go\0", 3)).data());
  ASSERT_TRUE(EventLoopWait::until([&] { return mRoom->chatstr == QStringLiteral("go70"); }));
}

TEST_P(ScriptEventsTest, AnArrivalRunsTheRoomThenTheUserHandlers) {
  addSpot(5, "ON USERENTER { CHATSTR WHOENTER & CHATSTR = }");
  userScript("ON USERENTER { CHATSTR \"u\" & WHOENTER & CHATSTR = }");
  mRoom->chatstr.clear();
  send(MessageCode::UserEntered, 9, arrival(9, "Bob"));
  ASSERT_TRUE(EventLoopWait::until([&] { return mRoom->chatstr == QStringLiteral("9u9"); }));
}

TEST_P(ScriptEventsTest, TheReaderParsesEverySpotScriptAsTheRoomsScript) {
  const auto spot = addSpot(6, "ON SELECT { } ON select { 1 } ; ON ENTER { }");
  ASSERT_TRUE(spot->IptEventHandlers);
  EXPECT_TRUE(spot->IptEventHandlers->HasKey("SELECT"));
  EXPECT_FALSE(spot->IptEventHandlers->HasKey("ENTER")) << "a comment hides it";
  EXPECT_EQ(host().lastParsedSpotid, 6);
  EXPECT_TRUE(host().isRoomScript);
  // A script that does not parse leaves the spot without handlers and says why.
  const auto broken = addSpot(7, "ON SELECT { \"open");
  EXPECT_FALSE(broken->IptEventHandlers);
  EXPECT_EQ(errorHeaders().value(0), QStringLiteral("Iptora error in Room Script (spot ID: 7)."));
}

}  // namespace
