#include "common/FastJSON.h"
#include "common/RuntimeException.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <random>

namespace {

Dictionary parsed(const QByteArray& text) {
  const std::optional<Dictionary> result = FastJSON::parse(text);
  EXPECT_TRUE(result.has_value()) << text.constData();
  return result.value_or(Dictionary());
}

// The value of member "v" of `{"v":<valueText>}`.
QVariant valueOf(const QByteArray& valueText) { return parsed("{\"v\":" + valueText + "}").Lookup("v"); }

QByteArray stringOf(const QByteArray& quoted) { return valueOf(quoted).toByteArray(); }

}  // namespace

TEST(FastJSON, EmptyTextGivesNothingAndANonObjectTopLevelAnEmptyDictionary) {
  EXPECT_FALSE(FastJSON::parse(QByteArray()).has_value());
  for (const QByteArray& text :
       {QByteArray("   "), QByteArray(" \t\r\n"), QByteArray("[1,2]"), QByteArray("  [{\"a\":1}]"), QByteArray("\"s\""),
        QByteArray("42"), QByteArray("nonsense {"), QByteArray("\f{\"a\":1}"), QByteArray("\0{\"a\":1}", 8)}) {
    const std::optional<Dictionary> result = FastJSON::parse(text);
    ASSERT_TRUE(result.has_value()) << text.constData();
    EXPECT_EQ(result->Count(), 0) << text.constData();
  }
}

TEST(FastJSON, ReadsNestedObjectsArraysAndScalars) {
  const Dictionary d = parsed(
      " \r\n\t{ \"room\" : {\"id\":86, \"name\":\"Lobby\", \"locked\":false,"
      " \"users\":[{\"n\":\"ann\"},{\"n\":\"bo\",\"away\":true}], \"empty\":{}, \"none\":[] },"
      "\"motd\":null}");
  ASSERT_EQ(d.Keys(), (QList<QByteArray>{"room", "motd"}));
  EXPECT_TRUE(d.HasKey("motd"));
  EXPECT_FALSE(d.Lookup("motd", 7).isValid());

  const Dictionary room = d.Lookup("room").value<Dictionary>();
  EXPECT_EQ(room.Keys(), (QList<QByteArray>{"id", "name", "locked", "users", "empty", "none"}));
  EXPECT_EQ(room.Lookup("id"), QVariant(86));
  EXPECT_EQ(room.Lookup("name"), QVariant(QByteArrayLiteral("Lobby")));
  EXPECT_EQ(room.Lookup("locked"), QVariant(false));
  EXPECT_EQ(room.Lookup("empty").value<Dictionary>().Count(), 0);
  EXPECT_EQ(room.Lookup("none").toList().size(), 0);

  const QVariantList users = room.Lookup("users").toList();
  ASSERT_EQ(users.size(), 2);
  EXPECT_EQ(FastJSON::jsonItem(users, 1).value<Dictionary>().Lookup("n"), QVariant(QByteArrayLiteral("ann")));
  const Dictionary second = FastJSON::jsonItem(users, 2).value<Dictionary>();
  EXPECT_EQ(second.Lookup("away"), QVariant(true));
}

TEST(FastJSON, ListsKeepNullElementsAndAreNumberedFromOne) {
  const Dictionary d = parsed(R"({"list":[1,null,2],"after":"x"})");
  const QVariantList list = d.Lookup("list").toList();
  ASSERT_EQ(list.size(), 3);
  EXPECT_EQ(FastJSON::jsonItem(list, 1), QVariant(1));
  EXPECT_FALSE(FastJSON::jsonItem(list, 2).isValid());
  EXPECT_EQ(FastJSON::jsonItem(list, 3), QVariant(2));
  EXPECT_THROW((void)FastJSON::jsonItem(list, 0), OutOfBoundsException);
  EXPECT_THROW((void)FastJSON::jsonItem(list, 4), OutOfBoundsException);
  EXPECT_EQ(d.Lookup("after"), QVariant(QByteArrayLiteral("x")));
}

