#include "tests/script/ScriptRunSupport.h"
#include "tests/support/TestClock.h"

#include <gtest/gtest.h>

#include <chrono>

namespace {

using IptPatternCommandsTest = ValueScriptTest;

TEST_F(IptPatternCommandsTest, SearchRegardsCaseAndTakesBarsAndQuestionMarksLiterally) {
  expectStacks({
      {"\"abc\" \"b\" GREPSTR \"[$0]\" GREPSUB", {"1", "\"[b]\""}},
      {"\"ABC\" \"abc\" GREPSTR \"[$0]\" GREPSUB", {"0", "\"[$0]\""}},
      {"\"a|b\" \"a|b\" GREPSTR \"a\" \"a|b\" GREPSTR", {"1", "0"}},
      {"\"what?\" \"what?\" GREPSTR \"wha\" \"what?\" GREPSTR", {"1", "0"}},
      {"\"a\\\\b\" \"[\\\\]\" GREPSTR", {"1"}},
      {"\"^x\" \"^^x\" GREPSTR \"x\" \"^^x\" GREPSTR", {"1", "0"}},
      {"\"a\nb\" \"a.b\" GREPSTR", {"1"}},
      {"42 \"4\" GREPSTR", {"1"}},
  });
}

TEST_F(IptPatternCommandsTest, TemplatesTakeGroupsAndReplacementsCascade) {
  expectStacks({
      {"\"ab\" \"(a)(b)\" GREPSTR \"$1-$2-$3\" GREPSUB \"$10\" GREPSUB \"$$1\" GREPSUB \"$x $\" GREPSUB",
       {"1", "\"a-b-\"", "\"a0\"", "\"$a\"", "\"$x $\""}},
      {"\"$2 z\" \"(\\\\S+) (z)\" GREPSTR \"$1\" GREPSUB", {"1", "\"z\""}},
  });
  // The match outlives the script that made it.
  runValueScript(manager, "\"hello\" \"l+\" GREPSTR");
  const ValueScriptRun later = runValueScript(manager, "\"<$0>\" GREPSUB");
  EXPECT_EQ(later.stack, QStringList({"\"<ll>\""}));
}

TEST_F(IptPatternCommandsTest, BadPatternKeepsTheEarlierMatch) {
  runValueScript(manager, "\"ab\" \"a\" GREPSTR");
  const ValueScriptRun bad = runValueScript(manager, "\"ab\" \"(a\" GREPSTR");
  EXPECT_EQ(bad.errorClass, "GREPSTRCommand");
  EXPECT_TRUE(bad.error.startsWith("Bad GREPSTR search pattern: ")) << bad.error.toStdString();
  EXPECT_GT(bad.error.size(), QString("Bad GREPSTR search pattern: ").size()) << "the engine's description follows";
  EXPECT_TRUE(manager.traces.last().contains("Hint: The regex pattern has a syntax error."));
  EXPECT_TRUE(bad.stack.isEmpty());
  EXPECT_EQ(runValueScript(manager, "\"$0\" GREPSUB").stack, QStringList({"\"a\""}));
  const ValueScriptRun refused = runValueScript(manager, "\"ab\" [ ] GREPSTR");
  EXPECT_EQ(refused.error, "Expected StringToken element.  Got ArrayToken element instead.");
  EXPECT_EQ(refused.stack, QStringList({"\"ab\""}));
}

TEST_F(IptPatternCommandsTest, SearchFindsTheEnginesFirstMatchAnywhere) {
  // Held still: this test is about a step or size limit, which a loaded
  // machine must not turn into the time budget.
  const TestClock stillClock;

  // Far enough in to lie past the first stretch of start positions the
  // search hands the engine at once.
  const QByteArray far(5000, 'b');
  const QByteArray runs = QByteArray("aaaaaaaaaaaa!").repeated(100);
  expectStacks({
      {"\"" + far + "xay\" \"(x)(a)\" GREPSTR \"$0 $1 $2\" GREPSUB", {"1", "\"xa x a\""}},
      {"\"" + far + "y\" \"^y\" GREPSTR \"" + far + "y\" \"y$\" GREPSTR", {"0", "1"}},
      // \G is where the search starts: the subject's start.
      {"\"ab\" \"\\\\Gb\" GREPSTR \"ba\" \"\\\\Gb\" GREPSTR \"a" + far + "\" \"\\\\Gb\" GREPSTR", {"0", "1", "0"}},
      // A bar written with a backslash before it separates alternatives.
      {"\"" + far + "y\" \"x\\\\|y\" GREPSTR \"<$0>\" GREPSUB", {"1", "\"<y>\""}},
      // Quoted to the end of the pattern.
      {"\"a.*\" \"\\\\Q.*\" GREPSTR \"abc\" \"\\\\Q.*\" GREPSTR", {"1", "0"}},
      {"\"abc\" \"\" GREPSTR \"<$0>\" GREPSUB", {"1", "\"<>\""}},
      {"\"" + QByteArray("\xF0\x9F\x98\x80").repeated(3000) + "z\xF0\x9F\x98\x80\" \"z(.)\" GREPSTR \"$1\" GREPSUB",
       {"1", "\"\xF0\x9F\x98\x80\""}},
      // Every start position backtracks, and the match is the last one.
      {"\"" + runs + "a\" \"(a+)+$\" GREPSTR \"<$0>\" GREPSUB", {"1", "\"<a>\""}},
      // A setting at the pattern's start: tried one position at a time.
      {"\"" + QByteArray(500, 'b') + "z\" \"(*UTF)z\" GREPSTR \"ab\" \"(*UTF)\\\\Gb\" GREPSTR", {"1", "0"}},
  });
}

TEST_F(IptPatternCommandsTest, RunawayPatternEndsAsNoMatch) {
  const auto started = std::chrono::steady_clock::now();
  const ValueScriptRun run =
      runValueScript(manager, "\"" + QByteArray(40, 'a') + "!\" \"^(a+)+$\" GREPSTR \"[$0]\" GREPSUB");
  EXPECT_LT(std::chrono::steady_clock::now() - started, kLinearWorkBound);
  EXPECT_EQ(run.stack, QStringList({"0", "\"[$0]\""}));
}

TEST_F(IptPatternCommandsTest, GrowingTemplateIsBounded) {
  // 300 marks, each standing for a 60 000-byte group: past 16 MiB.
  const QByteArray script =
      "\"x" + QByteArray(60000, 'y') + "\" \"x(y+)\" GREPSTR \"" + QByteArray("$1").repeated(300) + "\" GREPSUB";
  const ValueScriptRun run = runValueScript(manager, script);
  EXPECT_EQ(run.error, "Text too long.");
  EXPECT_EQ(run.errorClass, "GREPSUBCommand");
}

}  // namespace
