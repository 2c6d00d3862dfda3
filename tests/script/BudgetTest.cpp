#include "script/HashToken.h"
#include "script/IptParser.h"
#include "tests/script/IptScriptRunner.h"
#include "tests/support/TestClock.h"

#include <gtest/gtest.h>

#include <chrono>

namespace {

// A text doubled `times` times from `seed`, in S.
QByteArray doubled(const char* seed, int times) {
  return QByteArray("\"") + seed + "\" S = 0 I = { S S & S = I ++ } { I " + QByteArray::number(times) + " < } WHILE ";
}

// Loops whose every pass hides long work inside single steps.
const struct {
  const char* name;
  QByteArray script;
} kHiddenWork[] = {
    // A 16 MiB text made again and again from an 8 MiB one.
    {"doubling", doubled("x", 23) + "{ S S & POP } { 1 } WHILE"},
    // A text growing by 64 bytes a pass, copied whole each time.
    {"growing join",
     "\"\" S = { S \"0123456789abcdef0123456789abcdef0123456789abcdef0123456789abcdef\" & S = } { 1 } WHILE"},
    // (a+)+$ against 4.75 MiB of short runs: each start position backtracks
    // just under the engine's own limit.
    {"catastrophic pattern", doubled("aaaaaaaaaaaaaaaaaa!", 18) + "{ S \"(a+)+$\" GREPSTR POP } { 1 } WHILE"},
};

bool reportedTimeBudget(const TestIptManager& manager) {
  return manager.traces.size() == 1 &&
         manager.traces[0].contains(QStringLiteral("Script ran longer than its time budget of 2000 ms."));
}

bool reportedStepBudget(const TestIptManager& manager) {
  return manager.betaLines.filter(QStringLiteral("ABORT")).size() == 1;
}

TEST(IptBudgets, HiddenWorkEndsWithinAboutTheTimeBudget) {
  // On the real clock: each loop ends with a budget's report within about a
  // second past the 2 s budget; the bound leaves room for a sanitized build
  // on a loaded machine.
  for (const auto& c : kHiddenWork) {
    SCOPED_TRACE(c.name);
    TestIptManager manager;
    const auto started = std::chrono::steady_clock::now();
    const ScriptRun run = runScript(manager, c.script);
    EXPECT_LT(std::chrono::steady_clock::now() - started, std::chrono::seconds(2 + 3));
    ASSERT_TRUE(run.started);
    EXPECT_FALSE(manager.moreToExecute());
    EXPECT_TRUE(manager.events.contains(QStringLiteral("Abort")));
    EXPECT_NE(reportedTimeBudget(manager), reportedStepBudget(manager)) << manager.traces.join('\n').toStdString();
  }
}

TEST(IptBudgets, CommandsChargeTheWorkTheyDo) {
  // With the clock standing still only the step budget counts. SPEND uses
  // up all but 2 000 steps of it; T is 256 KiB, 4 096 steps' worth, so each
  // command below passes the budget, and the run ends before pushing 7.
  const TestClock clock;
  const QByteArray text = "\"" + QByteArray(256 * 1024, 'a') + "\" T = ";
  const QMap<QByteArray, CommandMaker> words = {
      {"SPEND",
       [] {
         return IptRef<IptToken>(new CallbackCommand([](IptExecutionContext& c) { c.manager->chargeWork(4998000); }));
       }},
      {"THASH", [] {
         return IptRef<IptToken>(
             new CallbackCommand([](IptExecutionContext& c) { c.stack->Push(makeIpt<HashToken>(-1)); }));
       }}};
  auto run = [&](const QByteArray& work) {
    auto manager = std::make_unique<TestIptManager>();
    auto context = makeIpt<IptExecutionContext>(manager.get());
    auto list = manager->parser->tokenize(text + "SPEND " + work + " 7", nullptr, 0, false);
    substitute(*list, words);
    if (manager->executeTokenListWithContext(*list, *context)) manager->run();
    const bool pushed = stackTexts(*context).contains(QStringLiteral("7"));
    EXPECT_EQ(reportedStepBudget(*manager), !pushed) << work.constData();
    context->Destructor();
    return pushed;
  };
  EXPECT_TRUE(run("1 POP"));
  for (const char* work : {
           // joins
           "T T & POP",
           "T 1 + POP",
           "T X = T X &=",
           "T X = 1 X +=",
           // comparisons, of arrays too, and of an array sharing its parts
           "T T == POP",
           "T T < POP",
           "[ T ] [ T ] != POP",
           "[ T ] A = 2 ARRAY B = A B 0 PUT A B 1 PUT B \"\" == POP",
           // searches, copies, readings
           "T STRLEN POP",
           "T \"b\" STRINDEX POP",
           "T \"b\" SUBSTR POP",
           "T 0 -1 SUBSTRING POP",
           "T UPPERCASE POP",
           "T LOWERCASE POP",
           "T ATOI POP",
           // patterns
           "T \"b\" GREPSTR POP",
           "\"a\" \"a\" GREPSTR POP T GREPSUB POP",
           // parsing, tracing
           "T STRTOATOM POP",
           "T _TRACE",
           "T TRACESTACK",
           // elements
           "4096 ARRAY POP",
           "THASH H = 1 H T PUT H T GET POP",
           "THASH H = 1 H T PUT { POP POP } H FOREACH",
       }) {
    EXPECT_FALSE(run(work)) << work;
  }
}

TEST(IptBudgets, LongTextIsReadAsANumberOnce) {
  // A 4 MiB text of digits converted at every pass: read once, the loop
  // runs as quickly as any to the run's step limit (11 steps a pass).
  const TestClock clock;
  TestIptManager manager;
  const auto started = std::chrono::steady_clock::now();
  const ScriptRun run = runScript(manager, doubled("1", 22) + "0 N = { S 1 - POP N ++ } { 1 } WHILE");
  EXPECT_LT(std::chrono::steady_clock::now() - started, kLinearWorkBound);
  EXPECT_EQ(run.variable("N").toLongLong(), 45425);
  EXPECT_TRUE(reportedStepBudget(manager));
}

}  // namespace