TEST(FastJSON, TolerancesOfTheReader) {
  // Bytes after the top-level object are not read.
  EXPECT_EQ(parsed(R"({"a":1} trailing, not JSON {)").Lookup("a"), QVariant(1));
  // "]" closes an object as well as "}".
  EXPECT_EQ(parsed(R"({"a":1])").Lookup("a"), QVariant(1));
  // A later member of the same name (in any letter case) replaces the value.
  const Dictionary twice = parsed(R"({"a":1,"b":0,"a":2,"A":3})");
  EXPECT_EQ(twice.Count(), 2);
  EXPECT_EQ(twice.Keys().first(), QByteArrayLiteral("a"));
  EXPECT_EQ(twice.Lookup("a"), QVariant(3));
  // Only space, tab, line feed and carriage return are white space.
  EXPECT_EQ(parsed("{ \t\r\n\"a\" \n:\t 5 \r}").Lookup("a"), QVariant(5));
}

struct NumberCase {
  const char* text;
  QMetaType::Type type;
  double value;  // for doubles and small integers
};

TEST(FastJSON, NumbersKeepTheirKind) {
  const NumberCase cases[] = {
      {"0.5", QMetaType::Double, 0.5},
      {"-0.25", QMetaType::Double, -0.25},
      {"0e5", QMetaType::Double, 0.0},
      {"0E5", QMetaType::Double, 0.0},
      {"1E2", QMetaType::Double, 100.0},
      {"1e+2", QMetaType::Double, 100.0},
      {"25e-2", QMetaType::Double, 0.25},
      {"1.5e3", QMetaType::Double, 1500.0},
      {"0", QMetaType::Int, 0},
      {"-0", QMetaType::Int, 0},
      {"-17", QMetaType::Int, -17},
      {"2147483647", QMetaType::Int, 2147483647.0},
      {"-2147483648", QMetaType::Int, -2147483648.0},
      {"2147483648", QMetaType::LongLong, 2147483648.0},
      {"-2147483649", QMetaType::LongLong, -2147483649.0},
  };
  for (const NumberCase& c : cases) {
    const QVariant v = valueOf(c.text);
    EXPECT_EQ(v.metaType().id(), int(c.type)) << c.text;
    EXPECT_EQ(v.toDouble(), c.value) << c.text;
  }
}

TEST(FastJSON, IntegersAreExactToSixtyFourBits) {
  EXPECT_EQ(valueOf("9007199254740993").toLongLong(), 9007199254740993LL);
  EXPECT_EQ(valueOf("-9223372036854775808").toLongLong(), std::numeric_limits<qint64>::min());
  EXPECT_EQ(valueOf("9223372036854775807").toLongLong(), std::numeric_limits<qint64>::max());
  // Past 64 bits only a double can hold the magnitude.
  const QVariant huge = valueOf("9223372036854775808");
  EXPECT_EQ(huge.metaType().id(), int(QMetaType::Double));
  EXPECT_EQ(huge.toDouble(), 9223372036854775808.0);
  // Inside an array too, and next to other values.
  const QVariantList list = valueOf("[12345678901234567, -1, 1.0]").toList();
  EXPECT_EQ(list.at(0).toLongLong(), 12345678901234567LL);
  EXPECT_EQ(list.at(1), QVariant(-1));
  EXPECT_EQ(list.at(2).metaType().id(), int(QMetaType::Double));
}

TEST(FastJSON, DoublesBeyondTheirRangeSaturate) {
  EXPECT_EQ(valueOf("1e999").toDouble(), std::numeric_limits<double>::infinity());
  EXPECT_EQ(valueOf("-1e999").toDouble(), -std::numeric_limits<double>::infinity());
  const double tiny = valueOf("-1e-999").toDouble();
  EXPECT_EQ(tiny, 0.0);
  EXPECT_TRUE(std::signbit(tiny));
}

