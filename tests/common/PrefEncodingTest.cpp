#include "common/PrefEncoding.h"

#include <gtest/gtest.h>

using namespace Pref;

namespace {
QByteArray hex(const char* h) { return QByteArray::fromHex(h); }
QString u(const char* s) { return QString::fromUtf8(s); }
const TextEncoding cp1252 = TextEncoding::Windows1252();
}  // namespace

TEST(PrefEncodingTest, NamesLoseUnicodeSpacesExceptOnUtf8Servers) {
  const QString name = u("a\u00A0b\u3000c");
  EXPECT_EQ(DefineOutEncoding(name, cp1252), QByteArray("a b c"));
  EXPECT_EQ(DefineOutEncoding(name), QByteArray("a b c"));  // absent means Windows-1252
  EXPECT_EQ(DefineOutEncoding(name, TextEncoding::UTF8()), name.toUtf8());
  // Zero width space is no space separator.
  EXPECT_EQ(DefineOutEncoding(u("x\u200By"), TextEncoding::UTF8()), u("x\u200By").toUtf8());
  EXPECT_EQ(DefineOutEncoding(u("\u00e9"), cp1252), hex("e9"));
}

TEST(PrefEncodingTest, ChatGoesOutConvertedOnlyWhenNothingIsLost) {
  EXPECT_EQ(DefineChatOutEncoding(u("caf\u00e9"), cp1252), QByteArray("caf\xE9"));
  EXPECT_EQ(DefineChatOutEncoding(u("\u03b1"), cp1252), hex("ceb1"));
  EXPECT_EQ(DefineChatOutEncoding(u("a\u00A0b"), cp1252), hex("61a062"));  // chat keeps its NBSP
  EXPECT_EQ(DefineChatOutEncoding(u("a\u00A0b"), TextEncoding::UTF8()), hex("61c2a062"));
  EXPECT_TRUE(DefineChatOutEncoding(QString(), cp1252).isEmpty());
}

TEST(PrefEncodingTest, IncomingBytes) {
  EXPECT_EQ(DefineChatUTF8(hex("c3a9"), cp1252), u("\u00e9"));
  EXPECT_EQ(DefineChatUTF8(hex("e9"), cp1252), u("\u00e9"));
  EXPECT_EQ(DefineChatUTF8(hex("c328"), cp1252), u("\u00c3("));
  EXPECT_EQ(DefineUTF8(hex("c3a9")), u("\u00c3\u00a9"));  // no validity shortcut here
  EXPECT_EQ(DefineUTF8(hex("c3a9"), TextEncoding::UTF8()), u("\u00e9"));
}

TEST(PrefEncodingTest, Utf8WalkMatchesTheLeadByteRules) {
  struct Case {
    const char* bytes;
    bool valid;
  };
  const Case cases[] = {{"", true},      {"41", true},      {"eda080", true},    {"f4908080", true}, {"e08080", true},
                        {"c080", false}, {"c180", false},   {"f5808080", false}, {"41e282", false},  {"80", false},
                        {"c3", false},   {"e2289c", false}, {"c3a9e282ac", true}};
  for (const auto& c : cases) EXPECT_EQ(IsValidUTF8(hex(c.bytes)), c.valid) << c.bytes;
}

TEST(PrefEncodingTest, VideoTitleReferences) {
  struct Case {
    const char* in;
    const char* out;
  };
  const Case cases[] = {
      {"&#x2764;", "\u2764"},
      {"a&#x0;b", "ab"},
      {"&#x110000;", ""},
      {"&#X41;", "A"},
      {"&#65; &amp;", "&#65; &amp;"},
      {"&#x26;#x41;", "A"},
      {"&#x1234567;", "&#x1234567;"},
      {"&#x41", "&#x41"},
      {"&#xD800;x", "x"},
      {"plain", "plain"},
  };
  for (const auto& c : cases) EXPECT_EQ(DecodeVideoTitleEntities(u(c.in)), u(c.out)) << c.in;
}

TEST(PrefEncodingTest, EncodingsByNameStayAsciiCompatible) {
  EXPECT_TRUE(GetEncodingByName(QStringLiteral("utf-8")).isUTF8());
  EXPECT_EQ(GetEncodingByName(QStringLiteral("WINDOWS-1252")), cp1252);
  for (const char* refused : {"UTF-7", "UTF-16", "SCSU", "IBM1047", "nonsense", ""}) {
    EXPECT_TRUE(GetEncodingByName(QString::fromLatin1(refused)).isUTF8()) << refused;
  }
  const TextEncoding sjis = GetEncodingByName(QStringLiteral("shift_jis"));
  EXPECT_EQ(sjis.internetName(), QStringLiteral("Shift_JIS"));
  EXPECT_EQ(sjis.decode(hex("82a0")), u("\u3042"));
}

TEST(PrefEncodingTest, NoStateCarriesFromOneMessageToTheNext) {
  const TextEncoding sjis = GetEncodingByName(QStringLiteral("Shift_JIS"));
  (void)sjis.decode(hex("82"));  // a character cut at the end
  EXPECT_EQ(sjis.decode(QByteArray("A")), u("A"));
  bool lost = false;
  EXPECT_EQ(cp1252.encode(u("\u03b1"), &lost), hex("1a"));
  EXPECT_TRUE(lost);
  EXPECT_EQ(cp1252.encode(u("a"), &lost), QByteArray("a"));
  EXPECT_FALSE(lost);
}
