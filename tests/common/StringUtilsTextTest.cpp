#include "common/RuntimeException.h"
#include "common/StringUtils.h"

#include <gtest/gtest.h>

using namespace StringUtils;
using namespace Qt::StringLiterals;

namespace {

// ---- Accent folding -----------------------------------------------------

TEST(FilterAccents, FoldsAccentsAndSymbols) {
  EXPECT_EQ(FilterAccents(u"Ça côûte 5€"_s), u"Ca coute 5E"_s);
  EXPECT_EQ(FilterAccents(u"ß"_s), u"B"_s);
  EXPECT_EQ(FilterAccents(u"æ"_s), u"ae"_s);
  EXPECT_EQ(FilterAccents(u"™"_s), u"tm"_s);
  EXPECT_EQ(FilterAccents(u"j@ne"_s), u"jane"_s);
  // Outside the table: unchanged, emoji included.
  EXPECT_EQ(FilterAccents(u"łódź 😀 plain"_s), u"łodź 😀 plain"_s);
  EXPECT_EQ(FilterAccents(QString()), QString());
}

TEST(FilterAccents, MatchesLetterCaseExactly) {
  // A case-insensitive match would fold É with the lower-case é pair.
  EXPECT_EQ(FilterAccents(u"ÉéÀàÇçÑñŒœŠšÞþ"_s), u"EeAaCcNnOEoeSspp"_s);
}

TEST(FilterAccents, CoversTheWholeTable) {
  // Every character of the table, pair by pair, and what it folds to.
  const std::pair<const char16_t*, const char16_t*> table[] = {
      {u"¹", u"1"},    {u"²", u"2"},     {u"³", u"3"},    {u"ªàáâãäå@", u"a"},  {u"ÁÂÃÄÅÀ", u"A"},
      {u"ß", u"B"},    {u"ç©¢", u"c"},   {u"Ç", u"C"},    {u"ð", u"d"},         {u"Ð", u"D"},
      {u"èéêë", u"e"}, {u"ÈÉÊË€", u"E"}, {u"ƒ", u"f"},    {u"ìíîï¡", u"i"},     {u"ÌÍÎÏ", u"I"},
      {u"£", u"L"},    {u"ñ", u"n"},     {u"Ñ", u"N"},    {u"°º¤òóôõöø", u"o"}, {u"ØÒÓÔÕÖ", u"O"},
      {u"þÞ", u"p"},   {u"¶", u"P"},     {u"®", u"r"},    {u"š", u"s"},         {u"Š$§", u"S"},
      {u"†", u"t"},    {u"ùúûüµ", u"u"}, {u"ÙÚÛÜ", u"U"}, {u"ýÿ", u"y"},        {u"¥ŸÝ", u"Y"},
      {u"×", u"x"},    {u"ž", u"z"},     {u"Ž", u"Z"},    {u"æ", u"ae"},        {u"Æ", u"AE"},
      {u"œ", u"oe"},   {u"Œ", u"OE"},    {u"™", u"tm"},
  };
  for (const auto& [characters, replacement] : table) {
    const QString chars = QString::fromUtf16(characters);
    for (const QChar c : chars) {
      EXPECT_EQ(FilterAccents(u"<"_s + c + u">"_s), u"<"_s + QString::fromUtf16(replacement) + u">"_s)
          << QString(c).toStdString();
    }
  }
  LoadAccentFilters();
  EXPECT_EQ(AccentFilters.size(), 76);
}

TEST(FilterAccents, WorksBeforeAndAfterLoading) {
  AccentFilters.clear();
  EXPECT_EQ(FilterAccents(u"café"_s), u"cafe"_s);
  LoadAccentFilters();
  LoadAccentFilters();  // loading again replaces, never appends
  EXPECT_EQ(AccentFilters.size(), 76);
  EXPECT_EQ(FilterAccents(u"café"_s), u"cafe"_s);
}

// ---- File-safe names ----------------------------------------------------

TEST(StringFilter, HexEncodesEachCharacterAfterThePrefix) {
  EXPECT_EQ(stringfilter(u"a?b:c"_s, FileNameFilterCharacters(), QString()), u"a3Fb3Ac"_s);
  EXPECT_EQ(stringfilter(u"1€2"_s, {u"€"_s}, u"%"_s), u"1%E282AC2"_s);
  EXPECT_EQ(stringfilter(u"x/y/z"_s, {u"/"_s}, u"_"_s), u"x_2Fy_2Fz"_s);
  EXPECT_EQ(stringfilter(u"keep"_s, {}, u"%"_s), u"keep"_s);
}

TEST(FilterMediaName, MakesAServerNameSafeForAFolder) {
  struct Case {
    QString in, out;
  };
  const Case cases[] = {
      {u"Club:Ten.Two "_s, u"Club3ATenTwo"_s},
      {u"?\"/\\<>*|:"_s, u"3F222F5C3C3E2A7C3A"_s},
      {u"../../etc"_s, u"2F2Fetc"_s},
      {u"Name\t \r\n"_s, u"Name"_s},
      {u" lead"_s, u" lead"_s},
      {u"caf\u00E9 \u00A0"_s, u"caf\u00E9"_s},
      {u"..."_s, QString()},
      {QString(), QString()},
  };
  for (const Case& c : cases) EXPECT_EQ(filterMediaName(c.in), c.out) << c.in.toStdString();
}

TEST(FilterMediaName, LeavesControlCharactersToTheCaller) {
  // Callers drop these and substitute "_" for an empty name before joining.
  EXPECT_EQ(filterMediaName(u"a\u0001b"_s), u"a\u0001b"_s);
}

// ---- Regular expressions ------------------------------------------------

TEST(IsHTTPurl, AcceptsOnlyALeadingHttpScheme) {
  const std::pair<QString, bool> cases[] = {
      {u"http://a.example/x"_s, true}, {u"https://a.example"_s, true}, {u"HTTPS://A.EXAMPLE"_s, true},
      {u"hTtP://x"_s, true},           {u"ftp://a.example"_s, false},  {u" http://a.example"_s, false},
      {u"http:/a"_s, false},           {u"httpx://a"_s, false},        {QString(), false},
  };
  for (const auto& [text, expected] : cases) EXPECT_EQ(isHTTPurl(text), expected) << text.toStdString();
}

TEST(RegExExtract, GivesTheWholeMatchAndEveryGroup) {
  const std::optional<QStringList> m = RegExExtract(u"users: 42 of 100"_s, u"(\\d+) OF (\\d+)"_s);
  ASSERT_TRUE(m.has_value());
  EXPECT_EQ(*m, (QStringList{u"42 of 100"_s, u"42"_s, u"100"_s}));

  const std::optional<QStringList> optional = RegExExtract(u"b"_s, u"(a)?b"_s);
  ASSERT_TRUE(optional.has_value());
  EXPECT_EQ(optional->size(), 2);
  EXPECT_EQ(optional->at(1), QString());

  EXPECT_FALSE(RegExExtract(u"abc"_s, u"\\d"_s).has_value());
}

TEST(RegExSearch, ReturnsTheAskedPartOrNothing) {
  struct Case {
    QString text, pattern;
    int n;
    QString out;
  };
  const Case cases[] = {
      {u"download.TMP"_s, u"^(.*)\\.tmp$"_s, 1, u"download"_s},
      {u"http://h/a/b.png"_s, u"^(.*)/.*$"_s, 1, u"http://h/a"_s},
      {u"x.tar.gz"_s, u"^.*\\.(.*)$"_s, 1, u"gz"_s},
      {u"abc"_s, u"b"_s, 0, u"b"_s},
      {u"abc"_s, u"b"_s, 1, QString()},  // no group 1
      {u"abc"_s, u"(b)"_s, 2, QString()},
      {u"abc"_s, u"(b)"_s, -1, QString()},
      {u"abc"_s, u"x(y)"_s, 1, QString()},  // no match
  };
  for (const Case& c : cases) {
    EXPECT_EQ(RegExSearch(c.text, c.pattern, c.n), c.out) << c.pattern.toStdString() << " " << c.n;
  }
}

TEST(RegExReplace, RemovesTheFirstOrEveryMatch) {
  EXPECT_EQ(RegExReplace(u"Bell Ring!.wav"_s, u"[^\\w]"_s, true), u"BellRingwav"_s);
  EXPECT_EQ(RegExReplace(u"a-b-c"_s, u"-"_s, false), u"ab-c"_s);
  EXPECT_EQ(RegExReplace(u"a-b-c"_s, u"-"_s, true), u"abc"_s);
  EXPECT_EQ(RegExReplace(u"Song - Winamp"_s, u" - Winamp$"_s, false), u"Song"_s);
  EXPECT_EQ(RegExReplace(u"Song - WINAMP"_s, u" - Winamp$"_s, false), u"Song"_s);
  EXPECT_EQ(RegExReplace(u"Title  [foobar2000 v1.6]"_s, u"\\s*\\[foobar2000.*"_s, false), u"Title"_s);
  EXPECT_EQ(RegExReplace(u"nothing here"_s, u"\\d"_s, true), u"nothing here"_s);
}

TEST(RegExHelpers, AnInvalidPatternRaises) {
  EXPECT_THROW((void)RegExExtract(u"x"_s, u"(unclosed"_s), RegExSearchPatternException);
  EXPECT_THROW((void)RegExSearch(u"x"_s, u"[z-a]"_s, 0), RegExSearchPatternException);
  EXPECT_THROW((void)RegExReplace(u"x"_s, u"*"_s, true), RegExSearchPatternException);
}

// ---- URL file names -----------------------------------------------------

TEST(UrlFileName, TakesTheLastSegmentDecoded) {
  struct Case {
    QString in, out;
  };
  const Case cases[] = {
      {u"http://h.example/images/file.png?x=1#top"_s, u"file.png"_s},
      {u"http://h.example/dir/"_s, u"dir"_s},
      {u"http://h.example"_s, u"h.example"_s},
      {u"plain.png"_s, u"plain.png"_s},
      {u"C:\\Pictures\\room.png"_s, u"room.png"_s},
      {u"http://h.example/a/my%20room.png"_s, u"my room.png"_s},
      {u"http://h.example/caf%C3%A9.gif"_s, u"caf\u00E9.gif"_s},
      {u"http://h.example/50%.png"_s, u"50%.png"_s},  // not an escape
      {u"http://h.example/a b.png"_s, u"a"_s},        // white space ends the name
      {u"http://h.example/x.png#frag/x"_s, u"x"_s},
  };
  for (const Case& c : cases) EXPECT_EQ(urlfilename(c.in), c.out) << c.in.toStdString();
}

TEST(UrlFileName, RefusesANameThatWouldLeaveItsFolder) {
  const QString refused[] = {
      u"http://h.example/pics/a%2F..%2Fb.png"_s,
      u"http://h.example/pics/%2E%2E"_s,
      u"http://h.example/pics/..%5Cb.png"_s,
      u"http://h.example/pics/x%00.png"_s,
      u"http://h.example/pics/x%0A.png"_s,
      u"http://h.example/pics/b\\"_s,  // a trailing backslash stays in the name
      u".."_s,
      u"http://"_s,
  };
  for (const QString& url : refused) EXPECT_EQ(urlfilename(url), QString()) << url.toStdString();
}

// ---- Names and chat lines ----------------------------------------------

TEST(CleanUserName, DropsControlCharactersAndBlankNames) {
  struct Case {
    QString in, out;
  };
  const Case cases[] = {
      {u"Bob"_s, u"Bob"_s},
      {u"B\tob\u007F"_s, u"Bob"_s},
      {u"\u0001\u001Fx"_s, u"x"_s},
      {u"  \u00A0\u200D "_s, QString()},
      {u"\u00A0Ann"_s, u"\u00A0Ann"_s},
      {u"\t\r\n"_s, QString()},
      {QString(), QString()},
      {u"\u200B😀"_s, u"\u200B😀"_s},
  };
  for (const Case& c : cases) EXPECT_EQ(CleanUserName(c.in), c.out) << c.in.toStdString();
}

TEST(CleanUserName, KnowsEachInvisibleCharacterAndItsNeighbours) {
  const char32_t invisible[] = {0x0020, 0x00A0, 0x00AD, 0x034F, 0x115F, 0x1160, 0x17B4, 0x17B5, 0x180E, 0x2000, 0x200F,
                                0x2028, 0x202F, 0x205F, 0x206F, 0x3000, 0x3164, 0xFE00, 0xFE0F, 0xFEFF, 0xFFA0};
  for (const char32_t c : invisible) {
    EXPECT_EQ(CleanUserName(QString::fromUcs4(&c, 1)), QString()) << std::hex << std::uint32_t(c);
  }
  // Just outside the ranges: visible, so the name stays.
  const char32_t visible[] = {0x0021, 0x00A1, 0x00AE, 0x034E, 0x1FFF, 0x2010, 0x2027, 0x2030,
                              0x205E, 0x2070, 0x3001, 0xFDFF, 0xFE10, 0xFFA1, 0x1F600};
  for (const char32_t c : visible) {
    const QString name = QString::fromUcs4(&c, 1);
    EXPECT_EQ(CleanUserName(name), name) << std::hex << std::uint32_t(c);
  }
}

TEST(SanitizeChatLine, FoldsEachLineBreakIntoOneMark) {
  struct Case {
    QString in;
    bool keep;
    QString out;
  };
  const Case cases[] = {
      {u"a\r\nb"_s, true, u"a\u000Bb"_s},
      {u"a\r\nb"_s, false, u"a b"_s},
      {u"a\rb\nc"_s, true, u"a\u000Bb\u000Bc"_s},
      {u"a\n\rb"_s, true, u"a\u000B\u000Bb"_s},
      {u"a\r\n\r\nb"_s, false, u"a  b"_s},
      {u"x\u007Fy"_s, true, u"xy"_s},
      {u"tab\tstays\u0001"_s, false, u"tab\tstays\u0001"_s},
      {u"caf\u00E9"_s, true, u"caf\u00E9"_s},
  };
  for (const Case& c : cases) EXPECT_EQ(SanitizeChatLine(c.in, c.keep), c.out) << c.in.toStdString();
}

TEST(ChatBreak, BecomesALineFeedOrASpace) {
  EXPECT_EQ(ChatBreakToLF(u"a\u000Bb\u000B"_s), u"a\nb\n"_s);
  EXPECT_EQ(ChatBreakToSpace(u"a\u000Bb\u000B"_s), u"a b "_s);
  EXPECT_EQ(ChatBreakToLF(u"plain\ttext"_s), u"plain\ttext"_s);
  EXPECT_EQ(ChatBreakToSpace(u"plain\ntext"_s), u"plain\ntext"_s);
  // Round trip with the sender's folding.
  EXPECT_EQ(ChatBreakToLF(SanitizeChatLine(u"one\r\ntwo"_s, true)), u"one\ntwo"_s);
}

}  // namespace
