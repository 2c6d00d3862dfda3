#include "common/RuntimeException.h"
#include "script/IptAlarm.h"
#include "script/IptAlarmTimer.h"
#include "script/IptError.h"
#include "script/IptParser.h"
#include "script/IptVariable.h"
#include "script/IptVariableStore.h"
#include "tests/script/IptTestSupport.h"
#include "tests/support/TestClock.h"

#include <gtest/gtest.h>

#include <new>

namespace {

// A step-wise command that never ends by itself, like a loop whose
// condition is always true.
class SpinCommand final : public IptCommand {
 public:
  explicit SpinCommand(std::int64_t* steps, std::int64_t limit = -1) : mSteps(steps), mLimit(limit) {}
  void execute(IptExecutionContext& context) override {
    mRunning = true;
    context.manager->pushCallStack(IptRef<IptToken>(this));
  }
  bool running() const override { return mRunning; }
  void _step() override {
    if (++*mSteps == mLimit) _end();
  }
  void _end() override { mRunning = false; }
  QH_IPT_CLASS_NAME(SpinCommand);

 private:
  std::int64_t* mSteps;
  std::int64_t mLimit;
  bool mRunning = false;
};

// Runs the block on top of the operand stack again and again.
class RepeatCommand final : public IptCommand {
 public:
  void execute(IptExecutionContext& context) override {
    mBlock = context.stack->popType(IptConstants::TokenList);
    mContext = IptRef<IptExecutionContext>(&context);
    context.manager->pushCallStack(IptRef<IptToken>(this));
  }
  bool running() const override { return bool(mContext); }
  void _step() override { static_cast<IptTokenList*>(mBlock.get())->cloneList()->execute(*mContext); }
  void _end() override { mContext.reset(); }
  QH_IPT_CLASS_NAME(RepeatCommand);

 private:
  IptRef<IptToken> mBlock;
  IptRef<IptExecutionContext> mContext;
};

// Executes a list given by the test, as a call of a block held in a variable does.
class RecurseCommand final : public IptCommand {
 public:
  explicit RecurseCommand(IptTokenList** target) : mTarget(target) {}
  void execute(IptExecutionContext& context) override { (*mTarget)->execute(context); }
  QH_IPT_CLASS_NAME(RecurseCommand);

 private:
  IptTokenList** mTarget;
};

// Raises an event handler from inside a command and runs it at once, as
// the room does when a script moves the user.
class RaiseEventCommand final : public IptCommand {
 public:
  explicit RaiseEventCommand(std::function<IptRef<IptTokenList>()> handler) : mHandler(std::move(handler)) {}
  void execute(IptExecutionContext& context) override {
    IptManager* manager = context.manager;
    IptRef<IptTokenList> handler = mHandler();
    if (manager->executeTokenListWithContext(*handler, context)) manager->run();
  }
  QH_IPT_CLASS_NAME(RaiseEventCommand);

 private:
  std::function<IptRef<IptTokenList>()> mHandler;
};

class IptManagerTest : public ::testing::Test {
 protected:
  // Parses a script, puts the test commands in and runs it in `context`.
  IptRef<IptTokenList> parse(const QByteArray& text, const QMap<QByteArray, CommandMaker>& commands = {}) {
    auto list = manager.parser->tokenize(text, nullptr, 0, false);
    substitute(*list, commands);
    return list;
  }
  void runList(IptTokenList& list) {
    if (manager.executeTokenListWithContext(list, *context)) manager.run();
  }
  QStringList traceLines(int i = 0) { return reportLines(manager.traces.value(i)); }

