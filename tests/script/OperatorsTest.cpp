#include "script/IptCommands.h"
#include "script/IptText.h"
#include "tests/script/ScriptRunSupport.h"
#include "tests/support/TestClock.h"

#include <gtest/gtest.h>

#include <chrono>

namespace {

// Number literals wrap at 32 bits, so the 64-bit ends are computed.
#define MAX64 "-2147483648 -2147483648 * 2 * 1 - "
#define MIN64 "-2147483648 -2147483648 * 2 * "

using IptOperatorsTest = ValueScriptTest;

TEST_F(IptOperatorsTest, AdditionAddsIntegersAndJoinsTexts) {
  expectStacks({
      {"2 3 +", {"5"}},
      {"-5 3 +", {"-2"}},
      {"\"abc\" \"def\" +", {"\"abcdef\""}},
      {"12 \"px\" +", {"\"12px\""}},
      {"\"px\" 12 +", {"\"px12\""}},
      {"\"1\" \"2\" +", {"\"12\""}},
      {"\"\" \"\" +", {"\"\""}},
      {"5 U +", {"5"}},
      {"\"a\" U +", {"\"a0\""}},
      {"7 2 -", {"5"}},
      {"7 2-", {"5"}},
      {"7-2", {"7", "-2"}},
      {"1 2 +5", {"3", "5"}},
  });
}

TEST_F(IptOperatorsTest, IntegerOperatorsConvertTruncateAndWrap) {
  expectStacks({
      {"10 3 -", {"7"}},
      {"3 10 -", {"-7"}},
      {"\"10\" \"3\" -", {"7"}},
      {"\"3.9\" 0 -", {"3"}},
      {"\"-3.9\" 0 -", {"-3"}},
      {"6 7 *", {"42"}},
      {"-6 7 *", {"-42"}},
      {"65536 65536 * 65536 65536 * *", {"0"}},
      {"7 2 /", {"3"}},
      {"-7 2 /", {"-3"}},
      {"7 -2 /", {"-3"}},
      {"-7 -2 /", {"3"}},
      {"7 0 /", {"0"}},
      {"0 0 /", {"0"}},
      {"7 2 %", {"1"}},
      {"-7 2 %", {"-1"}},
      {"7 -2 %", {"1"}},
      {"-7 -2 %", {"-1"}},
      {"7 0 %", {"0"}},
      {"-2147483648 -2147483648 * 2 * 1 - DUP 1 +", {"9223372036854775807", "-9223372036854775808"}},
      {MIN64 "1 -", {"9223372036854775807"}},
      {MIN64 "-1 /", {"-9223372036854775808"}},
      {MIN64 "-1 %", {"0"}},
  });
}

TEST_F(IptOperatorsTest, OperandsAndVariablesStayUnchanged) {
  const ValueScriptRun run = runValueScript(manager, "5 X = X 1 + X 1 -");
  EXPECT_EQ(run.stack, QStringList({"6", "4"}));
  EXPECT_EQ(run.variable("X"), "5");
  // The results are new tokens with no place in the source.
  for (const auto& token : run.context->stack->stack) EXPECT_EQ(token->scriptCharacterOffset, -1);
}

TEST_F(IptOperatorsTest, ArithmeticErrorsNameTheOperatorAndItsPlace) {
  expectErrors({
      {"1 [ 2 ] -", "SubtractionOperator", "Expected IntegerToken element.  Got ArrayToken element instead.", 8, {"1"}},
      {"{ 1 } 2 -", "SubtractionOperator", "Expected IntegerToken element.  Got IptTokenList element instead.", 8, {}},
      {"4 *", "MultiplicationOperator", "Cannot pop from an empty stack.", 2, {}},
      {"1 [ 2 ] +", "AdditionOperator", "Argument type mismatch.", 8, {}},
      {"[ 2 ] 1 +", "AdditionOperator", "Argument type mismatch.", 8, {}},
      {"9 { } 1 /", "DivisionOperator", "Expected IntegerToken element.  Got IptTokenList element instead.", 8, {"9"}},
      {"A = [ 1 ] A 1 %", "AssignOperator", "Cannot pop from an empty stack.", 2, {}},
      {"[ 1 ] A = A 1 %", "ModuloOperator", "Expected IntegerToken element.  Got ArrayToken element instead.", 14, {}},
  });
}

TEST_F(IptOperatorsTest, ConcatenationAndLogic) {
  expectStacks({
      {"\"abc\" \"def\" &", {"\"abcdef\""}},
      {"\"\" \"\" &", {"\"\""}},
      {"12 \"px\" &", {"\"12px\""}},
      {"-5 3 &", {"\"-53\""}},
      {"U \"a\" &", {"\"0a\""}},
      {"\"a\" 1 2 &&", {"\"a12\""}},
      {"0 NOT 5 not -1 Not", {"1", "0", "0"}},
      {"\"\" ! \"0\" ! [ ] ! U !", {"0", "0", "0", "1"}},
      {"1 0 AND 2 3 and \"\" 0 OR 0 0 or", {"0", "1", "1", "0"}},
      {"1 1 AND \"\" &", {"\"1\""}},
      {"0 X = X 1 OR 5 X = X 0 AND", {"1", "0"}},
  });
}

TEST_F(IptOperatorsTest, ConcatenationAndLogicErrors) {
  expectErrors({
      {"\"a\" [ 1 ] &",
       "ConcatOperator",
       "Expected StringToken element.  Got ArrayToken element instead.",
       10,
       {"\"a\""}},
      {"{ } \"a\" &", "ConcatOperator", "Expected StringToken element.  Got IptTokenList element instead.", 8, {}},
      {"1 &", "ConcatOperator", "Cannot pop from an empty stack.", 2, {}},
      {"1 AND", "LogicalAndOperator", "Cannot pop from an empty stack.", 2, {}},
      {"1 OR", "LogicalOrOperator", "Cannot pop from an empty stack.", 2, {}},
      {"!", "LogicalNotOperator", "Cannot pop from an empty stack.", 0, {}},
  });
}

TEST_F(IptOperatorsTest, IncrementAndDecrementStoreNewIntegers) {
  expectStacks({{"5 X = X ++ X", {"6"}},
                {"5 X = X -- X", {"4"}},
                {"X ++ X Y -- Y", {"1", "-1"}},
                {"\"41\" X = X ++ X", {"42"}},
                {"\"12.9\" X = X ++ X", {"13"}},
                {"\"-2.5\" X = X -- X", {"-3"}},
                {"\"abc\" X = X ++ X", {"1"}},
                {MAX64 "X = X ++ X", {"-9223372036854775808"}},
                {MIN64 "X = X -- X", {"9223372036854775807"}},
                {"5 X = X Y = X ++ Y", {"5"}}});
}

TEST_F(IptOperatorsTest, IncrementAndDecrementErrors) {
  expectErrors({
      {"5 ++", "UnaryIncrementOperator", "Expected IptVariable element.  Got IntegerToken element instead.", 2, {}},
      {"[ 1 ] lst = lst ++", "UnaryIncrementOperator", "Variable 'LST' does not contain a number.", 16, {}},
      {"{ } H = H --", "UnaryDecrementOperator", "Variable 'H' does not contain a number.", 10, {}},
      {"--", "UnaryDecrementOperator", "Cannot pop from an empty stack.", 0, {}},
  });
  const ValueScriptRun run = runValueScript(manager, "[ 1 ] L = L ++");
  EXPECT_EQ(run.variable("L"), "[1]") << "a failed increment keeps the value";
}

TEST_F(IptOperatorsTest, EqualityPlainAndExact) {
  expectStacks({
      {"5 5 == 5 5 === 5 5 != 5 5 !==", {"1", "1", "0", "0"}},
      {"5 \"5\" == \"5\" 5 == 5 \"5\" === 5 \"5\" !==", {"1", "1", "0", "1"}},
      {"0 \"abc\" == 0 \"abc\" != 0 \"abc\" <>", {"0", "1", "1"}},
      {"5 \"5.9\" == \"5\" \"5.0\" ==", {"1", "0"}},
      {"\"abc\" \"ABC\" == \"abc\" \"ABC\" != \"abc\" \"ABC\" ===", {"1", "0", "0"}},
      {"[ 1 2 ] [ 12 ] ==", {"1"}},
      {"{ 1 } { 2 } === { 1 } { 2 } ==", {"1", "0"}},
      {"U 0 == U 0 ===", {"1", "1"}},
      {"[ 1 ] A = A B = A B === A [ 1 ] ===", {"1", "0"}},
      {"\"\xC3\xA9t\xC3\xA9\" \"\xC3\x89T\xC3\x89\" ==", {"1"}},
  });
  expectErrors({{"1 ==", "EqualityOperator", "Cannot pop from an empty stack.", 2, {}},
                {"1 !==", "ExactInequalityOperator", "Cannot pop from an empty stack.", 2, {}}});
}

TEST_F(IptOperatorsTest, OrderingComparesNumbersOrFoldedTexts) {
  expectStacks({
      {"3 5 < 3 5 <= 3 5 > 3 5 >=", {"1", "1", "0", "0"}},
      {"5 5 < 5 5 <= 5 5 > 5 5 >=", {"0", "1", "0", "1"}},
      {"-1 0 <", {"1"}},
      {MIN64 MAX64 "<", {"1"}},
      {MAX64 MIN64 "<", {"0"}},
      {"\"10\" \"9\" < 10 \"9\" <", {"1", "0"}},
      {"3 \"3.7\" < 3 \"3.7\" <=", {"0", "1"}},
      {"5 \"abc\" < 5 \"abc\" <= 5 \"abc\" > 5 \"abc\" >= \"abc\" 5 >=", {"0", "0", "0", "0", "0"}},
      {"\"abc\" \"abd\" < \"abc\" \"abd\" >=", {"1", "0"}},
      {"\"ABC\" \"abc\" < \"ABC\" \"abc\" > \"ABC\" \"abc\" <= \"ABC\" \"abc\" >=", {"0", "0", "1", "1"}},
      {"U 1 <", {"1"}},
  });
  expectErrors({
      {"[ 1 ] 1 <",
       "LessThanOperator",
       "Type mismatch or incompatible data type.  argument 1 is type ArrayToken, and argument 2 is type IntegerToken.",
       8,
       {}},
      {"1 [ 1 ] >=",
       "GreaterThanOrEqualToOperator",
       "Type mismatch or incompatible data type.  argument 1 is type IntegerToken, and argument 2 is type ArrayToken.",
       8,
       {}},
      {"1 >", "GreaterThanOperator", "Cannot pop from an empty stack.", 2, {}},
  });
}

TEST_F(IptOperatorsTest, OrderingAgreesWithEqualityOnTexts) {
  // For any two texts exactly one of <, == and > holds.
  const char* texts[] = {"abc", "ABD", "\xC3\xA9", "\xC3\x89", "z", "", "Zeta", "\xE2\x82\xAC"};
  for (const char* a : texts) {
    for (const char* b : texts) {
      const QByteArray script =
          QByteArray("\"") + a + "\" \"" + b + "\" < \"" + a + "\" \"" + b + "\" == \"" + a + "\" \"" + b + "\" >";
      const ValueScriptRun run = runValueScript(manager, script);
      ASSERT_EQ(run.stack.size(), 3) << script.constData();
      EXPECT_EQ(run.stack.count("1"), 1) << script.constData();
    }
  }
}

TEST_F(IptOperatorsTest, AssignmentStoresTheTokenItself) {
  expectStacks({{"5 X = X", {"5"}}, {"{ 1 } P DEF P", {"{ 1 }"}}, {"X Y = Y", {"0"}}});
  const ValueScriptRun shared = runValueScript(manager, "[ 1 2 ] A = A B =");
  EXPECT_TRUE(shared.stack.isEmpty());
  EXPECT_EQ(shared.context->variableStore->getVariable("A")->value().get(),
            shared.context->variableStore->getVariable("B")->value().get());
  expectErrors({
      {"5 \"x\" =", "AssignOperator", "Expected IptVariable element.  Got StringToken element instead.", 6, {"5"}},
      {"X =", "AssignOperator", "Cannot pop from an empty stack.", 2, {}},
  });
}

TEST_F(IptOperatorsTest, CompoundAssignment) {
  expectStacks({
      {"5 X = 3 X += X", {"8"}},
      {"5 X = \"3\" X += X", {"\"53\""}},
      {"\"5\" X = 3 X += X", {"\"53\""}},
      {"\"ab\" X = \"cd\" X += X", {"\"abcd\""}},
      {"1 X += X \"a\" Y += Y", {"1", "\"0a\""}},
      {MAX64 "X = 1 X += X", {"-9223372036854775808"}},
      {"10 X = 3 X -= X \"10\" Y = \"3\" Y -= Y", {"7", "7"}},
      {MAX64 "X = 2 X *= X", {"-2"}},
      {"\"x\" X = 0 X /= X \"x\" Y = 0 Y %= Y", {"0", "0"}},
      {"-7 X = 2 X /= X -7 Y = 2 Y %= Y 7 Z = -2 Z %= Z", {"-3", "-1", "1"}},
      {MIN64 "X = -1 X /= X " MIN64 "Y = -1 Y %= Y", {"-9223372036854775808", "0"}},
      {"\"ab\" X = 5 X &= X 1 Y = \"b\" Y &= Y \"a\" Z &= Z", {"\"ab5\"", "\"1b\"", "\"0a\""}},
  });
}

TEST_F(IptOperatorsTest, CompoundAssignmentErrorsKeepTheVariable) {
  expectErrors({
      {"[ 1 ] X = 1 X +=",
       "AdditionAssignmentOperator",
       "Variable type mismatch or incompatible data type.   Variable 'X' contains type ArrayToken, and the supplied "
       "argument is type IntegerToken.",
       14,
       {}},
      {"{ } H = 4 H -=", "SubtractionAssignmentOperator", "Variable 'H' does not contain a number.", 12, {"4"}},
      {"{ } H = 4 H &=", "ConcatAssignmentOperator", "Variable 'H' does not contain a string.", 12, {"4"}},
      {"5 X = [ 1 ] X -=",
       "SubtractionAssignmentOperator",
       "Expected IntegerToken element.  Got ArrayToken element instead.",
       14,
       {}},
      {"5 X = [ 1 ] X &=",
       "ConcatAssignmentOperator",
       "Expected StringToken element.  Got ArrayToken element instead.",
       14,
       {}},
      {"1 2 *=",
       "MultiplicationAssignmentOperator",
       "Expected IptVariable element.  Got IntegerToken element instead.",
       4,
       {"1"}},
  });
  const ValueScriptRun run = runValueScript(manager, "5 X = [ 1 ] X -=");
  EXPECT_EQ(run.variable("X"), "5");
}

TEST_F(IptOperatorsTest, TextResultsAreBounded) {
  // Held still: this test is about a step or size limit, which a loaded
  // machine must not turn into the time budget.
  const TestClock stillClock;

  // A text doubled 25 times passes 16 MiB.
  QByteArray script = "\"x\" T = ";
  for (int i = 0; i < 25; ++i) script += "T T & T = ";
  const ValueScriptRun run = runValueScript(manager, script);
  EXPECT_EQ(run.error, "Text too long.");
  EXPECT_EQ(run.errorClass, "ConcatOperator");
  EXPECT_EQ(IptText::characterCount(run.context->variableStore->getVariable("T")->value()->toString()), 1 << 24);
}

// Two chains of `levels` arrays, each holding the one below twice: A and B,
// whose texts are 2^levels ones.
QByteArray sharedChains(int levels) {
  return "[ 1 ] A = [ 1 ] B = 0 I = { 2 ARRAY T = A T 0 PUT A T 1 PUT T A = 2 ARRAY T = B T 0 PUT B T 1 PUT T B = "
         "I ++ } { I " +
         QByteArray::number(levels) + " < } WHILE ";
}

TEST_F(IptOperatorsTest, SharedSubArraysCompareInTimeLinearInTheirText) {
  // Texts of 16 MiB, the limit, and one level more past it. Walking every
  // copy of a shared array again takes seconds in a release build and
  // minutes under the sanitizers; writing each once and copying it, well
  // under a second even there.
  const auto started = std::chrono::steady_clock::now();
  EXPECT_EQ(runValueScript(manager, sharedChains(24) + "A B ==").stack, QStringList({"1"}));
  const ValueScriptRun over = runValueScript(manager, sharedChains(25) + "1 A B ==");
  EXPECT_EQ(over.errorClass, "EqualityOperator");
  EXPECT_EQ(over.error, "Text too long.");
  EXPECT_EQ(over.stack, QStringList({"1"}));
  EXPECT_LT(std::chrono::steady_clock::now() - started, kLinearWorkBound);
}

TEST_F(IptOperatorsTest, SharedArrayKeepsTheNestingLimitWhereverItAppears) {
  // C nests 60 deep. Written first one level down, it fits; five levels
  // down, its text may not be copied from the first: it nests too deep there.
  const QByteArray deep =
      "[ 1 ] C = 0 I = { 1 ARRAY T = C T 0 PUT T C = I ++ } { I 60 < } WHILE "
      "C W = 0 I = { 1 ARRAY T = W T 0 PUT T W = I ++ } { I 5 < } WHILE ";
  expectStacks({{deep + "2 ARRAY T = C T 0 PUT C T 1 PUT T \"11\" ==", {"1"}}});
  expectErrors(
      {{deep + "2 ARRAY T = C T 0 PUT W T 1 PUT T \"11\" ==", "EqualityOperator", "Array nesting too deep.", 174, {}}});
}

TEST_F(IptOperatorsTest, EveryOperatorSymbolAndLogicKeywordIsBuilt) {
  for (const IptCommands::Entry* entry : IptCommands::operators()) {
    ASSERT_NE(entry->make, nullptr) << entry->name;
    IptRef<IptToken> made(entry->make());
    EXPECT_STREQ(made->className(), entry->className);
  }
  for (const char* word : {"AND", "OR", "NOT", "DEF"}) {
    const IptCommands::Entry* entry = IptCommands::findKeyword(word);
    ASSERT_NE(entry, nullptr);
    EXPECT_NE(entry->make, nullptr) << word;
  }
}

}  // namespace
