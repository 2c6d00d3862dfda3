#include "script/ArrayMarkToken.h"
#include "script/ArrayParseToken.h"
#include "script/IptCommands.h"
#include "script/IptError.h"
#include "script/IptParser.h"
#include "tests/script/IptTestSupport.h"

#include <gtest/gtest.h>

namespace {

QString describe(const IptToken& token);

QString describeList(const IptTokenList& list) {
  QStringList parts;
  for (const auto& token : list.tokens()) parts << describe(*token);
  return parts.join(QLatin1Char(' '));
}

QString describe(const IptToken& token) {
  switch (token.tokenType()) {
    case IptConstants::Integer: return QString::fromUtf8(token.toString());
    case IptConstants::String: return QLatin1Char('"') + QString::fromUtf8(token.toString()) + QLatin1Char('"');
    case IptConstants::ArrayMark: return QStringLiteral("[");
    case IptConstants::TokenList:
      return QLatin1Char('{') + describeList(static_cast<const IptTokenList&>(token)) + QLatin1Char('}');
    default: break;
  }
  if (dynamic_cast<const ArrayParseToken*>(&token)) return QStringLiteral("]");
  if (dynamic_cast<const VariableToken*>(&token)) return QString::fromUtf8(token.toString());
  return QString::fromLatin1(token.className());
}

class IptParserTest : public ::testing::Test {
 protected:
  IptRef<IptTokenList> parse(const QByteArray& text, bool semicolons = false, std::int64_t compensation = 0) {
    return parser.tokenize(text, nullptr, compensation, semicolons);
  }
  // The error text and offset, or "<none>".
  QString errorOf(const QByteArray& text) {
    try {
      (void)parse(text);
    } catch (const IptError& error) {
      return error.Message + QStringLiteral(" @") + QString::number(error.characterOffset);
    }
    return QStringLiteral("<none>");
  }

  TestIptManager manager;
  IptParser parser{&manager};
};

TEST_F(IptParserTest, TokenizesATableOfSources) {
  struct Row {
    QByteArray source;
    const char* tokens;
  };
  const Row rows[] = {
      {"", ""},
      {"5 -3", "5 -3"},
      {"7-2", "7 -2"},
      {"3.14", "3 14"},
      {"0x1F", "0 X1F"},
      {"9lives", "9 LIVES"},
      {"a:b.c", "A:B.C"},
      {"myVar MYVAR", "MYVAR MYVAR"},
      {"2147483647 2147483648 4294967296 -2147483649", "2147483647 -2147483648 0 2147483647"},
      {"[1 2", "[ 1 2"},
      {"[1 [2 3] 4]", "[ 1 [ 2 3 ] 4 ]"},
      {"1 { 2 { 3 } }", "1 {2 {3}}"},
      {"{ 1", "{1}"},
      {"\"\\x41\" \"\\x4\" \"\\q\\n\\\\\\\"\"", "\"A\" \"\x04\" \"qn\\\"\""},
      {"\"\xC3\xA9t\xC3\xA9\" \xC3\xA9 1", "\"\xC3\xA9t\xC3\xA9\" 1"},
      {"( , ' \\ | ^ ~ ? @ $ ` : . 1", "1"},
      {"# comment } ]\n1", "1"},
      {"; x\n1", "X 1"},
      {"{ 1 ; } hidden\n 2 }", "{1 2}"},
      {"{ \"}\" # }\n }", "{\"}\"}"},
      {QByteArray("1 \0 2", 5), "1"},
      {"return Exit BREAK _trace tracestack global",
       "RETURNCommand EXITCommand BREAKCommand TRACECommand "
       "TRACESTACKCommand GLOBALCommand"},
      {"TRACE BREAKPOINT GETPICCONSTRAST XOR", "TRACE BREAKPOINT GETPICCONSTRAST XOR"},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.source.constData());
    EXPECT_EQ(describeList(*parse(row.source)), QString::fromUtf8(row.tokens));
  }
  EXPECT_EQ(describeList(*parse("; x\n1", true)), "1") << "the semicolon switch";
  auto bytes = parse("\"\xFF\"");
  EXPECT_EQ(bytes->tokens()[0]->toString(), QByteArray("\xFF")) << "string bytes are not re-encoded";
  auto zero = parse("\"\\xq\"");
  EXPECT_EQ(zero->tokens()[0]->toString(), QByteArray("\0q", 2));
}

