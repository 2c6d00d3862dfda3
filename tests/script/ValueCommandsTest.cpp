#include "script/IptCommands.h"
#include "tests/script/ScriptRunSupport.h"
#include "tests/support/TestClock.h"

#include <gtest/gtest.h>

#include <chrono>

namespace {

using IptValueCommandsTest = ValueScriptTest;

TEST_F(IptValueCommandsTest, ConversionAndCase) {
  expectStacks({
      {"42 ITOA -5 itoa \"007\" ITOA \"42\" ITOA U ITOA", {"\"42\"", "\"-5\"", "\"7\"", "\"42\"", "\"0\""}},
      {"-2147483648 -2147483648 * 2 * ITOA", {"\"-9223372036854775808\""}},
      {"\"123\" ATOI \"-17\" ATOI 12 ATOI \"3.9\" ATOI \"-3.9\" ATOI", {"123", "-17", "12", "3", "-3"}},
      {"\"99999999999999999999\" ATOI \"9007199254740993\" ATOI", {"-9223372036854775808", "9007199254740992"}},
      {"\"MiXeD\" UPPERCASE \"MiXeD\" LOWERCASE 5 UPPERCASE", {"\"MIXED\"", "\"mixed\"", "\"5\""}},
      {"\"\xC3\xA9t\xC3\xA9\" UPPERCASE", {"\"\xC3\x89T\xC3\x89\""}},
  });
}

TEST_F(IptValueCommandsTest, MeasuringSearchingAndCuttingCountCharacters) {
  expectStacks({
      {"\"\" STRLEN 12345 STRLEN -7 STRLEN \"\xC3\xA9\" STRLEN U STRLEN", {"0", "5", "2", "1", "1"}},
      {"\"a\xF0\x9F\x98\x80z\" STRLEN \"\xFF\xFE\" STRLEN", {"3", "2"}},
      {"\"hello\" \"l\" STRINDEX \"hello\" \"L\" STRINDEX \"hello\" \"z\" STRINDEX", {"2", "2", "-1"}},
      {"\"\" \"a\" STRINDEX \"\" \"\" STRINDEX", {"-1", "-1"}},
      {"\"\xC3\xA9t\xC3\xA9 X\" \"x\" STRINDEX \"a\xF0\x9F\x98\x80z\" \"Z\" STRINDEX", {"4", "2"}},
      {"\"aabaabaaab\" \"AAAB\" STRINDEX \"\xC3\xA9\xC3\xA9x\xC3\xA9\xC3\xA9\xC3\xA9y\" \"\xC3\x89\xC3\x89Y\" STRINDEX",
       {"6", "4"}},
      {"\"hello\" \"ell\" SUBSTR \"hello\" \"ELL\" SUBSTR \"hello\" \"z\" SUBSTR", {"1", "1", "0"}},
      {"\"hello\" \"\" SUBSTR \"\" \"\" SUBSTR \"\" \"a\" SUBSTR", {"0", "0", "0"}},
      {"\"hello\" 1 3 SUBSTRING \"hello\" 3 10 SUBSTRING", {"\"ell\"", "\"lo\""}},
      {"\"hello\" 5 2 SUBSTRING \"hello\" 9 1 SUBSTRING \"hello\" 0 0 SUBSTRING", {"\"\"", "\"\"", "\"\""}},
      {"\"hello\" 2 -1 SUBSTRING", {"\"hello\""}},
      {"\"h\xC3\xA9llo\" 1 2 SUBSTRING", {"\"\xC3\xA9l\""}},
      {"\"hello\" 2 2147483647 2147483647 * SUBSTRING", {"\"llo\""}},
  });
  expectErrors({
      {"\"hello\" -1 2 SUBSTRING", "SUBSTRINGCommand", "Offset cannot be negative.", 13, {}},
      {"\"hello\" -1 -1 SUBSTRING", "SUBSTRINGCommand", "Offset cannot be negative.", 14, {}},
      {"[ 1 ] STRLEN", "STRLENCommand", "Expected StringToken element.  Got ArrayToken element instead.", 6, {}},
      {"\"a\" [ ] STRINDEX",
       "STRINDEXCommand",
       "Expected StringToken element.  Got ArrayToken element instead.",
       8,
       {"\"a\""}},
      {"\"a\" 1 { } SUBSTRING",
       "SUBSTRINGCommand",
       "Expected IntegerToken element.  Got IptTokenList element instead.",
       10,
       {"\"a\"", "1"}},
      {"ITOA", "ITOACommand", "Cannot pop from an empty stack.", 0, {}},
  });
}

TEST_F(IptValueCommandsTest, TextToBlockParsesWithoutRunning) {
  const ValueScriptRun run = runValueScript(manager, "\"1 2 +\" STRTOATOM \"\" STRTOATOM \"1 # 2\" STRTOATOM");
  ASSERT_EQ(run.stack.size(), 3);
  const auto& block = static_cast<IptTokenList&>(*run.context->stack->stack[0]);
  ASSERT_EQ(block.tokens().size(), 3u);
  EXPECT_EQ(block.tokens()[0]->scriptCharacterOffset, 1) << "positions count from the literal's first character";
  EXPECT_EQ(block.tokens()[2]->scriptCharacterOffset, 5);
  EXPECT_EQ(block.characterOffsetCompensation, 1);
  EXPECT_EQ(block.sourceScript, "1 2 +");
  EXPECT_TRUE(static_cast<IptTokenList&>(*run.context->stack->stack[1]).tokens().empty());
  EXPECT_EQ(static_cast<IptTokenList&>(*run.context->stack->stack[2]).tokens().size(), 1u);

  expectErrors({{"\"}\" STRTOATOM", "STRTOATOMCommand", "Parse error: unexpected '}' encountered", 1, {}}});
  // A text made while running has no place in the source: positions count from 0.
  const ValueScriptRun made = runValueScript(manager, "\"x\" \" y\" & STRTOATOM");
  ASSERT_EQ(made.stack, QStringList({"{x y}"}));
  const auto& madeBlock = static_cast<IptTokenList&>(*made.context->stack->stack[0]);
  EXPECT_EQ(madeBlock.characterOffsetCompensation, 0);
  EXPECT_EQ(madeBlock.tokens()[1]->scriptCharacterOffset, 2);
}

TEST_F(IptValueCommandsTest, ArraysMadeReadAndWrittenInPlace) {
  expectStacks({
      {"3 ARRAY \"2\" ARRAY 0 ARRAY -3 ARRAY", {"[0 0 0]", "[0 0]", "[]", "0"}},
      {"0 ARRAY LENGTH [ 1 2 3 ] LENGTH", {"0", "3"}},
      {"[ 1 2 ] A = A B = 9 B 0 PUT A 0 GET", {"9"}},
      {"[ [ 1 ] 2 ] A = A 0 GET I = 7 I 0 PUT A", {"[[7] 2]"}},
      {"5 V = [ V ] 0 GET 1 +", {"6"}},
      {"3 ARRAY A = \"x\" A 2 PUT A", {"[0 0 \"x\"]"}},
  });
  const ValueScriptRun literal = runValueScript(manager, "5 V = [ V ] 0 GET");
  ASSERT_EQ(literal.context->stack->depth(), 1);
  EXPECT_EQ(literal.context->stack->stack[0]->tokenType(), IptConstants::Variable) << "the element is the variable";
  expectErrors({
      {"0 ARRAY 0 GET", "GETCommand", "Attempted to fetch nonexistant array item at index 0.", 10, {}},
      {"3 ARRAY 3 GET", "GETCommand", "Attempted to fetch nonexistant array item at index 3.", 10, {}},
      {"3 ARRAY -1 GET", "GETCommand", "Attempted to fetch nonexistant array item at index -1.", 11, {}},
      {"3 ARRAY A = 1 A 3 PUT", "PUTCommand", "Array index 3 out of range", 18, {}},
      {"3 ARRAY A = 1 A -1 PUT", "PUTCommand", "Array index -1 out of range", 19, {}},
      {"3 ARRAY \"1\" GET",
       "GETCommand",
       "Expected Integertoken element since an ArrayToken was passed.  Got StringToken element instead.",
       12,
       {}},
      {"1 3 ARRAY \"1\" PUT",
       "PUTCommand",
       "Expected IntegerToken element since an ArrayToken was passed.  Got StringToken element instead.",
       14,
       {}},
      {"-3 ARRAY 0 GET",
       "GETCommand",
       "Expected ArrayToken or HashToken element.  Got IntegerToken element instead.",
       11,
       {}},
      {"U LENGTH",
       "LENGTHCommand",
       "Expected ArrayToken or HashToken element.  Got IntegerToken element instead.",
       2,
       {}},
      {"\"abc\" LENGTH",
       "LENGTHCommand",
       "Expected ArrayToken or HashToken element.  Got StringToken element instead.",
       6,
       {}},
      {"[ ] ARRAY", "ARRAYCommand", "Expected IntegerToken element.  Got ArrayToken element instead.", 4, {}},
      {"100000000 ARRAY", "ARRAYCommand", "Array too large.", 10, {}},
      {"1 GET", "GETCommand", "Cannot pop from an empty stack.", 2, {}},
  });
  const ValueScriptRun kept = runValueScript(manager, "3 ARRAY A = 1 A 3 PUT");
  EXPECT_EQ(kept.variable("A"), "[0 0 0]");
}

TEST_F(IptValueCommandsTest, HashEntries) {
  expectStacks({
      // Text keys ignore letter case; "1" and 1 are different keys.
      {"THASH H = \"a\" H \"Key\" PUT \"b\" H \"1\" PUT \"c\" H 1 PUT H \"KEY\" GET H \"1\" GET H 1 GET H LENGTH",
       {"\"a\"", "\"b\"", "\"c\"", "3"}},
      {"THASH H = H \"none\" GET H LENGTH", {"0", "0"}},
      {"THASH H = 5 H \"k\" PUT 0 H \"K\" PUT H LENGTH H \"k\" GET", {"0", "0"}},
      {"THASH H = 0 H \"k\" PUT H LENGTH \"0\" H \"j\" PUT H \"j\" GET", {"1", "\"0\""}},
      // A hash handed out is a one-level copy: its arrays stay shared.
      {"THASH H = THASH I = [ 1 ] I \"arr\" PUT I H \"in\" PUT H \"in\" GET C = 5 C \"new\" PUT 9 C \"arr\" GET 0 PUT "
       "H \"in\" GET LENGTH H \"in\" GET \"arr\" GET",
       {"1", "[9]"}},
  });
  const ValueScriptRun order =
      runValueScript(manager, "THASH H = 1 H \"b\" PUT 2 H 7 PUT 3 H \"A\" PUT 4 H \"B\" PUT H");
  ASSERT_EQ(order.context->stack->depth(), 1);
  const auto& hash = static_cast<const HashToken&>(*order.context->stack->stack[0]->dereference());
  ASSERT_EQ(hash.entries.size(), 3u);
  EXPECT_EQ(hash.entries[0].first.toByteArray(), "b") << "a key keeps its first spelling and its place";
  EXPECT_EQ(hash.entries[0].second->toInteger(), 4);
  EXPECT_EQ(hash.entries[1].first.toLongLong(), 7);
  EXPECT_EQ(hash.entries[2].first.toByteArray(), "A");
  expectErrors({
      {"THASH [ ] GET",
       "GETCommand",
       "Expected StringToken or IntegerToken element.  Got ArrayToken element instead.",
       10,
       {}},
      {"1 THASH { } PUT",
       "PUTCommand",
       "Expected IntegerToken or StringToken element since an HashToken was passed.  Got IptTokenList element instead.",
       12,
       {}},
  });
}

TEST_F(IptValueCommandsTest, EveryValueCommandKeywordIsBuilt) {
  for (const char* word : {"ITOA", "ATOI", "LOWERCASE", "UPPERCASE", "STRLEN", "STRINDEX", "SUBSTR", "SUBSTRING",
                           "STRTOATOM", "ARRAY", "GET", "PUT", "LENGTH"}) {
    const IptCommands::Entry* entry = IptCommands::findKeyword(word);
    ASSERT_NE(entry, nullptr) << word;
    ASSERT_NE(entry->make, nullptr) << word;
    IptRef<IptToken> made(entry->make());
    EXPECT_STREQ(made->className(), entry->className);
  }
}

TEST_F(IptValueCommandsTest, SearchesTakeTimeInProportionToTheirTexts) {
  // A megabyte of "a" and a part of 4 096 "a" with one other character at
  // its end: matching the part at each position and starting over takes
  // minutes; each character looked at a bounded number of times, moments.
  const QByteArray texts =
      "\"a\" S = 0 I = { S S & S = I ++ } { I 20 < } WHILE "
      "\"a\" P = 0 I = { P P & P = I ++ } { I 12 < } WHILE ";
  // The script's own clock is held still so that a loaded machine can't end
  // it by the time budget; the wall clock still judges the work.
  const TestClock stillClock;
  const auto started = std::chrono::steady_clock::now();
  expectStacks({
      {texts + "S P \"b\" & STRINDEX S \"b\" & P \"b\" & STRINDEX S P \"b\" & SUBSTR", {"-1", "1044480", "0"}},
      {texts + "S \"\xC3\xA9\" & P \"B\xC3\xA9\" & STRINDEX S \"\xC3\xA9\" & P \"\xC3\x89\" & STRINDEX",
       {"-1", "1044480"}},
  });
  EXPECT_LT(std::chrono::steady_clock::now() - started, kLinearWorkBound);
}

}  // namespace
