// The script host's core: texts run as the user's script, the variables a
// run is given, Escape and the step limit, deferred repaints, and the
// room's teardown.
#include "tests/room/ScriptHostSupport.h"

#include "platform/keyboard/Keyboard.h"
#include "script/HashToken.h"
#include "script/IntegerToken.h"
#include "script/VivivuIptExecutionContext.h"
#include "tests/support/HeldKeys.h"

#include <gtest/gtest.h>

namespace {

class ScriptCoreTest : public ScriptHostTest {
 protected:
  [[nodiscard]] int haltedLines() const {
    int n = 0;
    for (const auto& line : mRoom->LogLines())
      if (line.text == QStringLiteral("Script Halted by User") && line.colour == 0xFF0000u) ++n;
    return n;
  }
};
INSTANTIATE_TEST_SUITE_P(ByteOrders, ScriptCoreTest, ::testing::Values(false, true),
                         [](const auto& info) { return info.param ? "LittleEndian" : "BigEndian"; });

TEST_P(ScriptCoreTest, ATextRunsAsTheUsersScriptAndItsErrorNamesThatScope) {
  host().isRoomScript = true;
  host().lastParsedSpotid = 5;
  host().executeScript(QStringLiteral("POP"), false);
  EXPECT_FALSE(host().isRoomScript);
  EXPECT_EQ(host().lastParsedSpotid, 0);
  EXPECT_EQ(errorHeaders(),
            QStringList({QStringLiteral("Iptora error in User-provided Script (cyborg/macro, spot ID: 0).")}));
  EXPECT_TRUE(mRoom->fullyloggedin) << "the room stays connected";
}

TEST_P(ScriptCoreTest, SemicolonsStartCommentsOnlyWhenAsked) {
  host().executeScript(QStringLiteral("X GLOBAL 1 X = ; 2 X =\n"), true);
  EXPECT_EQ(global("X"), QStringLiteral("1"));
  host().executeScript(QStringLiteral("Y GLOBAL 1 Y = ; 2 Y =\n"), false);
  EXPECT_NE(global("Y"), QStringLiteral("1"));
}

TEST_P(ScriptCoreTest, InjectedVariablesAreReadByTheScriptAndReplaced) {
  auto made = manager().makeExecutionContext();
  auto& context = static_cast<VivivuIptExecutionContext&>(*made);
  RuzuduZizodezizi::injectInteger(context, "count", 5);
  EXPECT_EQ(context.variableStore->getVariable("COUNT")->value()->toInteger(), 5);
  RuzuduZizodezizi::injectInteger(context, "COUNT", 6);
  RuzuduZizodezizi::injectString(context, "Name", QStringLiteral("caf\u00e9"));
  auto hash = makeIpt<HashToken>(-1);
  RuzuduZizodezizi::injectHash(context, "h", hash);
  ASSERT_TRUE(manager().executeWithContext("COUNT NAME", context, false));
  manager().run();
  EXPECT_EQ(context.stack->depth(), 2);
  EXPECT_EQ(context.stack->pop()->dereference()->toString(), QString::fromUtf8("caf\u00e9").toUtf8());
  EXPECT_EQ(context.stack->pop()->dereference()->toInteger(), 6);
  EXPECT_EQ(context.variableStore->getVariable("H")->value().get(), hash.get()) << "the hash itself, not a copy";
  EXPECT_EQ(context.variableStore->getVariable("COUNT")->value()->scriptCharacterOffset, -1);
  context.Destructor();
}

TEST_P(ScriptCoreTest, EscapeStopsALoopingScriptOnlyForAnOperatorThatMayStopIt) {
  const int esc = Keyboard::KeyCode(QStringLiteral("Esc"));
  HeldKeys held({esc});
  // Not an operator: Escape is not for stopping the room's scripts.
  host().executeScript(QStringLiteral("N GLOBAL 0 N = { N ++ } { N 1000 < } WHILE"), false);
  EXPECT_EQ(global("N"), QStringLiteral("1000"));
  EXPECT_EQ(haltedLines(), 0);

  mRoom->currentUserStatus |= 1;
  mRoom->serverflags |= 0x40;  // operators may author here
  mHost.operatorChecked = true;
  host().cantEscape = true;
  host().executeScript(QStringLiteral("M GLOBAL 0 M = { M ++ } { M 1000 < } WHILE"), false);
  EXPECT_EQ(global("M"), QStringLiteral("1000")) << "a handler that may not be stopped runs on";
  EXPECT_EQ(haltedLines(), 0);

  host().cantEscape = false;
  host().setScriptAlarm(manager().parser->tokenize("1", nullptr, 0, false), 5, 600);
  ASSERT_EQ(manager().alarms.size(), 1u);
  host().executeScript(QStringLiteral("{ 1 } { 1 } WHILE"), false);
  EXPECT_EQ(haltedLines(), 1);
  EXPECT_TRUE(manager().alarms.empty()) << "an abort clears every alarm";
}

TEST_P(ScriptCoreTest, ADeferredRepaintIsDoneOnceWhenTheScriptEnds) {
  mRoom->updateLater = true;
  host().executeScript(QStringLiteral("1"), false);
  EXPECT_FALSE(mRoom->updateLater);
}

TEST_P(ScriptCoreTest, TheRoomsTeardownHaltsItsScriptsOnceAndRunsNoMore) {
  host().setScriptAlarm(manager().parser->tokenize("1", nullptr, 0, false), 5, 600);
  mRoom->Destroy();
  EXPECT_EQ(haltedLines(), 1);
  EXPECT_FALSE(host().scriptManager);
  EXPECT_FALSE(host().parent());
  host().executeScript(QStringLiteral("\"late\" _TRACE"), false);
  host().triggerEvents(QStringLiteral("ENTER"));
  EXPECT_TRUE(errorLines.empty());
  EXPECT_EQ(haltedLines(), 1);
}

}  // namespace