TEST_F(IptParserTest, PositionsAndSourceTexts) {
  auto list = parse("1 { 2 }");
  EXPECT_EQ(list->sourceScript, "1 { 2 }");
  EXPECT_EQ(list->characterOffsetCompensation, 0);
  EXPECT_EQ(list->scriptCharacterOffset, -1);
  EXPECT_EQ(list->tokens()[0]->scriptCharacterOffset, 0);
  auto* block = static_cast<IptTokenList*>(list->tokens()[1].get());
  EXPECT_EQ(block->scriptCharacterOffset, 2);
  EXPECT_EQ(block->sourceScript, " 2 ");
  EXPECT_EQ(block->tokens()[0]->scriptCharacterOffset, 1);

  auto shifted = parse("a {b}", false, 5);
  EXPECT_EQ(shifted->characterOffsetCompensation, 5);
  EXPECT_EQ(shifted->tokens()[0]->scriptCharacterOffset, 5);
  auto* inner = static_cast<IptTokenList*>(shifted->tokens()[1].get());
  EXPECT_EQ(inner->scriptCharacterOffset, 7);
  EXPECT_EQ(inner->characterOffsetCompensation, 5);
  EXPECT_EQ(inner->tokens()[0]->scriptCharacterOffset, 5);

  auto commented = parse("{ \"a\\\"b\" c # x\n}");
  EXPECT_EQ(static_cast<IptTokenList*>(commented->tokens()[0].get())->sourceScript, " \"a\\\"b\" c \n")
      << "the body as written, comments removed";
  auto empty = parse("", false, 3);
  EXPECT_EQ(empty->sourceScript, "");
  EXPECT_EQ(empty->characterOffsetCompensation, 3);
}

TEST_F(IptParserTest, ErrorsAndTheirPositions) {
  EXPECT_EQ(errorOf("]"), "Parse error: encountered a ']' without a matching '['. @0");
  EXPECT_EQ(errorOf("}"), "Parse error: unexpected '}' encountered @0");
  EXPECT_EQ(errorOf("1 2 }"), "Parse error: unexpected '}' encountered @4");
  EXPECT_EQ(errorOf("\"abc"), "End of string not found. @4");
  EXPECT_EQ(errorOf("\"abc\\"), "End of string not found. @6");
  EXPECT_EQ(errorOf("[ { ] }"), "Parse error: encountered a ']' without a matching '['. @1");
  EXPECT_EQ(errorOf("{ \"abc }"), "End of string not found. @8");
  EXPECT_EQ(errorOf("say"), "Parse error: SAY is not built yet. @0");
  // Positions inside blocks count from the block's body.
  EXPECT_EQ(errorOf(QByteArray(10000, '{')), "Parse error: blocks nested too deeply. @0");
  EXPECT_EQ(errorOf(QByteArray(257, '{')), "Parse error: blocks nested too deeply. @0");
  EXPECT_EQ(errorOf(QByteArray(256, '{')), "<none>");
}

TEST(IptCommandTables, OperatorsMatchTheLongestSymbol) {
  // Splits a run of symbols the way the tokenizer does.
  auto split = [](const QByteArray& text) {
    QStringList classes;
    for (qsizetype i = 0; i < text.size();) {
      auto at = [&](qsizetype k) { return i + k < text.size() ? uchar(text[i + k]) : uchar(0); };
      const IptCommands::Entry* entry = IptCommands::findOperator(at(0), at(1), at(2));
      if (!entry) {
        classes << QString(QLatin1Char(text[i]));
        ++i;
        continue;
      }
      classes << QString::fromLatin1(entry->className);
      i += qsizetype(std::strlen(entry->name));
    }
    return classes.join(QLatin1Char(' '));
  };
  EXPECT_EQ(split("x====y"), "x ExactEqualityOperator AssignOperator y");
  EXPECT_EQ(split("a<=>b"), "a LessThanOrEqualToOperator GreaterThanOperator b");
  EXPECT_EQ(split("a<>b"), "a InequalityOperator b");
  EXPECT_EQ(split("!==!=!"), "ExactInequalityOperator InequalityOperator LogicalNotOperator");
  EXPECT_EQ(split("-5"), "- 5") << "a minus before a digit is a sign";
  EXPECT_EQ(split("--5"), "UnaryDecrementOperator 5");
  EXPECT_EQ(split("&&|"), "ConcatOperator ConcatOperator |");
  EXPECT_EQ(IptCommands::operators().size(), 25);
}

TEST(IptCommandTables, KeywordTableHoldsEveryReservedWord) {
  const auto keywords = IptCommands::keywords();
  EXPECT_EQ(keywords.size(), 348);
  QSet<QString> classes;
  for (const auto* entry : keywords) classes.insert(QString::fromLatin1(entry->className));
  EXPECT_EQ(classes.size(), 338);
  struct Row {
    const char* word;
    const char* className;
  };
  const Row rows[] = {{"CHAT", "SAYCommand"},
                      {"ID", "MECommand"},
                      {"AND", "LogicalAndOperator"},
                      {"DEF", "AssignOperator"},
                      {"GETPICCONTRAST", "GETPICCONSTRASTCommand"},
                      {"SHELLCMD", "UnsupportedCommand"},
                      {"_BREAKPOINT", "BREAKPOINTCommand"},
                      {"VIDEOVOLUME", "VIDEOVOLUMECommand"},
                      {"QUILLHAVEN", "QUILLHAVENCommand"}};
  for (const auto& row : rows) {
    const auto* entry = IptCommands::findKeyword(row.word);
    ASSERT_NE(entry, nullptr) << row.word;
    EXPECT_STREQ(entry->className, row.className);
  }
  // Every operator symbol is built; the keyword list is checked with the
  // keyword table's own test.
  for (const auto* entry : IptCommands::operators()) EXPECT_TRUE(entry->make) << entry->name;
  for (const char* word : {"say", "TRACE", "BREAKPOINT", "GETPICCONSTRAST", "ARRAYAPPEN", "SAYX", "XOR", "V", ""}) {
    EXPECT_EQ(IptCommands::findKeyword(word), nullptr) << word;
  }
  // Each call makes a new object; words that are no keyword make nothing.
  auto a = IptCommands::DefaultCommands("RETURN", "RETURN");
  auto b = IptCommands::DefaultCommands("RETURN", "RETURN");
  ASSERT_TRUE(a && b);
  EXPECT_NE(a.get(), b.get());
  EXPECT_EQ(a->scriptCharacterOffset, -1);
  EXPECT_FALSE(IptCommands::DefaultCommands(" IF", " IF"));
  EXPECT_THROW((void)IptCommands::DefaultCommands("SAY", "SAY"), IptError);
}

