// The language commands on plain values: bits, texts, regular expressions,
// arrays edited in place, keywords and shared variables.
#include "script/IptVariable.h"
#include "tests/script/ScriptRunSupport.h"

#include <gtest/gtest.h>

namespace {

using IptLanguageCommandsTest = ValueScriptTest;

// An error case whose command is the last occurrence of `word` in the script.
ValueErrorCase failsAt(const char* script, const char* word, const char* errorClass, const char* error,
                       QStringList stack = {}) {
  const QByteArray text(script);
  return {text, errorClass, error, text.lastIndexOf(word), std::move(stack)};
}

TEST_F(IptLanguageCommandsTest, BitsCombineAllSixtyFourBitsAndShiftWithinThirtyTwo) {
  expectStacks({
      {"-1 255 BITAND -1 0 BITOR 5 3 BITXOR 6 6 bitxor", {"255", "-1", "6", "0"}},
      {"65536 65536 * 1 BITOR", {"4294967297"}},
      {"\"12\" 10 BITAND 12 V = V 10 BITAND U 10 BITOR", {"8", "8", "10"}},
      {"1 4 BITSHIFTLEFT 256 4 BITSHIFTRIGHT 4294967295 0 BITSHIFTRIGHT", {"16", "16", "4294967295"}},
      // Outside the 32-bit field: value and result keep their low 32 bits,
      // counts outside 0 to 31 give 0, and the right shift lets zeros in.
      {"65536 32768 * 1 BITSHIFTLEFT 65536 49152 * 1 BITSHIFTLEFT -1 1 BITSHIFTRIGHT",
       {"0", "2147483648", "2147483647"}},
      {"65536 65536 * 1 + 0 BITSHIFTLEFT 1 32 BITSHIFTLEFT 1 -1 BITSHIFTLEFT 8 40 BITSHIFTRIGHT", {"1", "0", "0", "0"}},
  });
  expectErrors({
      failsAt("5 BITAND", "BITAND", "BITANDCommand", "Cannot pop from an empty stack."),
      failsAt("1 [ 2 ] BITOR", "BITOR", "BITORCommand",
              "Expected IntegerToken element.  Got ArrayToken element instead.", {"1"}),
      failsAt("[ 2 ] 1 BITSHIFTLEFT", "BITSHIFTLEFT", "BITSHIFTLEFTCommand",
              "Expected IntegerToken element.  Got ArrayToken element instead."),
  });
}

TEST_F(IptLanguageCommandsTest, ReplaceChangesTheFirstOccurrenceAndReplaceAllEvery) {
  expectStacks({
      {"\"X\" \"b\" \"abcb\" REPLACE \"X\" \"B\" \"abcb\" REPLACE \"X\" \"z\" \"abcb\" REPLACE",
       {"\"aXcb\"", "\"aXcb\"", "\"abcb\""}},
      {"\"X\" \"\" \"abc\" REPLACE \"X\" \"\" \"abc\" REPLACEALL", {"\"abc\"", "\"abc\""}},
      {"\"o\" \"a\" \"banana\" REPLACEALL \"o\" \"A\" \"banana\" REPLACEALL", {"\"bonono\"", "\"bonono\""}},
      {"0 1 121 REPLACEALL \"x\" \"a\" \"\" REPLACEALL", {"\"020\"", "\"\""}},
      // Occurrences do not overlap, and the replacement is not searched again.
      {"\"b\" \"aa\" \"aaaaa\" REPLACEALL \"aa\" \"a\" \"aaa\" REPLACEALL", {"\"bba\"", "\"aaaaaa\""}},
      // Letter case is folded beyond ASCII.
      {"\"o\" \"\xC3\x89\" \"\xC3\xA9t\xC3\xA9\" REPLACE \"o\" \"\xC3\x89\" \"\xC3\xA9t\xC3\xA9\" REPLACEALL",
       {"\"ot\xC3\xA9\"", "\"oto\""}},
  });
  expectErrors({failsAt("\"a\" [ ] \"abc\" REPLACE", "REPLACE", "REPLACECommand",
                        "Expected StringToken element.  Got ArrayToken element instead.", {"\"a\""})});
}

TEST_F(IptLanguageCommandsTest, ReplacingPastTheTextLimitIsAnErrorNotAnAllocation) {
  // Sixteen thousand replacements of two kilobytes each would make 32 MB.
  const ValueScriptRun run = runValueScript(manager,
                                            "\"a\" T = \"k\" K = 0 I = { K K & K = T T & T = I ++ } { I 11 < } "
                                            "WHILE { T T & T = I ++ } { I 14 < } WHILE K \"a\" T REPLACEALL");
  EXPECT_EQ(run.error, "Text too long.");
}

TEST_F(IptLanguageCommandsTest, CharactersAndCodePoints) {
  expectStacks({
      {"65 NUMTOCHAR \"65\" NUMTOCHAR 233 NUMTOCHAR 128512 NUMTOCHAR",
       {"\"A\"", "\"A\"", "\"\xC3\xA9\"", "\"\xF0\x9F\x98\x80\""}},
      {"-1 NUMTOCHAR 1114112 NUMTOCHAR 55296 NUMTOCHAR 57343 NUMTOCHAR", {"\"\"", "\"\"", "\"\"", "\"\""}},
      {"\"Abc\" CHARTONUM 7 CHARTONUM \"\xC3\xA9\" CHARTONUM \"\" CHARTONUM", {"65", "55", "233", "0"}},
      {"\"\xF0\x9F\x98\x80x\" CHARTONUM \"\xFF\" CHARTONUM", {"128512", "255"}},
      {"1114111 NUMTOCHAR CHARTONUM 127 NUMTOCHAR CHARTONUM", {"1114111", "127"}},
  });
  expectErrors({failsAt("{ } NUMTOCHAR", "NUMTOCHAR", "NUMTOCHARCommand",
                        "Expected IntegerToken element.  Got IptTokenList element instead.")});
}

TEST_F(IptLanguageCommandsTest, ExplodeSplitsExactlyAndImplodeJoinsBack) {
  expectStacks({
      {"\"a,b,c\" \",\" EXPLODE \"1,2\" \",\" EXPLODE", {"[\"a\" \"b\" \"c\"]", "[\"1\" \"2\"]"}},
      {"\"abc\" \",\" EXPLODE \"\" \",\" EXPLODE \"abc\" \"\" EXPLODE", {"[\"abc\"]", "[]", "[\"abc\"]"}},
      {"\",a,,\" \",\" EXPLODE \"aXbxc\" \"x\" EXPLODE", {"[\"\" \"a\" \"\" \"\"]", "[\"aXb\" \"c\"]"}},
      {"[ \"a\" \"b\" \"c\" ] \"-\" IMPLODE [ 1 \"x\" 2 ] \",\" IMPLODE", {"\"a-b-c\"", "\"1,x,2\""}},
      {"[ ] \",\" IMPLODE [ \"\" ] \",\" IMPLODE [ 1 2 ] \"\" IMPLODE", {"\"\"", "\"\"", "\"12\""}},
      {"\"x,,y,\" \",\" EXPLODE \",\" IMPLODE \"a::b\" \"::\" EXPLODE \"::\" IMPLODE", {"\"x,,y,\"", "\"a::b\""}},
      // A variable element gives its value's text; a nested array its elements' run together.
      {"7 V = [ V [ 1 2 ] ] \"/\" IMPLODE", {"\"7/12\""}},
  });
  expectErrors({failsAt("\"abc\" \",\" IMPLODE", "IMPLODE", "IMPLODECommand",
                        "Expected ArrayToken element.  Got StringToken element instead.")});
}

TEST_F(IptLanguageCommandsTest, RegexpIsCaseSensitiveAndSharesTheLastMatch) {
  expectStacks({
      {"\"abc\" \"B\" REGEXP \"abc\" \"b\" REGEXP", {"0", "1"}},
      {"\"a\nb\" \"a.b\" REGEXP 12345 3 REGEXP", {"1", "1"}},
      // Unlike GREPSTR, REGEXP takes the pattern as written.
      {"\"a\" \"a|b\" REGEXP \"x\" \"^x?$\" REGEXP", {"1", "1"}},
      {"\"key=val\" \"(\\\\w+)=(\\\\w+)\" REGEXP \"$2:$1 $3 $$1 $\" REGEXPREPLACE", {"1", "\"val:key  $1 $\""}},
      {"\"abc\" \"(b)\" REGEXP \"[$0$1]\" GREPSUB", {"1", "\"[bb]\""}},
      {"\"abc\" \"z\" REGEXP \"<$0>\" REGEXPREPLACE", {"0", "\"<$0>\""}},
  });
  // GREPSTR's match feeds REGEXPREPLACE, and it lasts across runs.
  runValueScript(manager, "\"hello\" \"l+\" GREPSTR");
  EXPECT_EQ(runValueScript(manager, "\"<$0>\" REGEXPREPLACE").stack, QStringList({"\"<ll>\""}));
  // A refused pattern leaves the earlier match in place.
  const ValueScriptRun bad = runValueScript(manager, "\"ab\" \"(a\" REGEXP");
  EXPECT_EQ(bad.errorClass, "REGEXPCommand");
  EXPECT_TRUE(bad.error.startsWith("Bad GREPSTR search pattern: ")) << bad.error.toStdString();
  EXPECT_TRUE(bad.stack.isEmpty());
  EXPECT_EQ(runValueScript(manager, "\"<$0>\" REGEXPREPLACE").stack, QStringList({"\"<ll>\""}));
  // A miss clears it.
  runValueScript(manager, "\"hello\" \"q\" REGEXP");
  EXPECT_EQ(runValueScript(manager, "\"<$0>\" REGEXPREPLACE").stack, QStringList({"\"<$0>\""}));
}

TEST_F(IptLanguageCommandsTest, CatastrophicPatternsEndWithoutAMatch) {
  // (a+)+$ against a long run of "a" with a bad ending backtracks without
  // end in a naive engine; here the search gives up and answers no match.
  const auto started = std::chrono::steady_clock::now();
  const ValueScriptRun run =
      runValueScript(manager, "\"\" T = 0 I = { T \"a\" & T = I ++ } { I 3000 < } WHILE T \"!\" & \"^(a+)+$\" REGEXP");
  EXPECT_LT(std::chrono::steady_clock::now() - started, kLinearWorkBound);
  if (run.error.isEmpty()) {
    EXPECT_EQ(run.stack, QStringList({"0"}));
  }
}

TEST_F(IptLanguageCommandsTest, ArraysAreEditedInPlaceThroughEveryHolder) {
  expectStacks({
      {"[ 1 ] A = A B = 2 B ARRAYAPPEND A", {"[1 2]"}},
      {"[ 1 2 ] A = 9 A 0 ARRAYINSERT 8 A 3 ARRAYINSERT \"12x\" A 1 ARRAYINSERT \"q\" A 0 ARRAYINSERT A",
       {"[0 9 12 1 2 8]"}},
      {"[ 1 2 3 ] A = 0 A ARRAYREMOVE 1 A ARRAYREMOVE A [ 5 ] B = 0 B ARRAYREMOVE B", {"[2]", "[]"}},
      // Search positions count from 1 and compare texts exactly.
      {"5 [ \"a\" \"5\" ] ARRAYSEARCH \"5\" [ 4 5 ] ARRAYSEARCH \"A\" [ \"a\" ] ARRAYSEARCH", {"2", "2", "0"}},
      {"\"x\" [ ] ARRAYSEARCH \"a \" [ \"a\" ] ARRAYSEARCH 1 [ 1 1 ] ARRAYSEARCH", {"0", "0", "1"}},
      {"\"12\" [ 3 [ 1 2 ] ] ARRAYSEARCH", {"2"}},
  });
  // A variable appended stands for its value at the time of the search.
  expectStacks({{"[ ] A = 1 V = V A ARRAYAPPEND 2 V = 1 A ARRAYSEARCH 2 A ARRAYSEARCH", {"0", "1"}}});
  expectErrors({
      failsAt("[ 5 ] A = 1 A ARRAYREMOVE", "ARRAYREMOVE", "ARRAYREMOVECommand",
              "Out of bounds: index 1 doesn't exist in the provided array."),
      failsAt("[ 5 ] A = -1 A ARRAYREMOVE", "ARRAYREMOVE", "ARRAYREMOVECommand",
              "Out of bounds: index -1 doesn't exist in the provided array."),
      failsAt("[ ] A = 0 A ARRAYREMOVE", "ARRAYREMOVE", "ARRAYREMOVECommand",
              "Out of bounds: index 0 doesn't exist in the provided array."),
      failsAt("[ 5 ] A = 1 A 2 ARRAYINSERT", "ARRAYINSERT", "ARRAYINSERTCommand",
              "Out of bounds: index 2 doesn't exist in the provided array."),
      failsAt("[ 1 ] [ ] 0 ARRAYINSERT", "ARRAYINSERT", "ARRAYINSERTCommand",
              "Expected IntegerToken element.  Got ArrayToken element instead."),
      failsAt("[ ] ARRAYAPPEND", "ARRAYAPPEND", "ARRAYAPPENDCommand", "Cannot pop from an empty stack."),
      failsAt("1 \"a\" ARRAYAPPEND", "ARRAYAPPEND", "ARRAYAPPENDCommand",
              "Expected ArrayToken element.  Got StringToken element instead.", {"1"}),
  });
  const ValueScriptRun lower = runValueScript(manager, "[ ] a = 3 a arrayappend a");
  EXPECT_EQ(lower.stack, QStringList({"[3]"}));
}

TEST_F(IptLanguageCommandsTest, AnArrayThatHoldsItselfIsAnErrorNotACrash) {
  const ValueScriptRun run = runValueScript(manager, "[ 1 ] A = A A ARRAYAPPEND \"x\" A ARRAYSEARCH");
  EXPECT_EQ(run.errorClass, "ARRAYSEARCHCommand");
  EXPECT_EQ(run.error, "Array nesting too deep.");
  const ValueScriptRun joined = runValueScript(manager, "[ 1 ] A = A A ARRAYAPPEND A \",\" IMPLODE");
  EXPECT_EQ(joined.error, "Array nesting too deep.");
}

TEST_F(IptLanguageCommandsTest, IsFunctionAsksTheKeywordTable) {
  expectStacks({
      {"\"SAY\" ISFUNCTION \"say\" ISFUNCTION \"SaY\" ISFUNCTION \" SAY\" ISFUNCTION", {"1", "1", "1", "0"}},
      {"\"ISFUNCTION\" ISFUNCTION \"SHELLCMD\" ISFUNCTION \"LOADJAVA\" ISFUNCTION", {"1", "1", "1"}},
      {"\"myvar\" ISFUNCTION 5 ISFUNCTION \"\" ISFUNCTION \"selectfile\" ISFUNCTION", {"0", "0", "0", "1"}},
  });
}

TEST_F(IptLanguageCommandsTest, SharedVariablesAreKeptPerKindOfScript) {
  manager.roomScript = true;
  runValueScript(manager, "5 X = X SGLOBAL");
  EXPECT_EQ(runValueScript(manager, "X SGLOBAL X").stack, QStringList({"5"}));
  EXPECT_EQ(runValueScript(manager, "x SGLOBAL x 1 + x = x").stack, QStringList({"6"}));
  manager.roomScript = false;
  EXPECT_EQ(runValueScript(manager, "X SGLOBAL X").stack, QStringList({"0"})) << "the user's script has its own";
  runValueScript(manager, "\"mine\" X = X SGLOBAL");
  manager.roomScript = true;
  EXPECT_EQ(runValueScript(manager, "X SGLOBAL X").stack, QStringList({"6"}));
  // GLOBAL's store is a third one; a variable bound by both ends in SGLOBAL's.
  EXPECT_EQ(runValueScript(manager, "7 G = G GLOBAL G SGLOBAL G").stack, QStringList({"7"}));
  EXPECT_EQ(runValueScript(manager, "G GLOBAL G").stack, QStringList({"7"}));
  EXPECT_EQ(runValueScript(manager, "G SGLOBAL G").stack, QStringList({"7"}));
  ASSERT_TRUE(manager.globalVariableStoreRoom);
  EXPECT_EQ(manager.globalVariableStoreRoom->context, nullptr) << "the store outlives the run that made it";
  expectErrors({
      failsAt("\"a\" SGLOBAL", "SGLOBAL", "SGLOBALCommand",
              "Expected IptVariable element.  Got StringToken element instead."),
      failsAt("5 SGLOBAL", "SGLOBAL", "SGLOBALCommand",
              "Expected IptVariable element.  Got IntegerToken element instead."),
  });
}

}  // namespace
