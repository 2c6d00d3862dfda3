#include "common/RuntimeException.h"
#include "script/HashToken.h"
#include "script/IptError.h"
#include "tests/script/IptScriptRunner.h"
#include "tests/support/TestClock.h"

#include <gtest/gtest.h>

namespace {

struct Expect {
  const char* script;
  QStringList stack;
  QMap<QString, QString> variables;
};

class IptControlFlowTest : public ::testing::Test {
 protected:
  void check(const Expect& row) {
    TestIptManager fresh;
    const ScriptRun ran = runScript(fresh, row.script);
    EXPECT_TRUE(ran.started) << row.script;
    EXPECT_TRUE(fresh.traces.isEmpty()) << row.script << ": " << fresh.traces.join('|').toStdString();
    EXPECT_EQ(ran.stack(), row.stack) << row.script;
    for (auto it = row.variables.begin(); it != row.variables.end(); ++it) {
      EXPECT_EQ(ran.variable(it.key().toLatin1().constData()), it.value())
          << row.script << " " << it.key().toStdString();
    }
    EXPECT_FALSE(fresh.moreToExecute()) << row.script;
  }

  TestIptManager manager;
};

TEST_F(IptControlFlowTest, ConditionsChooseTheirBlock) {
  const Expect rows[] = {
      {"{ 1 } { 2 } 0 IFELSE", {"2"}, {}},
      {"{ 1 } { 2 } \"\" IFELSE", {"1"}, {}},
      {"{ 1 } 0 IF 5", {"5"}, {}},
      {"{ 1 } \"\" IF", {"1"}, {}},
      {"{ 1 } \"0\" IF", {"1"}, {}},
      {"{ 1 } NEVERSET IF 2", {"2"}, {}},
      {"{ 1 } [ ] IF", {"1"}, {}},
      {"{ } 1 IF 3", {"3"}, {}},
      {"{ { 1 } { 2 } 0 IFELSE 3 } 1 IF 4", {"2", "3", "4"}, {}},
      {"{ { 1 } 0 IF { 5 } 7 IF } { 2 } 1 IFELSE", {"5"}, {}},
      {"{ 7 } B = B 1 IF", {"7"}, {}},
      {"{ 7 } B = { 6 } B 0 IFELSE", {"7"}, {}},
      {"{ 7 } B = B { 6 } 0 IFELSE", {"6"}, {}},
      {"1 C = { 9 } C IF", {"9"}, {}},
  };
  for (const auto& row : rows) check(row);
}

TEST_F(IptControlFlowTest, WhileLoopsAndBreak) {
  const Expect rows[] = {
      {"0 I = { I ++ { BREAK } I 3 == IF } { 1 } WHILE", {}, {{"I", "3"}}},
      {"0 I = { I ++ } { I 5 < } WHILE I", {"5"}, {}},
      {"{ 9 } { 0 } WHILE 1", {"1"}, {}},
      {"{ 5 } { BREAK 1 } WHILE 6", {"6"}, {}},
      {"{ BREAK } { 1 } WHILE 6", {"6"}, {}},
      // BREAK in the inner loop leaves only that loop.
      {"0 I = { 0 J = { J ++ { BREAK } 1 IF } { 1 } WHILE I ++ 8 } { I 2 < } WHILE",
       {"8", "8"},
       {{"I", "2"}, {"J", "1"}}},
      // The top value decides; a condition that leaves nothing uses what lay below.
      {"7 { } { 0 } WHILE", {"7"}, {}},
      {"0 { } { } WHILE 4", {"4"}, {}},
      // RETURN with tokens after it cuts one pass short; as the body's last
      // token it ends the loop and the block around it.
      {"0 I = { I ++ RETURN 99 } { I 3 < } WHILE I", {"3"}, {}},
      {"0 I = { { I ++ RETURN } { 1 } WHILE 5 } 1 IF 6", {"6"}, {{"I", "1"}}},
      // EXIT ends the block, the body, the loop and the script.
      {"0 I = { I ++ { EXIT 7 } 1 IF 8 } { 1 } WHILE 9", {}, {{"I", "1"}}},
      // Blocks from variables run again each pass.
      {"0 I = { I ++ } B = { I 2 < } C = B C WHILE I", {"2"}, {}},
  };
  for (const auto& row : rows) check(row);
}

TEST_F(IptControlFlowTest, ForeachWalksArrays) {
  const Expect rows[] = {
      {"0 S = { S += } [ 1 2 3 ] FOREACH", {}, {{"S", "6"}}},
      {"{ } [ 1 2 3 ] FOREACH", {"1", "2", "3"}, {}},
      {"{ } [ ] FOREACH 4", {"4"}, {}},
      {"{ BREAK } [ 1 2 3 ] FOREACH 4", {"1", "4"}, {}},
      {"{ RETURN 0 } [ 1 2 ] FOREACH", {"1", "2"}, {}},
      {"{ { RETURN } [ 1 2 ] FOREACH 5 } 1 IF 6", {"1", "6"}, {}},
      {"{ EXIT } [ 1 2 ] FOREACH 5", {"1"}, {}},
      {"[ 4 5 ] A = { } A FOREACH", {"4", "5"}, {}},
      {"{ 0 } B = B [ 1 ] FOREACH", {"1", "0"}, {}},
      // A BREAK in an inner WHILE stays there; the walk goes on.
      {"{ { BREAK } { 1 } WHILE } [ 1 2 ] FOREACH", {"1", "2"}, {}},
  };
  for (const auto& row : rows) check(row);
}

TEST_F(IptControlFlowTest, ExecExitReturnAndDelay) {
  const Expect rows[] = {
      {"{ 1 } EXEC 2", {"1", "2"}, {}},
      {"{ 1 RETURN 2 } EXEC 3", {"1", "3"}, {}},
      {"{ 1 RETURN } EXEC 3", {"1"}, {}},
      {"{ 1 EXIT 2 } EXEC 3", {"1"}, {}},
      {"{ { { 1 EXIT 2 } EXEC 3 } EXEC 4 } EXEC 5", {"1"}, {}},
      {"{ { 1 } 1 IF RETURN } 1 IF 2", {"1"}, {}},
      {"1 BREAK 2", {"1"}, {}},
      {"10 DELAY 5", {"5"}, {}},
      {"0 DELAY -5 DELAY \"x\" DELAY 1", {"1"}, {}},
      {"NEVERSET EXEC 4", {"4"}, {}},
      {"0 EXEC", {}, {}},
      {"{ 1 } B = B EXEC B EXEC", {"1", "1"}, {}},
  };
  for (const auto& row : rows) check(row);
}

TEST_F(IptControlFlowTest, ErrorsNameTheCommand) {
  struct Row {
    const char* script;
    QStringList error;
  };
  const Row rows[] = {
      {"1 EXEC", {"  EXECCommand:", "Expected an IptTokenList object.  Got a IntegerToken"}},
      {"\"a\" EXEC", {"  EXECCommand:", "Expected an IptTokenList object.  Got a StringToken"}},
      {"[ ] EXEC", {"  EXECCommand:", "Expected an IptTokenList object.  Got a ArrayToken"}},
      {"EXEC", {"  EXECCommand:", "Cannot pop from an empty stack."}},
      {"{ } 5 FOREACH", {"  FOREACHCommand:", "Expected Hash or Array element.  Got IntegerToken element instead."}},
      {"{ } NEVERSET FOREACH",
       {"  FOREACHCommand:", "Expected Hash or Array element.  Got IntegerToken element instead."}},
      {"[ 1 2 ] { } FOREACH",
       {"  FOREACHCommand:", "Expected Hash or Array element.  Got IptTokenList element instead."}},
      {"5 [ 1 ] FOREACH", {"  FOREACHCommand:", "Expected IptTokenList element.  Got IntegerToken element instead."}},
      {"5 { } IF", {"  IFCommand:", "Expected IptTokenList element.  Got IntegerToken element instead."}},
      {"\"s\" 0 IF", {"  IFCommand:", "Expected IptTokenList element.  Got StringToken element instead."}},
      {"1 IF", {"  IFCommand:", "Cannot pop from an empty stack."}},
      {"\"x\" { } 1 IFELSE", {"  IFELSECommand:", "Expected IptTokenList element.  Got StringToken element instead."}},
      {"{ 1 } WHILE", {"  WHILECommand:", "Cannot pop from an empty stack."}},
      {"{ } 3 WHILE", {"  WHILECommand:", "Expected IptTokenList element.  Got IntegerToken element instead."}},
      {"{ } DELAY", {"  DELAYCommand:", "Expected IntegerToken element.  Got IptTokenList element instead."}},
      {"DELAY", {"  DELAYCommand:", "Cannot pop from an empty stack."}},
      // Raised by the loop's own step, so no command or position is named.
      {"{ 1 } { } WHILE", {"Unable to get result of condition clause from stack: Cannot pop from an empty stack."}},
  };
  for (const auto& row : rows) EXPECT_EQ(reportedError(row.script), row.error) << row.script;
}

TEST_F(IptControlFlowTest, LoopStepErrorIsReportedAndEndsTheRun) {
  const ScriptRun ran = runScript(manager, "1 { 9 } { POP } WHILE 3");
  EXPECT_EQ(manager.events, QStringList({"Start", "Trace", "Finish"}));
  EXPECT_EQ(reportLines(manager.traces.value(0)).value(0),
            "Unable to get result of condition clause from stack: Cannot pop from an empty stack.");
  EXPECT_FALSE(manager.moreToExecute());
  EXPECT_TRUE(ran.stack().isEmpty());
  EXPECT_TRUE(manager.debugBlocks.value(0).contains(QStringLiteral("item:  WHILECommand")))
      << "the diagnosis names the loop that failed";
}

TEST_F(IptControlFlowTest, RunawayLoopsStopAtTheStepLimit) {
  // Held still: this test is about a step or size limit, which a loaded
  // machine must not turn into the time budget.
  const TestClock stillClock;

  const ScriptRun ran = runScript(manager, "0 N = { N ++ } { 1 } WHILE");
  EXPECT_EQ(ran.variable("N"), "71428") << "seven steps a pass, abort after step 500001";
  EXPECT_EQ(manager.betaLines.size(), 2);
  EXPECT_TRUE(manager.betaLines.value(0).startsWith("!! IptManager.run hot loop 50k iter: "));
  EXPECT_TRUE(manager.betaLines.value(1).startsWith("!! IptManager.run ABORT @500k iter: "));
  EXPECT_EQ(manager.events, QStringList({"Start", "Abort", "Finish", "Finish"}));
  EXPECT_FALSE(manager.moreToExecute());
}

TEST_F(IptControlFlowTest, LoopFillingTheStackStopsAtItsDepth) {
  const ScriptRun ran = runScript(manager, "{ 1 } { 1 } WHILE");
  EXPECT_EQ(manager.traces.size(), 1);
  EXPECT_EQ(reportLines(manager.traces.value(0)).value(0), "Stack depth of 15048 exceeded.");
  EXPECT_EQ(ran.context->stack->depth(), 15049);
}

TEST_F(IptControlFlowTest, EndlessRecursionHitsTheCallDepth) {
  (void)runScript(manager, "{ F EXEC } F = F EXEC");
  const QStringList lines = reportLines(manager.traces.value(0));
  EXPECT_EQ(lines.mid(0, 5), QStringList({"At character 3: ", "  EXECCommand:", "Max call stack depth of 256 exceeded.",
                                          " F EXEC ", "   ^"}));
}

TEST_F(IptControlFlowTest, LoopsReenteredThroughTheirOwnBlockResume) {
  const ScriptRun loop =
      runScript(manager, "0 X = { { X ++ { BREAK } X 2 == IF { L EXEC } X 1 == IF } { X 5 < } WHILE 7 } L = L EXEC");
  EXPECT_EQ(loop.stack(), QStringList({"7", "7"}));
  EXPECT_EQ(loop.variable("X"), "5");

  const ScriptRun walk =
      runScript(manager, "0 X = 0 S = { { S += X ++ { L EXEC } X 1 == IF } [ 1 2 3 ] FOREACH } L = L EXEC");
  EXPECT_EQ(walk.variable("S"), "12");
  EXPECT_EQ(walk.variable("X"), "6");

  const ScriptRun recursion = runScript(manager, "0 D = { D ++ { F EXEC } D 3 < IF D -- 9 } F = F EXEC");
  EXPECT_EQ(recursion.stack(), QStringList({"9", "9", "9"}));
  EXPECT_EQ(recursion.variable("D"), "0");
  EXPECT_TRUE(manager.traces.isEmpty()) << manager.traces.join('|').toStdString();
}

TEST_F(IptControlFlowTest, ALoopEndedByAnErrorRunsAgainFromTheStart) {
  // The same parsed script runs twice; the first run fails inside the loop.
  auto list = manager.parser->tokenize("0 X = { X ++ CHECK } { X 3 < } WHILE X", nullptr, 0, false);
  QMap<QByteArray, CommandMaker> commands;
  bool fail = true;
  commands["CHECK"] = [&] {
    return makeIpt<CallbackCommand>([&](IptExecutionContext&) {
      if (fail) throw IptError(QStringLiteral("stop"), -1);
    });
  };
  substitute(*list, commands);
  auto first = makeIpt<IptExecutionContext>(&manager);
  ASSERT_TRUE(manager.executeTokenListWithContext(*list, *first));
  manager.run();
  EXPECT_EQ(manager.traces.size(), 1);
  EXPECT_EQ(first->variableStore->getVariable("X")->value()->toInteger(), 1);

  fail = false;
  auto second = makeIpt<IptExecutionContext>(&manager);
  ASSERT_TRUE(manager.executeTokenListWithContext(*list, *second));
  manager.run();
  EXPECT_EQ(stackTexts(*second), QStringList({"3"}));
  EXPECT_EQ(manager.traces.size(), 1);
  EXPECT_EQ(first->refCount(), 1) << "the dropped loop holds nothing of the failed run";
}

TEST_F(IptControlFlowTest, ForeachReadsTheArrayLiveAndPushesItsOwnElements) {
  auto array = makeIpt<ArrayToken>();
  array->items() = {integer(1), integer(2)};
  auto context = makeIpt<IptExecutionContext>(&manager);
  context->variableStore->getVariable("A")->setValue(array);
  auto list = manager.parser->tokenize("{ GROW } A FOREACH", nullptr, 0, false);
  QList<IptToken*> seen;
  substitute(*list, {{"GROW", [&] {
                        return makeIpt<CallbackCommand>([&](IptExecutionContext& c) {
                          seen << c.stack->pick(0).get();
                          if (array->items().size() < 4) array->items().push_back(integer(10));
                        });
                      }}});
  ASSERT_TRUE(manager.executeTokenListWithContext(*list, *context));
  manager.run();
  EXPECT_EQ(stackTexts(*context), QStringList({"1", "2", "10", "10"}));
  ASSERT_EQ(seen.size(), 4);
  EXPECT_EQ(seen[0], array->items()[0].get()) << "elements are pushed themselves, not copies";

  // A body that shortens the array ends the walk at the new end.
  auto shrinking = makeIpt<ArrayToken>();
  shrinking->items() = {integer(1), integer(2), integer(3)};
  auto other = makeIpt<IptExecutionContext>(&manager);
  other->variableStore->getVariable("A")->setValue(shrinking);
  auto cut = manager.parser->tokenize("{ CUT } A FOREACH", nullptr, 0, false);
  substitute(*cut, {{"CUT", [&] {
                       return makeIpt<CallbackCommand>([&](IptExecutionContext&) { shrinking->items().pop_back(); });
                     }}});
  ASSERT_TRUE(manager.executeTokenListWithContext(*cut, *other));
  manager.run();
  EXPECT_EQ(stackTexts(*other), QStringList({"1", "2"}));
}

TEST_F(IptControlFlowTest, ForeachWalksAHashByKeyAndValue) {
  auto hash = makeIpt<HashToken>();
  hash->entries.push_back({QVariant(QStringLiteral("a")), integer(1)});
  hash->entries.push_back({QVariant(qint64(7)), text("seven")});
  auto context = makeIpt<IptExecutionContext>(&manager);
  context->variableStore->getVariable("H")->setValue(hash);
  context->variableStore->getVariable("E")->setValue(makeIpt<HashToken>());
  (void)runScript(manager, "{ } H FOREACH { 0 } E FOREACH", context);
  EXPECT_EQ(stackTexts(*context), QStringList({"a", "1", "7", "seven"})) << "the value lies on top of its key";
  EXPECT_TRUE(manager.traces.isEmpty()) << manager.traces.join('|').toStdString();
}

TEST_F(IptControlFlowTest, AHashGrowingDuringTheWalkIsACheckedError) {
  auto hash = makeIpt<HashToken>();
  hash->entries.push_back({QVariant(QStringLiteral("a")), integer(1)});
  auto context = makeIpt<IptExecutionContext>(&manager);
  context->variableStore->getVariable("H")->setValue(hash);
  auto list = manager.parser->tokenize("{ POP POP GROW } H FOREACH 5", nullptr, 0, false);
  substitute(*list, {{"GROW", [&] {
                        return makeIpt<CallbackCommand>([&](IptExecutionContext&) {
                          hash->entries.push_back({QVariant(QStringLiteral("b")), integer(2)});
                        });
                      }}});
  ASSERT_TRUE(manager.executeTokenListWithContext(*list, *context));
  manager.run();
  ASSERT_EQ(manager.traces.size(), 1);
  EXPECT_TRUE(reportLines(manager.traces.value(0)).contains(QStringLiteral("class: OutOfBoundsException")))
      << manager.traces.value(0).toStdString();
  EXPECT_TRUE(stackTexts(*context).isEmpty());
  EXPECT_FALSE(manager.moreToExecute());
}

}  // namespace