class IptSplitterTest : public IptParserTest {
 protected:
  QStringList names(const Dictionary& handlers) {
    QStringList list;
    for (const auto& key : handlers.Keys()) list << QString::fromUtf8(key);
    return list;
  }
};

TEST_F(IptSplitterTest, SplitsHandlersByEventName) {
  const Dictionary handlers =
      parser.parseEventHandlers("ON ENTER { 1 } ON enter { 2 } ON USERMOVE { 3 } BUTTON LEAVE { 4 }");
  EXPECT_EQ(names(handlers), QStringList({"ENTER", "USERMOVE", "LEAVE"}));
  auto enter = IptParser::handlerList(handlers, "enter");
  ASSERT_TRUE(enter);
  EXPECT_EQ(describeList(*enter), "1");
  EXPECT_EQ(enter->tokens()[0]->scriptCharacterOffset, 2);
  EXPECT_EQ(enter->characterOffsetCompensation, 1);
  EXPECT_EQ(enter->scriptCharacterOffset, -1);
  EXPECT_EQ(enter->sourceScript, " 1 ");
  EXPECT_FALSE(enter->isOverFlowEvent());
  EXPECT_TRUE(IptParser::handlerList(handlers, "USERMOVE")->isOverFlowEvent());
  EXPECT_FALSE(IptParser::handlerList(handlers, "LEAVE")->isOverFlowEvent());
}

TEST_F(IptSplitterTest, HeaderForms) {
  struct Row {
    QByteArray script;
    QStringList names;
  };
  const Row rows[] = {
      {"", {}},
      {"1 2 3", {}},
      {"on ENTER { 1 }", {}},
      {"ONENTER { 1 }", {}},
      {"ON\tENTER{ 1 }", {"ENTER"}},
      {"ON # first\nENTER # second\n{ 1 }", {"ENTER"}},
      {"ON SELECT ON ENTER { 1 }", {"SELECT"}},
      {"ON my.event:2 { 1 }", {"my.event:2"}},
      {"ON ENTER { 1 } ON ENTER { \" ON LEAVE { 2 } \" }", {"ENTER", "LEAVE"}},
      {"ON ENTER", {}},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.script.constData());
    EXPECT_EQ(names(parser.parseEventHandlers(row.script)), row.names);
  }
  EXPECT_TRUE(IptParser::handlerList(parser.parseEventHandlers("ON usermove { }"), "USERMOVE")->isOverFlowEvent());
  EXPECT_FALSE(IptParser::handlerList(parser.parseEventHandlers("ON USERMOVES { }"), "USERMOVES")->isOverFlowEvent());
}

TEST_F(IptSplitterTest, MalformedBodiesFailTheWholeCall) {
  try {
    (void)parser.parseEventHandlers("ON LEAVE { 1 } ON ENTER { \"abc }");
    FAIL();
  } catch (const IptError& error) {
    EXPECT_EQ(error.Message, "End of string not found.");
    EXPECT_EQ(error.characterOffset, 32);
  }
  try {
    (void)parser.parseEventHandlers("ON ENTER { ] }");
    FAIL();
  } catch (const IptError& error) {
    EXPECT_EQ(error.characterOffset, 2);
  }
  // Through the manager: reported, no abort, no result.
  EXPECT_FALSE(manager.parseEventHandlers("ON ENTER { ] }").has_value());
  EXPECT_EQ(manager.events, QStringList({"Trace"}));
}

TEST_F(IptSplitterTest, AnUnclosedHandlerSwallowsTheRestWithAWarning) {
  auto handlers = manager.parseEventHandlers("ON ENTER { 1 ON LEAVE { 2 }");
  ASSERT_TRUE(handlers.has_value());
  EXPECT_EQ(names(*handlers), QStringList({"ENTER"}));
  ASSERT_EQ(manager.debugBlocks.size(), 1);
  EXPECT_TRUE(manager.debugBlocks[0].contains(QStringLiteral("ON ENTER")));
  EXPECT_EQ(manager.debugCategories[0], 6);
}

}  // namespace