TEST(FastJSON, StringEscapes) {
  EXPECT_EQ(stringOf(R"("\"\\\/\b\f\n\r\t")"), QByteArray("\"\\/\b\f\n\r\t"));
  EXPECT_EQ(stringOf(R"("a\xb")"), QByteArrayLiteral("ab"));  // unknown escape: both bytes dropped
  EXPECT_EQ(stringOf(R"("\u00e9")"), QByteArrayLiteral("\xC3\xA9"));
  EXPECT_EQ(stringOf(R"("\u00E9\u20ac\u0041")"), QByteArrayLiteral("\xC3\xA9\xE2\x82\xAC"
                                                                   "A"));
  EXPECT_EQ(stringOf(R"("\ud83d\ude00")"), QByteArrayLiteral("\xF0\x9F\x98\x80"));
  EXPECT_EQ(stringOf(R"("\u0000")"), QByteArray("\0", 1));
  // A surrogate without its partner stands for U+FFFD; the next character is kept.
  EXPECT_EQ(stringOf(R"("\ud83d")"), QByteArrayLiteral("\xEF\xBF\xBD"));
  EXPECT_EQ(stringOf(R"("\ude00x")"), QByteArrayLiteral("\xEF\xBF\xBDx"));
  EXPECT_EQ(stringOf(R"("\ud83d\u0041")"), QByteArrayLiteral("\xEF\xBF\xBD"
                                                             "A"));
  EXPECT_EQ(stringOf(R"("\ud83d\n\ude00")"), QByteArrayLiteral("\xEF\xBF\xBD\n\xEF\xBF\xBD"));
  EXPECT_EQ(stringOf(R"("\ud83d\ud83d\ude00")"), QByteArrayLiteral("\xEF\xBF\xBD\xF0\x9F\x98\x80"));
}

TEST(FastJSON, NonAsciiBytesPassOneByOne) {
  // Raw UTF-8, raw control bytes and bytes that are not UTF-8 at all.
  EXPECT_EQ(stringOf("\"h\xC3\xA9llo \xF0\x9F\x98\x80\""), QByteArrayLiteral("h\xC3\xA9llo \xF0\x9F\x98\x80"));
  EXPECT_EQ(stringOf("\"\xFF\xFE\x01\x7F\""), QByteArrayLiteral("\xFF\xFE\x01\x7F"));
  const Dictionary d = parsed("{\"caf\xC3\xA9\":1,\"k\\u00e9y\":2}");
  EXPECT_EQ(d.Keys(), (QList<QByteArray>{"caf\xC3\xA9", "k\xC3\xA9y"}));
  EXPECT_EQ(d.Lookup("CAF\xC3\x89"), QVariant(1));
}

TEST(FastJSON, MalformedTextRaisesAFormatError) {
  const QByteArray cases[] = {
      R"({"a":1,})",
      R"({"a":[1,]})",
      R"({a:1})",
      R"({"a":tru)",
      R"({"a":tru})",
      R"({"a":nul})",
      R"({"a":True})",
      R"({"a":falsy})",
      R"({"a":nulll})",
      R"({"a":1)",
      R"({"a":1 "b":2})",
      R"({"a" 1})",
      R"({"a":1;"b":2})",
      R"({"a":-})",
      R"({"a":-x})",
      R"({"a":1.})",
      R"({"a":1.e5})",
      R"({"a":.5})",
      R"({"a":012})",
      R"({"a":+1})",
      R"({"a":1e})",
      R"({"a":1e+})",
      R"({"a":'x'})",
      R"({"a":[1 2]})",
      R"({"a":[1}})",
      R"({"a":})",
      R"({,})",
      R"({"a")",
      R"({)",
      R"({"a":"x")",
      R"({"a":"open)",
      R"({"a":"\u12"})",
      R"({"a":"\u12)",
      R"({"a":"\uzzzz"})",
      R"({"a":{"b":1})",
      "{\"a\":1\f}",
      QByteArray("{\"a\":\"x\0\"}", 11),
      QByteArray("{\"a\":1\0}", 8),
      QByteArray("{\"a\":tr\0e}", 10),
      QByteArray("{\"a\":\"x\0}", 9),
  };
  for (const QByteArray& text : cases) {
    try {
      (void)FastJSON::parse(text);
      ADD_FAILURE() << "accepted: " << text.constData();
    } catch (const UnsupportedFormatException& e) {
      EXPECT_TRUE(e.Message.isEmpty()) << text.constData();
    }
  }
  // A failed parse leaves nothing behind for the next one.
  EXPECT_EQ(parsed(R"({"ok":"yes"})").Lookup("ok"), QVariant(QByteArrayLiteral("yes")));
}

