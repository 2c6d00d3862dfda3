#include "script/IptError.h"
#include "script/IptLimits.h"
#include "tests/script/IptScriptRunner.h"

#include <gtest/gtest.h>

namespace {

class BeepingManager : public TestIptManager {
 public:
  void beep() override { ++beeps; }
  int beeps = 0;
};

struct Row {
  const char* script;
  QStringList stack;
};

void checkStacks(std::initializer_list<Row> rows) {
  for (const auto& row : rows) {
    TestIptManager manager;
    const ScriptRun ran = runScript(manager, row.script);
    EXPECT_TRUE(manager.traces.isEmpty()) << row.script << ": " << manager.traces.join('|').toStdString();
    EXPECT_EQ(ran.stack(), row.stack) << row.script;
  }
}

TEST(IptStackCommands, RearrangeAndMeasureTheStack) {
  checkStacks({
      {"1 2 3 2 PICK", {"1", "2", "3", "1"}},
      {"1 2 3 0 PICK", {"1", "2", "3", "3"}},
      {"1 2 3 \"2\" PICK", {"1", "2", "3", "1"}},
      {"1 2 3 2 N = N PICK", {"1", "2", "3", "1"}},
      {"1 2 3 NEVERSET PICK", {"1", "2", "3", "3"}},
      {"1 2 3 \"4294967296\" PICK", {"1", "2", "3", "3"}},  // only the low 32 bits count
      {"1 2 DUP", {"1", "2", "2"}},
      {"1 2 OVER", {"1", "2", "1"}},
      {"1 2 SWAP", {"2", "1"}},
      {"1 2 POP", {"1"}},
      {"X POP", {}},
      {"STACKDEPTH", {"0"}},
      {"1 2 3 STACKDEPTH", {"1", "2", "3", "3"}},
      {"1 _BREAKPOINT 2 _BREAKPOINT", {"1", "2"}},
  });
}

TEST(IptStackCommands, MovedTokensAreTheSameObjects) {
  TestIptManager manager;
  const ScriptRun ran = runScript(manager, "[ 1 ] A = A DUP 5 X = X 0 PICK 7 SWAP");
  const auto& stack = ran.context->stack->stack;
  ASSERT_EQ(stack.size(), 5u);
  EXPECT_EQ(stack[0].get(), stack[1].get()) << "DUP pushes the variable itself";
  EXPECT_EQ(stack[2].get(), stack[4].get()) << "PICK pushes the variable itself";
  EXPECT_EQ(stack[0]->tokenType(), IptConstants::Variable);
  EXPECT_EQ(ran.stack(), QStringList({"1", "1", "5", "7", "5"}));
}

TEST(IptStackCommands, FailuresAndWhatTheyLeave) {
  struct ErrorRow {
    const char* script;
    QStringList error;
  };
  const ErrorRow rows[] = {
      {"DUP",
       {"  DUPCommand:",
        "You requested element #0 from the top of the stack, but there are only 0 element(s) available."}},
      {"1 OVER",
       {"  OVERCommand:",
        "You requested element #1 from the top of the stack, but there are only 1 element(s) available."}},
      {"1 2 3 3 PICK",
       {"  PICKCommand:",
        "You requested element #3 from the top of the stack, but there are only 3 element(s) available."}},
      {"1 2 3 -1 PICK",
       {"  PICKCommand:",
        "You requested element #4294967295 from the top of the stack, but there are only 3 element(s) available."}},
      {"PICK", {"  PICKCommand:", "Cannot pop from an empty stack."}},
      {"[ ] PICK", {"  PICKCommand:", "Expected IntegerToken element.  Got ArrayToken element instead."}},
      {"{ } PICK", {"  PICKCommand:", "Expected IntegerToken element.  Got IptTokenList element instead."}},
      {"1 SWAP", {"  SWAPCommand:", "Cannot pop from an empty stack."}},
      {"POP", {"  POPCommand:", "Cannot pop from an empty stack."}},
      {"3 GLOBAL", {"  GLOBALCommand:", "Expected IptVariable element.  Got IntegerToken element instead."}},
      {"\"s\" GLOBAL", {"  GLOBALCommand:", "Expected IptVariable element.  Got StringToken element instead."}},
      {"GLOBAL", {"  GLOBALCommand:", "Cannot pop from an empty stack."}},
      {"[ 1 ] _TRACE", {"  TRACECommand:", "Expected StringToken element.  Got ArrayToken element instead."}},
      {"{ } _TRACE", {"  TRACECommand:", "Expected StringToken element.  Got IptTokenList element instead."}},
  };
  for (const auto& row : rows) EXPECT_EQ(reportedError(row.script), row.error) << row.script;

  // What stays on the stack after a failure.
  TestIptManager manager;
  EXPECT_EQ(runScript(manager, "1 2 3 3 PICK").stack(), QStringList({"1", "2", "3"}));
  EXPECT_EQ(runScript(manager, "1 OVER").stack(), QStringList({"1"}));
  EXPECT_TRUE(runScript(manager, "1 SWAP").stack().isEmpty()) << "SWAP's first pop is not undone";
}

TEST(IptStackCommands, AFullStackRefusesOnlyWhatGrowsIt) {
  BeepingManager manager;
  auto context = makeIpt<IptExecutionContext>(&manager);
  for (std::int64_t i = 0; i < IptLimits::kMaxStackTokens - 1; ++i) context->stack->Push(integer(i));
  (void)runScript(manager, "DUP", context);
  EXPECT_TRUE(manager.traces.isEmpty());
  ASSERT_EQ(context->stack->depth(), 15049);
  for (const char* script : {"DUP", "OVER", "STACKDEPTH", "TOPTYPE", "VARTYPE", "IPTVERSION", "PLATFORM"}) {
    manager.traces.clear();
    (void)runScript(manager, script, context);
    const QStringList lines = reportLines(manager.traces.value(0));
    EXPECT_EQ(lines.value(2), "Stack depth of 15048 exceeded.") << script;
    EXPECT_EQ(lines.value(1), QStringLiteral("  %1Command:").arg(QLatin1String(script))) << script;
    EXPECT_EQ(context->stack->depth(), 15049) << script;
  }
  manager.traces.clear();
  (void)runScript(manager, "SWAP POP 0 PICK BEEP", context);
  EXPECT_TRUE(manager.traces.isEmpty()) << manager.traces.join('|').toStdString();
  EXPECT_EQ(context->stack->depth(), 15049);
  EXPECT_EQ(manager.beeps, 1);
  context->stack->stack.clear();
}

TEST(IptTypeQueries, CodesOfTheTopTokenAndOfItsValue) {
  struct TypeRow {
    const char* script;
    std::int64_t code;
  };
  const TypeRow rows[] = {
      {"TOPTYPE", 0},           {"VARTYPE", 0},     {"5 TOPTYPE", 1},           {"5 TOPTYPE TOPTYPE", 1},
      {"\"a\" TOPTYPE", 4},     {"{ } TOPTYPE", 3}, {"[ ] TOPTYPE", 6},         {"[ TOPTYPE", 5},
      {"X TOPTYPE", 2},         {"X VARTYPE", 1},   {"\"t\" X = X VARTYPE", 4}, {"\"t\" X = X TOPTYPE", 2},
      {"{ } X = X VARTYPE", 3}, {"{ } VARTYPE", 3}, {"\"a\" VARTYPE", 4},
  };
  for (const auto& row : rows) {
    TestIptManager manager;
    const ScriptRun ran = runScript(manager, row.script);
    EXPECT_TRUE(manager.traces.isEmpty()) << row.script;
    ASSERT_GE(ran.context->stack->depth(), 1) << row.script;
    const auto& top = ran.context->stack->stack.back();
    EXPECT_EQ(top->tokenType(), IptConstants::Integer) << row.script;
    EXPECT_EQ(top->toInteger(), row.code) << row.script;
  }
  // The examined token stays where it was, under the code.
  TestIptManager manager;
  const ScriptRun ran = runScript(manager, "X TOPTYPE");
  ASSERT_EQ(ran.context->stack->depth(), 2);
  EXPECT_EQ(ran.context->stack->stack[0]->tokenType(), IptConstants::Variable);
}

TEST(IptGlobals, VariablesBindToTheManagersGlobalsAcrossRuns) {
  TestIptManager manager;
  EXPECT_TRUE(runScript(manager, "5 G = G GLOBAL").stack().isEmpty());
  EXPECT_EQ(runScript(manager, "G GLOBAL G").stack(), QStringList({"5"}));
  EXPECT_EQ(runScript(manager, "g GLOBAL g g GLOBAL g").stack(), QStringList({"5", "5"}));
  EXPECT_EQ(runScript(manager, "G").stack(), QStringList({"0"})) << "without GLOBAL a run has its own G";
  // Bound before it is set: the global keeps its value, later writes go to it.
  EXPECT_EQ(runScript(manager, "H GLOBAL H 7 H =").stack(), QStringList({"7"}));
  EXPECT_EQ(runScript(manager, "H GLOBAL H").stack(), QStringList({"7"}));
  // A value given before GLOBAL replaces the global's.
  EXPECT_EQ(runScript(manager, "9 G = G GLOBAL").stack(), QStringList());
  EXPECT_EQ(manager.globalVariableStore->getVariable("G")->value()->toInteger(), 9);
  EXPECT_TRUE(manager.traces.isEmpty()) << manager.traces.join('|').toStdString();
}

TEST(IptTracing, TraceSendsTextsAndTraceStackEmptiesTheStack) {
  TestIptManager manager;
  EXPECT_EQ(runScript(manager, "1 \"hello\" _TRACE 42 _TRACE").stack(), QStringList({"1"}));
  EXPECT_EQ(runScript(manager, "\"t\" X = X _TRACE NEVERSET _TRACE").stack(), QStringList());
  EXPECT_EQ(manager.traces, QStringList({"hello", "42", "t", "0"}));

  manager.traces.clear();
  EXPECT_EQ(runScript(manager, "\"a\" 1 \"b\" TRACESTACK STACKDEPTH").stack(), QStringList({"0"}));
  EXPECT_EQ(manager.traces, QStringList({"b", "1", "a"}));

  manager.traces.clear();
  (void)runScript(manager, "TRACESTACK");
  EXPECT_TRUE(manager.traces.isEmpty());
  (void)runScript(manager, "\"v\" X = [ X [ 1 2 ] { 3 } TRACESTACK");
  EXPECT_EQ(manager.traces, QStringList({" 3 ", "12", "v", ""}));
}

TEST(IptEnvironment, VersionPlatformAndBeep) {
  BeepingManager manager;
  const ScriptRun ran = runScript(manager, "IPTVERSION PLATFORM PLATFORM");
  EXPECT_EQ(ran.stack(), QStringList({"2", "WIN", "WIN"}));
  const auto& stack = ran.context->stack->stack;
  EXPECT_EQ(stack[0]->tokenType(), IptConstants::Integer);
  EXPECT_EQ(stack[1]->tokenType(), IptConstants::String);
  EXPECT_NE(stack[1].get(), stack[2].get()) << "each PLATFORM pushes a new token";

  EXPECT_TRUE(runScript(manager, "BEEP").stack().isEmpty());
  EXPECT_EQ(runScript(manager, "1 2 3 BEEP { BEEP } [ 1 2 ] FOREACH").stack(), QStringList({"1", "2", "3", "1", "2"}));
  EXPECT_EQ(manager.beeps, 4);
  EXPECT_TRUE(manager.traces.isEmpty());
}

}  // namespace