  TestClock clock;
  TestIptManager manager;
  IptRef<IptExecutionContext> context = makeIpt<IptExecutionContext>(&manager);
};

TEST_F(IptManagerTest, EmptyScriptStartsAndFinishesOnce) {
  manager.execute("", false, 0);
  EXPECT_EQ(manager.events, QStringList({"Start", "Finish"}));
  EXPECT_FALSE(manager.moreToExecute());
  EXPECT_EQ(manager.currentRunnableItem(), nullptr);
}

TEST_F(IptManagerTest, TextRunsInItsContextAndReturnValuesStay) {
  auto ran = manager.runText("1 \"two\" [3 [4]] { 5 }");
  EXPECT_EQ(stackTexts(*ran), QStringList({"1", "two", "34", " 5 "}));
  EXPECT_EQ(manager.currentScript, "1 \"two\" [3 [4]] { 5 }");
  EXPECT_EQ(manager.events, QStringList({"Start", "Finish"}));
}

TEST_F(IptManagerTest, RunawayLoopStopsAfterItsStepLimit) {
  std::int64_t spins = 0;
  auto list = parse("SPIN", {{"SPIN", [&] { return makeIpt<SpinCommand>(&spins); }}});
  runList(*list);
  EXPECT_EQ(spins, 500000) << "the list's first step plus 500000 loop steps: abort after step 500001";
  EXPECT_EQ(manager.betaLines,
            QStringList({"!! IptManager.run hot loop 50k iter: ", "!! IptManager.run ABORT @500k iter: "}));
  EXPECT_EQ(manager.events, QStringList({"Start", "Abort", "Finish", "Finish"}));
  EXPECT_FALSE(manager.moreToExecute());
}

TEST_F(IptManagerTest, HotLoopLineShowsTheRunningToken) {
  QByteArray script;
  for (int i = 0; i < 26000; ++i) script += "1 D ";
  auto list = parse(
      script, {{"D", [] { return makeIpt<CallbackCommand>([](IptExecutionContext& c) { (void)c.stack->pop(); }); }}});
  runList(*list);
  ASSERT_EQ(manager.betaLines.size(), 1);
  const QStringList line = reportLines(manager.betaLines[0]);
  ASSERT_EQ(line.size(), 2);
  // Step 50000 reads token 49999 (a D at byte 99998): the excerpt is cut
  // around it on both sides.
  EXPECT_EQ(line[0], QStringLiteral("!! IptManager.run hot loop 50k iter: ...") +
                         QString::fromLatin1(script.mid(99998 - 80, 160)) + QStringLiteral("..."));
  EXPECT_EQ(line[1], QString(83, QLatin1Char(' ')) + QLatin1Char('^'));
  EXPECT_EQ(manager.events, QStringList({"Start", "Finish"}));
}

TEST_F(IptManagerTest, StackOverflowIsReportedWithoutPosition) {
  auto list = parse("{ 1 } REPEAT", {{"REPEAT", [] { return makeIpt<RepeatCommand>(); }}});
  runList(*list);
  EXPECT_EQ(manager.events, QStringList({"Start", "Trace", "Finish"}));
  EXPECT_EQ(traceLines(), QStringList({"Stack depth of 15048 exceeded.",
                                       "Hint: The stack is full. A loop probably pushes values that nothing pops."}));
  EXPECT_TRUE(manager.debugBlocks.value(0).contains(QStringLiteral("char:  -1 (compensation=0)")));
  context->stack->stack.clear();
}

TEST_F(IptManagerTest, RunawayRecursionHitsTheCallDepth) {
  IptTokenList* target = nullptr;
  auto list = parse("x RECURSE", {{"RECURSE", [&] { return makeIpt<RecurseCommand>(&target); }}});
  target = list.get();
  runList(*list);
  EXPECT_EQ(traceLines(), QStringList({"At character 2: ", "  RecurseCommand:", "Max call stack depth of 256 exceeded.",
                                       "x RECURSE", "  ^",
                                       "Hint: The script called itself too many times (likely infinite recursion). "
                                       "Look for an EXEC that calls the same block unconditionally."}));
  EXPECT_EQ(manager.events, QStringList({"Start", "Trace", "Finish"}));
  EXPECT_EQ(context->stack->depth(), 256) << "each level pushed its X before recursing";
}

TEST_F(IptManagerTest, CommandErrorReportsAndKeepsAlarms) {
  auto pending = IptAlarm::create(parse("1"), &manager, 600);
  manager.runText("\"one\" _TRACE _TRACE 2");
  EXPECT_EQ(manager.events, QStringList({"Start", "Trace", "Trace", "Finish"}));
  EXPECT_EQ(manager.traces.value(0), "one");
  EXPECT_EQ(traceLines(1), QStringList({"At character 13: ", "  TRACECommand:", "Cannot pop from an empty stack.",
                                        "\"one\" _TRACE _TRACE 2", "             ^",
                                        "Hint: A command tried to read a value but the stack was empty. The command "
                                        "before this consumed more values than were pushed."}));
  EXPECT_EQ(manager.alarms.size(), 1u);
  EXPECT_FALSE(manager.moreToExecute());
}

TEST_F(IptManagerTest, CommandErrorReportExactly) {
  manager.runText("_TRACE");
  EXPECT_EQ(manager.events, QStringList({"Start", "Trace", "Finish"}));
  EXPECT_EQ(traceLines(),
            QStringList({"At character 0: ", "  TRACECommand:", "Cannot pop from an empty stack.", "_TRACE", "^",
                         "Hint: A command tried to read a value but the stack was empty. The command "
                         "before this consumed more values than were pushed."}));
  ASSERT_EQ(manager.debugBlocks.size(), 1);
  EXPECT_EQ(reportLines(manager.debugBlocks[0]),
            QStringList({"--- IPT ERROR ---", "scope: user script", "class: IptError",
                         "msg:     TRACECommand:", "Cannot pop from an empty stack.", "char:  0 (compensation=0)",
                         "item:  IptTokenList", "ctx:   _TRACE", "       ^", "src:   _TRACE", "------------------"}));
  EXPECT_EQ(manager.debugCategories[0], 6);
  EXPECT_EQ(manager.debugColours[0], 0xFF6060u);
  EXPECT_TRUE(manager.debugBlocks[0].contains(QStringLiteral("\r\n"))) << "reports end lines with CR LF";
}

TEST_F(IptManagerTest, ParseErrorReportsAbortsAndDropsAlarms) {
  auto pending = IptAlarm::create(parse("1"), &manager, 600);
  manager.execute("\"abc", false, 0);
  EXPECT_EQ(manager.events, QStringList({"Trace", "Abort", "Finish", "Finish"}));
  EXPECT_EQ(traceLines(), QStringList({"Unclosed quote opened at character 0 (parser ran out of script at 4): ",
                                       "Parse Error: End of string not found.", "\"abc", "^",
                                       "Hint: An opening quote was never closed. The caret (^) points at the "
                                       "offending \" -- look for where you meant to close it."}));
  const QStringList block = reportLines(manager.debugBlocks.value(0));
  EXPECT_TRUE(block.contains(QStringLiteral("char:  4 (compensation=0)")));
  EXPECT_TRUE(block.contains(QStringLiteral("msg:   Parse Error: End of string not found.")));
  for (const auto& line : block) EXPECT_FALSE(line.startsWith(QStringLiteral("item:")));
  EXPECT_TRUE(manager.alarms.empty());
  EXPECT_FALSE(manager.alarmExecuter->isActive());
}

TEST_F(IptManagerTest, StartFailureOnAFullCallStackAborts) {
  for (int i = 0; i < 256; ++i) manager.pushCallStack(listOf({}));
  auto pending = IptAlarm::create(parse("1"), &manager, 600);
  manager.execute("1", false, 0);
  EXPECT_EQ(manager.events, QStringList({"Trace", "Abort", "Finish", "Finish"}));
  EXPECT_EQ(traceLines(), QStringList({"Max call stack depth of 256 exceeded.",
                                       "Hint: The script called itself too many times (likely infinite recursion). "
                                       "Look for an EXEC that calls the same block unconditionally."}));
  EXPECT_TRUE(reportLines(manager.debugBlocks.value(0)).contains(QStringLiteral("item:  IptTokenList")));
  EXPECT_FALSE(manager.moreToExecute());
  EXPECT_TRUE(manager.alarms.empty());
}

TEST_F(IptManagerTest, PositionsInReportsCountCharacters) {
  manager.runText("\xC3\xA9\xC3\xA9 _TRACE");
  EXPECT_EQ(traceLines().value(0), "At character 3: ");
  EXPECT_EQ(traceLines().value(4), "   ^");
}

TEST_F(IptManagerTest, EscapeStopsTheRunBeforeTheNextStep) {
  std::int64_t spins = 0;
  int polls = 0;
  manager.escapeHeld = [&] { return ++polls > 10; };
  auto list = parse("SPIN", {{"SPIN", [&] { return makeIpt<SpinCommand>(&spins); }}});
  runList(*list);
  EXPECT_EQ(spins, 9);
  EXPECT_EQ(manager.events, QStringList({"Start", "Abort", "Finish", "Finish"}));
  EXPECT_TRUE(manager.betaLines.isEmpty());
}

TEST_F(IptManagerTest, OverflowHandlerReturnsToTheMovingCommand) {
  auto handler = [this] {
    auto list = manager.parser->tokenize("7", nullptr, 0, false);
    list->_isOverFlowEvent = true;
    return list;
  };
  auto list = parse("1 WALK 2", {{"WALK", [&] { return makeIpt<RaiseEventCommand>(handler); }}});
  runList(*list);
  EXPECT_EQ(stackTexts(*context), QStringList({"1", "7", "2"}));
  EXPECT_EQ(manager.events, QStringList({"Start", "Start", "Finish"}));
}

TEST_F(IptManagerTest, OtherNestedHandlerRunsTheRestOfTheScript) {
  auto handler = [this] { return manager.parser->tokenize("7", nullptr, 0, false); };
  auto list = parse("1 RAISE 2", {{"RAISE", [&] { return makeIpt<RaiseEventCommand>(handler); }}});
  runList(*list);
  EXPECT_EQ(stackTexts(*context), QStringList({"1", "7", "2"}));
  EXPECT_EQ(manager.events, QStringList({"Start", "Start", "Finish", "Finish"}));
}

TEST_F(IptManagerTest, ErrorInANestedHandlerEndsBothRuns) {
  auto handler = [this] {
    auto list = manager.parser->tokenize("_TRACE", nullptr, 0, false);
    list->_isOverFlowEvent = true;
    return list;
  };
  auto list = parse("WALK 2", {{"WALK", [&] { return makeIpt<RaiseEventCommand>(handler); }}});
  runList(*list);
  EXPECT_TRUE(stackTexts(*context).isEmpty());
  EXPECT_EQ(manager.events, QStringList({"Start", "Start", "Trace", "Finish", "Finish"}));
}

TEST_F(IptManagerTest, NestedRunsShareOneStepBudget) {
  std::int64_t spins = 0;
  auto handler = [&] {
    auto list = parse("SPIN", {{"SPIN", [&] { return makeIpt<SpinCommand>(&spins, spins + 400000); }}});
    list->_isOverFlowEvent = true;
    return list;
  };
  QByteArray script;
  for (int i = 0; i < 14; ++i) script += "WALK ";
  auto list = parse(script, {{"WALK", [&] { return makeIpt<RaiseEventCommand>(handler); }}});
  runList(*list);
  EXPECT_LT(spins, 5000000);
  EXPECT_GT(spins, 4990000);
  EXPECT_TRUE(manager.events.contains(QStringLiteral("Abort")));
  EXPECT_EQ(manager.betaLines.filter(QStringLiteral("ABORT")).size(), 1);
}

TEST_F(IptManagerTest, ChargedWorkCountsAgainstTheTotalBudget) {
  // Work charged by a command adds to the steps: the spin then reaches the
  // total at step 400 001 of this run, far below the run's own limit.
  std::int64_t spins = 0;
  auto charge = [&](std::int64_t steps) {
    return [&, steps] {
      return makeIpt<CallbackCommand>([steps](IptExecutionContext& c) { c.manager->chargeWork(steps); });
    };
  };
  auto list =
      parse("CHARGE SPIN", {{"CHARGE", charge(4600000)}, {"SPIN", [&] { return makeIpt<SpinCommand>(&spins); }}});
  runList(*list);
  EXPECT_EQ(spins, 399999);
  EXPECT_EQ(manager.betaLines.filter(QStringLiteral("ABORT")).size(), 1);
  EXPECT_EQ(manager.events, QStringList({"Start", "Abort", "Finish", "Finish"}));

  // A charge past the budget ends the run right after its step.
  manager.events.clear();
  manager.betaLines.clear();
  auto fresh = makeIpt<IptExecutionContext>(&manager);
  auto big = parse("1 CHARGE 2", {{"CHARGE", charge(5000000)}});
  if (manager.executeTokenListWithContext(*big, *fresh)) manager.run();
  EXPECT_EQ(stackTexts(*fresh), QStringList({"1"}));
  EXPECT_EQ(manager.betaLines, QStringList({"!! IptManager.run ABORT @500k iter: 1 CHARGE 2\r\n  ^"}));
  EXPECT_EQ(manager.events, QStringList({"Start", "Abort", "Finish", "Finish"}));
}

TEST_F(IptManagerTest, RunawayLoopStopsAtTheTimeBudget) {
  // Each pass takes 1 ms of the test clock; the loop is stopped at the first
  // look at the clock past 2 s (every 4096 steps: 6 steps a pass).
  auto list =
      parse("{ TICK } { 1 } WHILE",
            {{"TICK", [&] { return makeIpt<CallbackCommand>([&](IptExecutionContext&) { clock.advanceMs(1); }); }}});
  const double start = clock.micros();
  runList(*list);
  const double ranMs = (clock.micros() - start) / 1000.0;
  EXPECT_GT(ranMs, 2000);
  EXPECT_LT(ranMs, 2000 + 4096 / 6 + 1);
  EXPECT_EQ(manager.events, QStringList({"Start", "Trace", "Abort", "Finish", "Finish"}));
  EXPECT_TRUE(traceLines().contains(QStringLiteral("Script ran longer than its time budget of 2000 ms.")));
  EXPECT_TRUE(manager.betaLines.isEmpty()) << "not the step limit";
  EXPECT_FALSE(manager.moreToExecute());
}

TEST_F(IptManagerTest, LongCommandEndsTheRunAtTheTimeBudget) {
  std::vector<bool> answers;
  auto list = parse("1 LONG 2", {{"LONG", [&] {
                                    return makeIpt<CallbackCommand>([&](IptExecutionContext& c) {
                                      answers.push_back(c.manager->overTimeBudget());
                                      clock.advanceMs(2001);
                                      answers.push_back(c.manager->overTimeBudget());
                                    });
                                  }}});
  runList(*list);
  EXPECT_EQ(answers, std::vector<bool>({false, true}));
  EXPECT_EQ(stackTexts(*context), QStringList({"1"}));
  EXPECT_EQ(traceLines(),
            QStringList({"At character 2: ", "Script ran longer than its time budget of 2000 ms.", "1 LONG 2", "  ^"}));
  EXPECT_EQ(manager.events, QStringList({"Start", "Trace", "Abort", "Finish", "Finish"}));

  // The next run has a budget of its own.
  manager.events.clear();
  EXPECT_EQ(stackTexts(*manager.runText("3")), QStringList({"3"}));
  EXPECT_EQ(manager.events, QStringList({"Start", "Finish"}));
}

TEST_F(IptManagerTest, ShelteredRunResumesAfterTheCommand) {
  int shelter = 0;
  auto list = parse("1 DIALOG 2", {{"DIALOG", [&] {
                                      return makeIpt<CallbackCommand>(
                                          [&](IptExecutionContext& c) { shelter = c.manager->suspend(); });
                                    }}});
  runList(*list);
  EXPECT_EQ(stackTexts(*context), QStringList({"1"}));
  EXPECT_TRUE(context->contextInUse()) << "a sheltered run keeps its context";
  manager.resume(shelter);
  EXPECT_EQ(stackTexts(*context), QStringList({"1", "2"}));
  EXPECT_FALSE(context->contextInUse());
  EXPECT_EQ(manager.events, QStringList({"Start", "Finish", "Finish"}));
}

TEST_F(IptManagerTest, CloneOfTheCallStackSurvivesClearing) {
  auto a = listOf({}), b = listOf({});
  manager.pushCallStack(a);
  manager.pushCallStack(b);
  auto copy = manager.cloneCallStack();
  manager.clearCallStack();
  ASSERT_EQ(copy.size(), 2u);
  EXPECT_EQ(copy[0].get(), a.get());
  EXPECT_EQ(copy[1].get(), b.get());
  EXPECT_FALSE(manager.moreToExecute());
}

TEST_F(IptManagerTest, RuntimeExceptionsInAStepAreReported) {
  auto list = parse("1 FAIL", {{"FAIL", [] {
                                  return makeIpt<CallbackCommand>([](IptExecutionContext&) {
                                    throw OutOfBoundsException(QStringLiteral("index 9"));
                                  });
                                }}});
  runList(*list);
  EXPECT_EQ(manager.events, QStringList({"Start", "Trace", "Finish"}));
  EXPECT_EQ(reportLines(manager.traces.value(0)),
            QStringList({"--- IPT RUNTIME EXCEPTION ---", "site:  _step", "scope: user script",
                         "class: OutOfBoundsException", "msg:   index 9", "item:  IptTokenList", "ctx:   1 FAIL",
                         "         ^", "src:   1 FAIL", "-----------------------------"}));
  ASSERT_EQ(manager.debugBlocks.size(), 2);
  EXPECT_EQ(manager.debugBlocks[1], "IPT runtime exception at _step: index 9");
  EXPECT_EQ(manager.debugColours[1], 0xFF3030u);

  manager.traces.clear();
  auto oom =
      parse("FAIL",
            {{"FAIL", [] { return makeIpt<CallbackCommand>([](IptExecutionContext&) { throw std::bad_alloc(); }); }}});
  runList(*oom);
  EXPECT_TRUE(reportLines(manager.traces.value(0)).contains(QStringLiteral("class: OutOfMemoryException")));
}

TEST_F(IptManagerTest, FlagsEndBlocksAndRuns) {
  auto run = [&](const QByteArray& text) {
    auto fresh = makeIpt<IptExecutionContext>(&manager);
    auto list =
        parse(text, {{"RUNBLOCK", [] {
                        return makeIpt<CallbackCommand>([](IptExecutionContext& c) {
                          static_cast<IptTokenList*>(c.stack->popType(IptConstants::TokenList).get())->execute(c);
                        });
                      }}});
    if (manager.executeTokenListWithContext(*list, *fresh)) manager.run();
    return stackTexts(*fresh);
  };
  EXPECT_EQ(run("{ 1 EXIT 2 } RUNBLOCK 3"), QStringList({"1"}));
  EXPECT_EQ(run("1 BREAK 2"), QStringList({"1"}));
  EXPECT_EQ(run("{ 1 RETURN 2 } RUNBLOCK 3"), QStringList({"1", "3"}));
}

TEST_F(IptManagerTest, GlobalsBindAcrossRunsAndZerosArePruned) {
  auto first = makeIpt<IptExecutionContext>(&manager);
  first->variableStore->getVariable("G")->setValue(integer(5));
  (void)manager.executeWithContext("G GLOBAL", *first, false);
  manager.run();
  auto second = manager.runText("g GLOBAL G _TRACE");
  EXPECT_EQ(manager.traces, QStringList({"5"}));

  auto& globals = *manager.globalVariableStore;
  globals.getVariable("A")->setValue(integer(0));
  globals.getVariable("B")->setValue(integer(5));
  globals.getVariable("C")->setValue(text("0"));
  (void)globals.getVariable("D");
  manager.collectGarbage();
  QStringList left;
  for (const auto& name : {"A", "B", "C", "D"}) {
    if (globals.variables.contains(name)) left << QString::fromLatin1(name);
  }
  EXPECT_EQ(left, QStringList({"B", "C"}));
}

TEST_F(IptManagerTest, TraceStackEmptiesTheStackTopFirst) {
  auto ran = manager.runText("1 \"two\" TRACESTACK");
  EXPECT_EQ(manager.traces, QStringList({"two", "1"}));
  EXPECT_EQ(ran->stack->depth(), 0);
}

TEST_F(IptManagerTest, TextRunMakesTheHostContextAndTearsItDown) {
  manager.executionContextClass = 1;
  manager.execute("1", false, 12);
  auto* made = dynamic_cast<VivivuIptExecutionContext*>(manager.lastMade.get());
  ASSERT_NE(made, nullptr);
  EXPECT_EQ(made->hotspotId, 12);
  EXPECT_EQ(made->manager, nullptr) << "no alarm holds it, so it was torn down";
  manager.executionContextClass = 0;
  manager.execute("1", false, 3);
  EXPECT_EQ(dynamic_cast<VivivuIptExecutionContext*>(manager.lastMade.get()), nullptr);
}

TEST_F(IptManagerTest, DestroyDuringARunWaitsForTheOutermostRun) {
  auto list =
      parse("1 KILL 2",
            {{"KILL", [] { return makeIpt<CallbackCommand>([](IptExecutionContext& c) { c.manager->Destroy(); }); }}});
  runList(*list);
  EXPECT_TRUE(manager.destroyed());
  EXPECT_EQ(stackTexts(*context), QStringList({"1"}));
  EXPECT_EQ(manager.parser, nullptr) << "the teardown finished when the run ended";
  manager.execute("1", false, 0);
  EXPECT_EQ(manager.events, QStringList({"Start", "Finish"}));
}

}  // namespace