TEST(FastJSON, NestingIsCappedInsteadOfExhaustingTheStack) {
  const auto nested = [](int arrays) { return "{\"a\":" + QByteArray(arrays, '[') + QByteArray(arrays, ']') + "}"; };
  // The top-level object is the first level.
  const QVariant deepest = parsed(nested(FastJSON::kMaxDepth - 1)).Lookup("a");
  EXPECT_EQ(deepest.metaType().id(), int(QMetaType::QVariantList));
  EXPECT_THROW((void)FastJSON::parse(nested(FastJSON::kMaxDepth)), UnsupportedFormatException);

  EXPECT_THROW((void)FastJSON::parse("{\"a\":" + QByteArray(100000, '[')), UnsupportedFormatException);
  QByteArray objects;
  for (int i = 0; i < 100000; ++i) objects += "{\"a\":";
  EXPECT_THROW((void)FastJSON::parse(objects), UnsupportedFormatException);
}

TEST(FastJSON, EscaperWritesValidJsonStringContent) {
  const struct {
    QByteArray in;
    QByteArray out;
  } cases[] = {
      {"plain text", "plain text"},
      {"\"", "\\\""},
      {"\\", "\\\\"},
      {"/", "\\/"},
      {"\b\f\n\r\t", "\\b\\f\\n\\r\\t"},
      {"say \"hi\\there\"/\n", "say \\\"hi\\\\there\\\"\\/\\n"},
      {"\\n", "\\\\n"},  // a backslash and n stay two characters, escaped once
      {QByteArray("\0", 1), "\\u0000"},
      {"\x01", "\\u0001"},
      {"\x0B", "\\u000b"},
      {"\x1F", "\\u001f"},
      {"\x7F", "\x7F"},
      {"caf\xC3\xA9 \xF0\x9F\x98\x80 \xFF", "caf\xC3\xA9 \xF0\x9F\x98\x80 \xFF"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(FastJSON::escapeJsonString(c.in), c.out) << c.in.constData();
    EXPECT_EQ(FastJSON::escapeJsonString(QString::fromUtf8(c.in)), QString::fromUtf8(c.out)) << c.in.constData();
  }
  // Text that is not valid UTF-16 passes untouched too.
  const QString lone = QString(QChar(0xD83D)) + u'"';
  EXPECT_EQ(FastJSON::escapeJsonString(lone), QString(QChar(0xD83D)) + QStringLiteral("\\\""));
}

TEST(FastJSON, EscapedBytesReadBackUnchanged) {
  QByteArray every;
  for (int b = 0; b < 256; ++b) every.append(char(b));
  std::vector<QByteArray> samples{every, QByteArray(), QByteArrayLiteral("\\u0041 \\\" /")};
  std::mt19937 random(20240611);
  for (int i = 0; i < 200; ++i) {
    QByteArray bytes(qsizetype(random() % 64), '\0');
    for (char& c : bytes) c = char(random());
    samples.push_back(bytes);
  }
  for (const QByteArray& bytes : samples) {
    const QByteArray json = "{\"k\":\"" + FastJSON::escapeJsonString(bytes) + "\"}";
    EXPECT_EQ(parsed(json).Lookup("k").toByteArray(), bytes) << json.toHex().constData();
  }
  const QString text = QStringLiteral("Zo\u00EB says \"hi\" \U0001F600\t/\\\r\n\x01");
  const QString json = QStringLiteral("{\"k\":\"") + FastJSON::escapeJsonString(text) + QStringLiteral("\"}");
  EXPECT_EQ(QString::fromUtf8(parsed(json.toUtf8()).Lookup("k").toByteArray()), text);
}
