// Hashes and JSON: the hash token's answers, the reader's and writer's
// rules and messages, and the commands that use them.
#include "common/RuntimeException.h"
#include "script/FileToken.h"
#include "script/commands/JSONipt.h"
#include "tests/script/ScriptRunSupport.h"

#include <QRandomGenerator>

#include <gtest/gtest.h>

#include <chrono>
#include <iterator>

namespace {

using IptJsonCommandsTest = ValueScriptTest;

// The JSON written back from the JSON read.
QByteArray roundTrip(const QByteArray& json) {
  const IptRef<HashToken> hash = JSONipt::parseIpt(json);
  return hash ? JSONipt::serialise(hash.get()) : QByteArray("<none>");
}

// The reader's error message for the text.
QString readError(const QByteArray& json) {
  try {
    (void)JSONipt::parseIpt(json);
  } catch (const RuntimeException& error) {
    return error.Type() + QStringLiteral(": ") + error.Message;
  }
  return QStringLiteral("<no error>");
}

TEST(IptHashToken, ClonesShareValuesButNotKeys) {
  auto hash = makeIpt<HashToken>(-1);
  auto inner = makeIpt<HashToken>(-1);
  hash->setValue(QByteArray("in"), inner);
  hash->setValue(QByteArray("Key"), integer(1));
  hash->setValue(QByteArray("KEY"), integer(2));
  hash->setValue(QVariant::fromValue<qint64>(1), integer(3));
  hash->setValue(QByteArray("1"), integer(4));
  ASSERT_EQ(hash->entries.size(), 4u) << "text keys ignore case; 1 and \"1\" are two keys";
  EXPECT_EQ(hash->entries[1].first.toByteArray(), "Key") << "a replaced key keeps its first spelling and place";
  EXPECT_EQ(hash->lookup(QByteArray("key"))->toInteger(), 2);

  const IptRef<IptToken> copy = hash->clone();
  auto& clone = static_cast<HashToken&>(*copy);
  clone.setValue(QByteArray("new"), integer(5));
  EXPECT_FALSE(hash->hasKey(QByteArray("new")));
  EXPECT_EQ(clone.lookup(QByteArray("in")).get(), inner.get());
  inner->setValue(QByteArray("seen"), integer(6));
  EXPECT_TRUE(static_cast<HashToken&>(*clone.lookup(QByteArray("in"))).hasKey(QByteArray("seen")));

  EXPECT_EQ(hash->toString(), "");
  EXPECT_TRUE(hash->toBoolean());
  EXPECT_EQ(hash->toInteger(), 0);
  EXPECT_FALSE(hash->isNumerical());
  EXPECT_EQ(hash->tokenType(), IptConstants::Hash);
  EXPECT_EQ(makeIpt<HashToken>(-1)->clone()->tokenType(), IptConstants::Hash);
}

TEST(IptJsonReader, ValuesBecomeTextsHashesArraysAndEmptyEntries) {
  const struct {
    const char* json;
    const char* written;
  } cases[] = {
      {"{}", "{}"},
      {" \t\r\n{ \n } trailing", "{}"},
      {"{\"a\":[],\"b\":[[1,[2]],{\"c\":{}}]}", "{\"a\":[],\"b\":[[\"1\",[\"2\"]],{\"c\":{}}]}"},
      {"{\"n\":1,\"t\":true,\"f\":false,\"z\":null,\"s\":\"x\"}",
       "{\"n\":\"1\",\"t\":\"true\",\"f\":\"false\",\"z\":null,\"s\":\"x\"}"},
      {"{\"a\":1.5,\"b\":0.5,\"c\":1E3,\"d\":0e1,\"e\":-0,\"f\":-2.5e-3}",
       "{\"a\":\"1.5\",\"b\":\"0.5\",\"c\":\"1000\",\"d\":\"0\",\"e\":\"0\",\"f\":\"-0.0025\"}"},
      {"{\"a\":2147483648,\"b\":-2147483648,\"c\":9007199254740993}",
       "{\"a\":\"2147483648\",\"b\":\"-2147483648\",\"c\":\"9007199254740992\"}"},
      {"{\"k\":1,\"K\":2,\"j\":3}", "{\"k\":\"2\",\"j\":\"3\"}"},
      {"{\"a\":[null,1]}", "{\"a\":[null,\"1\"]}"},
      // Escapes: \u00E9 is two bytes, a surrogate pair one character of
      // four, a surrogate alone U+FFFD.
      {"{\"e\":\"\\u00E9\\/\\\"\\\\\\b\\f\\n\\r\\t\"}", "{\"e\":\"\xC3\xA9\\/\\\"\\\\\\b\\f\\n\\r\\t\"}"},
      {"{\"p\":\"\\ud83d\\ude00\",\"l\":\"\\ud83dx\",\"r\":\"\\ude00\"}",
       "{\"p\":\"\xF0\x9F\x98\x80\",\"l\":\"\xEF\xBF\xBDx\",\"r\":\"\xEF\xBF\xBD\"}"},
      {"{\"u\":\"caf\xC3\xA9 \xE6\x97\xA5\"}", "{\"u\":\"caf\xC3\xA9 \xE6\x97\xA5\"}"},
      // An unterminated string is what was read; the byte it ended on is
      // read again as the separator.
      {"{\"a\":\"x", "<error>"},
  };
  for (const auto& c : cases) {
    if (QByteArray(c.written) == "<error>") continue;
    EXPECT_EQ(roundTrip(c.json), QByteArray(c.written)) << c.json;
  }
  EXPECT_EQ(roundTrip(""), "<none>");
  EXPECT_EQ(roundTrip("  [1]"), "<none>");
  EXPECT_EQ(roundTrip("42"), "<none>");
  EXPECT_EQ(roundTrip("   "), "<none>");
}

TEST(IptJsonReader, FailuresNameTheByteWhereTheyStopped) {
  const struct {
    const char* json;
    const char* error;
  } cases[] = {
      {"{\"a\":1", "IptError: Could not parse content as json. Unexpected character: 1"},
      {"{\"a\":\"x", "IptError: Could not parse content as json. Unexpected character: x"},
      {"{\"a\":1 \"b\":2}", "IptError: Could not parse content as json. Unexpected character: \""},
      {"{\"a\":[1 2]}", "IptError: Could not parse content as json. Expected , or ] but got 2 instead."},
      {"{\"a\" 1}", "IptError: Could not parse content as json. Missing : character for the key:value pair."},
      {"{\"a\":1,}", "IptError: Could not parse content as json. Missing \"\" character."},
      {"{a:1}", "IptError: Could not parse content as json. Missing \"\" character."},
      {"{\"a\":\"\\u12\"}", "IptError: Could not parse content as json.  Invalid unicode hex string."},
      {"{\"a\":\"\\u12G4\"}", "IptError: Could not parse content as json.  Invalid unicode hex string."},
      {"{\"a\":\"\\q\"}", "IptError: Could not parse content as json."},
      {"{\"a\":]}", "IptError: Could not parse content as json."},
      {"{\"a\":tru}", "IptError: Could not parse content as json."},
      {"{\"a\":nul}", "IptError: Could not parse content as json."},
      {"{\"a\":01}", "IptError: Could not parse content as json. Unexpected character: 1"},
      {"{\"a\":-}", "UnsupportedFormatException: "},
      {"{\"a\":1.}", "UnsupportedFormatException: "},
      // A trailing "[" would read itself again without end.
      {"{\"a\":[", "IptError: Could not parse content as json."},
  };
  for (const auto& c : cases) EXPECT_EQ(readError(c.json), QString::fromUtf8(c.error)) << c.json;
  // Nesting: 255 arrays inside the top object read; 256 do not.
  const QByteArray fits = "{\"a\":" + QByteArray(255, '[') + QByteArray(255, ']') + "}";
  EXPECT_EQ(roundTrip(fits), fits);
  const QByteArray deep = "{\"a\":" + QByteArray(256, '[') + QByteArray(256, ']') + "}";
  EXPECT_EQ(readError(deep), "IptError: Could not parse content as json.");
  EXPECT_EQ(readError("{\"a\":" + QByteArray(100000, '[')), "IptError: Could not parse content as json.");
}

TEST(IptJsonWriter, WritesCompactJsonAndRefusesWhatHasNone) {
  auto hash = makeIpt<HashToken>(-1);
  hash->setValue(QByteArray("k"), integer(5));
  EXPECT_EQ(JSONipt::serialise(hash.get()), "{\"k\":5}");
  hash->setValue(QVariant::fromValue<qint64>(7), text("a/b\"c\x01\x1f"));
  hash->setValue(QByteArray("e"), IptRef<IptToken>());
  auto array = makeIpt<ArrayToken>();
  array->items() = {text("x"), text("y")};
  hash->setValue(QByteArray("arr"), array);
  EXPECT_EQ(JSONipt::serialise(hash.get()),
            "{\"k\":5,\"7\":\"a\\/b\\\"c\\u0001\\u001f\",\"e\":null,\"arr\":[\"x\",\"y\"]}");
  EXPECT_EQ(JSONipt::serialise(nullptr), "");

  hash->setValue(QByteArray("file"), makeIpt<FileToken>(QStringLiteral("/tmp/x"), -1));
  EXPECT_THROW((void)JSONipt::serialise(hash.get()), IptError);
  try {
    (void)JSONipt::serialise(hash.get());
  } catch (const IptError& error) {
    EXPECT_EQ(error.Message, "Cannot pa");
  }

  // A hash that holds itself has no end.
  auto loop = makeIpt<HashToken>(-1);
  loop->setValue(QByteArray("me"), loop);
  try {
    (void)JSONipt::serialise(loop.get());
    ADD_FAILURE() << "a hash holding itself was written";
  } catch (const StackOverflowException& error) {
    EXPECT_EQ(error.Message, "Nesting deeper than 256 levels.");
  }
  loop->remove(QByteArray("me"));
}

TEST_F(IptJsonCommandsTest, HashCommandsLeaveTheirResultsOnTheStack) {
  expectStacks({
      {"NEWHASH NEWHASH HASHTOJSON", {"HASH", "\"{}\""}},
      {"\"{\\\"n\\\":1,\\\"t\\\":true,\\\"z\\\":null}\" JSONTOHASH HASHTOJSON",
       {"\"{\"n\":\"1\",\"t\":\"true\",\"z\":null}\""}},
      {"\"{\\\"a\\\":{\\\"b\\\":[1]}}\" J = J JSONTOHASH H = H \"a\" GET \"b\" GET 0 GET", {"\"1\""}},
      {"5 JSONTOHASH HASHTOJSON \"[1]\" JSONTOHASH LENGTH \"\" JSONTOHASH LENGTH", {"\"{}\"", "0", "0"}},
      {"NEWHASH H = 5 H \"k\" PUT NEWHASH I = [ 1 2 ] I \"a\" PUT I H \"in\" PUT H HASHTOJSON",
       {"\"{\"k\":5,\"in\":{\"a\":[1,2]}}\""}},
      // Empty entries read as 0, by GET and in FOREACH alike.
      {"\"{\\\"a\\\":[null],\\\"b\\\":null}\" JSONTOHASH H = H \"a\" GET 0 GET H \"b\" GET", {"0", "0"}},
      {"\"{\\\"a\\\":[null,\\\"x\\\"]}\" JSONTOHASH \"a\" GET A = { } A FOREACH", {"0", "\"x\""}},
      {"\"{\\\"a\\\":[null,\\\"x\\\"]}\" JSONTOHASH \"a\" GET \"-\" IMPLODE", {"\"-x\""}},
  });
  const QByteArray errorScript = "\"{\\\"a\\\":1\" JSONTOHASH";
  const ValueScriptRun bad = runValueScript(manager, errorScript);
  EXPECT_EQ(bad.errorClass, "JSONTOHASHCommand");
  EXPECT_EQ(bad.error, "Could not parse content as json. Unexpected character: 1");
  const ValueScriptRun notHash = runValueScript(manager, "[ 1 ] HASHTOJSON");
  EXPECT_EQ(notHash.error, "Expected HashToken element.  Got ArrayToken element instead.");
  const ValueScriptRun notText = runValueScript(manager, "NEWHASH JSONTOHASH");
  EXPECT_EQ(notText.error, "Expected StringToken element.  Got HashToken element instead.");
  // A hash that holds itself ends the run with a run-time error report.
  const ValueScriptRun loop = runValueScript(manager, "NEWHASH H = H H \"me\" PUT H HASHTOJSON");
  EXPECT_EQ(loop.error, "--- IPT RUNTIME EXCEPTION ---");
  EXPECT_TRUE(manager.traces.last().contains("class: StackOverflowException"));
  EXPECT_TRUE(manager.traces.last().contains("msg:   Nesting deeper than 256 levels."));
  EXPECT_TRUE(loop.stack.isEmpty());
}

TEST(IptJsonReader, MutatedTextsNeverCrashOrHang) {
  // The fuzz target's check, run briefly on every build: texts near valid
  // JSON, with bytes changed, cut, repeated and inserted.
  const QByteArray seeds[] = {
      "{\"a\":[1,2.5e3,-0,{\"b\":\"\\u00e9\\ud83d\\ude00\"}],\"t\":true,\"n\":null}",
      "{\"deep\":[[[[[[[[{\"x\":[]}]]]]]]]]}",
      "{\"s\":\"\\\"\\/\\b\\f\\n\\r\\t\\u12\"}",
  };
  const char alphabet[] = "{}[]\":,\\u0123456789eE.-+tfnarls \t\n\x00\xff";
  QRandomGenerator random(20261218);
  const auto started = std::chrono::steady_clock::now();
  for (int round = 0; round < 5000; ++round) {
    QByteArray text = seeds[random.bounded(int(std::size(seeds)))];
    const int edits = 1 + random.bounded(6);
    for (int e = 0; e < edits && !text.isEmpty(); ++e) {
      const qsizetype at = random.bounded(int(text.size()));
      const char byte = alphabet[random.bounded(int(sizeof alphabet - 1))];
      switch (random.bounded(4)) {
        case 0: text[at] = byte; break;
        case 1: text.insert(at, byte); break;
        case 2: text.truncate(at); break;
        default: text.insert(at, text.mid(at, random.bounded(64)).repeated(1 + random.bounded(300))); break;
      }
    }
    try {
      const IptRef<HashToken> hash = JSONipt::parseIpt(text);
      if (hash) (void)JSONipt::parseIpt(JSONipt::serialise(hash.get()));
    } catch (const RuntimeException&) {
    }
  }
  EXPECT_LT(std::chrono::steady_clock::now() - started, kLinearWorkBound);
}

TEST_F(IptJsonCommandsTest, ManyMembersReadInLinearTime) {
  QByteArray json = "{";
  for (int i = 0; i < 100000; ++i) json += "\"k" + QByteArray::number(i) + "\":" + QByteArray::number(i) + ",";
  json += "\"k0\":\"last\"}";
  const auto started = std::chrono::steady_clock::now();
  const IptRef<HashToken> hash = JSONipt::parseIpt(json);
  EXPECT_LT(std::chrono::steady_clock::now() - started, kLinearWorkBound);
  ASSERT_TRUE(hash);
  EXPECT_EQ(hash->entries.size(), 100000u);
  EXPECT_EQ(hash->entries[0].second->toString(), "last");
}

}  // namespace
