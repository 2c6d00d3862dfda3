#include "common/ByteBlock.h"
#include "common/ByteOrder.h"
#include "common/RuntimeException.h"
#include "common/StringUtils.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <ostream>

using namespace StringUtils;
using namespace Qt::StringLiterals;

namespace {

// "00 0A FF" -> the three bytes.
QByteArray hex(const char* spaced) { return QByteArray::fromHex(QByteArray(spaced).replace(' ', "")); }

std::string dump(const QByteArray& bytes) { return bytes.toHex(' ').toStdString(); }

// ---- Integers: one table, both byte orders, both directions -------------

struct IntCase {
  int width;  // 2 or 4
  bool littleEndian;
  std::int64_t value;
  const char* bytes;
};

void PrintTo(const IntCase& c, std::ostream* os) {
  *os << c.width << "-byte " << (c.littleEndian ? "LE " : "BE ") << c.value;
}

class WireInteger : public ::testing::TestWithParam<IntCase> {};

TEST_P(WireInteger, WritesAndReadsTheSameBytes) {
  const IntCase& c = GetParam();
  const QByteArray bytes = hex(c.bytes);
  if (c.width == 4) {
    EXPECT_EQ(dump(Long2Ascii(c.value, c.littleEndian)), dump(bytes));
    EXPECT_EQ(Ascii2Long(bytes, c.littleEndian), c.value);
  } else {
    EXPECT_EQ(dump(Short2Ascii(std::int32_t(c.value), c.littleEndian)), dump(bytes));
    EXPECT_EQ(Ascii2Short(bytes, c.littleEndian), c.value);
  }
}

constexpr bool LE = true;
constexpr bool BE = false;

INSTANTIATE_TEST_SUITE_P(
    Limits, WireInteger,
    ::testing::Values(IntCase{4, BE, 1, "00 00 00 01"}, IntCase{4, LE, 1, "01 00 00 00"},
                      IntCase{4, BE, -1, "ff ff ff ff"}, IntCase{4, LE, -1, "ff ff ff ff"},
                      IntCase{4, BE, -2, "ff ff ff fe"}, IntCase{4, LE, -2, "fe ff ff ff"},
                      IntCase{4, BE, 0, "00 00 00 00"}, IntCase{4, BE, 2147483647, "7f ff ff ff"},
                      IntCase{4, LE, 2147483647, "ff ff ff 7f"}, IntCase{4, BE, -2147483648LL, "80 00 00 00"},
                      IntCase{4, LE, -2147483648LL, "00 00 00 80"}, IntCase{4, BE, 0x01020304, "01 02 03 04"},
                      IntCase{4, LE, 0x01020304, "04 03 02 01"},
                      // Four letters read as their big-endian value.
                      IntCase{4, BE, 0x41424344, "41 42 43 44"}, IntCase{2, BE, 1, "00 01"}, IntCase{2, LE, 1, "01 00"},
                      IntCase{2, BE, -1, "ff ff"}, IntCase{2, LE, -1, "ff ff"}, IntCase{2, BE, 32767, "7f ff"},
                      IntCase{2, LE, 32767, "ff 7f"}, IntCase{2, BE, -32768, "80 00"}, IntCase{2, LE, -32768, "00 80"},
                      IntCase{2, BE, 0x0102, "01 02"}, IntCase{2, LE, 0x0102, "02 01"}));

TEST(WireIntegers, WritersKeepOnlyTheLowBits) {
  for (const bool le : {LE, BE}) {
    EXPECT_EQ(Long2Ascii(4294967297LL, le), Long2Ascii(1, le));
    EXPECT_EQ(dump(Long2Ascii(4294967295LL, le)), "ff ff ff ff");
    EXPECT_EQ(Ascii2Long(Long2Ascii(4294967295LL, le), le), -1);
    EXPECT_EQ(dump(Long2Ascii(std::numeric_limits<std::int64_t>::min(), le)), "00 00 00 00");
    EXPECT_EQ(dump(Short2Ascii(65535, le)), "ff ff");
    EXPECT_EQ(dump(Short2Ascii(65536 + 2, le)), le ? "02 00" : "00 02");
  }
}

TEST(WireIntegers, RoundTripAcrossTheWholeRange) {
  for (const bool le : {LE, BE}) {
    for (std::int64_t v = std::numeric_limits<std::int32_t>::min(); v <= std::numeric_limits<std::int32_t>::max();
         v += 16777259) {  // a prime stride touches every byte position
      ASSERT_EQ(Ascii2Long(Long2Ascii(v, le), le), v) << v;
    }
    for (std::int32_t v = -32768; v <= 32767; ++v) ASSERT_EQ(Ascii2Short(Short2Ascii(v, le), le), v) << v;
  }
}

TEST(WireIntegers, ReadersUseOnlyTheLeadingBytes) {
  EXPECT_EQ(Ascii2Long(hex("00 00 00 05 ff ee"), BE), 5);
  EXPECT_EQ(Ascii2Long(hex("05 00 00 00 ff ee"), LE), 5);
  EXPECT_EQ(Ascii2Short(hex("80 00 12"), BE), -32768);
}

TEST(WireIntegers, ShortInputRaisesInsteadOfReadingStaleBytes) {
  // A full read first leaves bytes behind that a careless reader would reuse.
  ASSERT_EQ(Ascii2Long(hex("11 22 33 44"), BE), 0x11223344);
  EXPECT_THROW((void)Ascii2Long(hex("00 00 01"), BE), OutOfBoundsException);
  EXPECT_THROW((void)Ascii2Long(QByteArray(), LE), OutOfBoundsException);
  EXPECT_THROW((void)Ascii2Short(hex("7f"), BE), OutOfBoundsException);
  EXPECT_THROW((void)Ascii2Short(QByteArray(), LE), OutOfBoundsException);
}

TEST(WireIntegers, ConvertersNeedNoStartUpBlock) {
  AsciiConverter.reset();
  EXPECT_EQ(Ascii2Long(hex("ff ff ff fe"), BE), -2);
  EXPECT_EQ(dump(Short2Ascii(1, BE)), "00 01");
  EXPECT_FALSE(AsciiConverter.has_value());
}

TEST(WireIntegers, LoadAsciiConverterMakesAFreshFourByteBlock) {
  LoadAsciiConverter();
  ASSERT_TRUE(AsciiConverter.has_value());
  AsciiConverter->setUInt32Value(0, 0xDEADBEEF);
  LoadAsciiConverter();
  ASSERT_TRUE(AsciiConverter.has_value());
  EXPECT_EQ(dump(AsciiConverter->Bytes()), "00 00 00 00");
}

// ---- Length-prefixed, fixed-width and zero-terminated strings -----------

struct PstringCase {
  const char* name;
  QByteArray text;
  QByteArray expected;
};

QByteArray repeat(char c, qsizetype n) { return QByteArray(n, c); }

void PrintTo(const PstringCase& c, std::ostream* os) { *os << c.name; }

class Pstring : public ::testing::TestWithParam<PstringCase> {};

TEST_P(Pstring, IsLengthByteAndAtMost255Bytes) {
  EXPECT_EQ(dump(makePstring(GetParam().text)), dump(GetParam().expected));
}

INSTANTIATE_TEST_SUITE_P(
    Lengths, Pstring,
    ::testing::Values(PstringCase{"empty", QByteArray(), hex("00")}, PstringCase{"abc", "abc", hex("03 61 62 63")},
                      PstringCase{"exactly255", repeat('x', 255), hex("ff") + repeat('x', 255)},
                      PstringCase{"over256", repeat('x', 256), hex("ff") + repeat('x', 255)},
                      PstringCase{"over300", repeat('x', 300), hex("ff") + repeat('x', 255)},
                      // Bytes, not characters: the cut may split a character.
                      PstringCase{"cutsUtf8", repeat('x', 254) + "\xC3\xA9", hex("ff") + repeat('x', 254) + "\xC3"},
                      PstringCase{"keepsZeroBytes", hex("61 00 62"), hex("03 61 00 62")}),
    [](const auto& info) { return std::string(info.param.name); });

struct PaddedCase {
  const char* name;
  QByteArray text;
  std::int64_t width;
  QByteArray expected;
};

void PrintTo(const PaddedCase& c, std::ostream* os) { *os << c.name; }

class PstringPadded : public ::testing::TestWithParam<PaddedCase> {};

TEST_P(PstringPadded, IsExactlyTheWidth) {
  const PaddedCase& c = GetParam();
  const QByteArray out = PstringPADDING(c.text, c.width);
  EXPECT_EQ(dump(out), dump(c.expected));
  EXPECT_EQ(out.size(), std::max<std::int64_t>(c.width, 0));
}

INSTANTIATE_TEST_SUITE_P(Widths, PstringPadded,
                         ::testing::Values(PaddedCase{"abcIn32", "abc", 32, hex("03 61 62 63") + repeat('\0', 28)},
                                           PaddedCase{"emptyIn32", QByteArray(), 32, repeat('\0', 32)},
                                           PaddedCase{"fortyIn32", repeat('n', 40), 32, hex("1f") + repeat('n', 31)},
                                           PaddedCase{"exactFit", repeat('n', 31), 32, hex("1f") + repeat('n', 31)},
                                           PaddedCase{"widthOneHoldsOnlyTheLength", "abc", 1, hex("00")},
                                           PaddedCase{"widthZeroIsEmpty", "abc", 0, QByteArray()},
                                           PaddedCase{"negativeWidthIsEmpty", "abc", -4, QByteArray()},
                                           // The length is one byte, so a wide field never counts more than 255.
                                           PaddedCase{"wideFieldCapsAt255", repeat('w', 280), 300,
                                                      hex("ff") + repeat('w', 255) + repeat('\0', 44)}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(CString, IsTheBytesAndOneZero) {
  EXPECT_EQ(dump(makeCString("ab")), "61 62 00");
  EXPECT_EQ(dump(makeCString(QByteArray())), "00");
  EXPECT_EQ(dump(makeCString(hex("c3 a9"))), "c3 a9 00");
}

TEST(Str2Block, HoldsTheBytesWithTheGivenOrder) {
  EXPECT_FALSE(str2block(QByteArray(), LE).has_value());
  EXPECT_FALSE(str2block("", BE).has_value());

  const std::optional<ByteBlock> big = str2block(hex("01 02 03"), BE);
  ASSERT_TRUE(big.has_value());
  EXPECT_EQ(big->Size(), 3);
  EXPECT_FALSE(big->LittleEndian);
  EXPECT_EQ(big->UInt16Value(0), 0x0102);

  const std::optional<ByteBlock> little = str2block(hex("01 02 03"), LE);
  ASSERT_TRUE(little.has_value());
  EXPECT_TRUE(little->LittleEndian);
  EXPECT_EQ(little->UInt16Value(0), 0x0201);
  EXPECT_EQ(dump(little->Bytes()), "01 02 03");
}

TEST(Uint8toHex, IsTwoUpperCaseDigits) {
  const std::pair<int, const char*> cases[] = {{0, "00"}, {10, "0A"}, {15, "0F"}, {16, "10"}, {171, "AB"}, {255, "FF"}};
  for (const auto& [value, text] : cases) {
    EXPECT_EQ(Uint8toHex(std::uint8_t(value)), QLatin1StringView(text)) << value;
  }
}

// ---- Text cutters --------------------------------------------------------

TEST(HackOffData, SplitsAtTheFirstSeparator) {
  struct Case {
    QString text, separator, before, after;
  };
  const Case cases[] = {
      {u"chat.example.net:9998"_s, u":"_s, u"chat.example.net"_s, u"9998"_s},
      {u"chat.example.net:"_s, u":"_s, u"chat.example.net"_s, QString()},
      {u":9998"_s, u":"_s, QString(), u"9998"_s},
      {u"chat.example.net"_s, u":"_s, u"chat.example.net"_s, u"chat.example.net"_s},
      {u"a/b/c"_s, u"/"_s, u"a"_s, u"b/c"_s},
      {u"x,y"_s, u","_s, u"x"_s, u"y"_s},
      {QString(), u":"_s, QString(), QString()},
      // The separator is found without regard to letter case.
      {u"abXcdxe"_s, u"x"_s, u"ab"_s, u"cdxe"_s},
      {u"caf\u00E9\u00C9t\u00E9"_s, u"\u00E9"_s, u"caf"_s, u"\u00C9t\u00E9"_s},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(hackoffdata(c.text, c.separator), c.before) << c.text.toStdString();
    EXPECT_EQ(hackoffdata1(c.text, c.separator), c.after) << c.text.toStdString();
  }
  EXPECT_EQ(hackoffdata(u"a:b"_s, QString()), u"a:b"_s);
  EXPECT_EQ(hackoffdata1(u"a:b"_s, QString()), u"a:b"_s);
}

TEST(TrunkUnicode, DropsTheAccentedLetterThatWouldPassTheLimit) {
  const QString text = QString(30, u'a') + u"\u00E9"_s;
  const QString out = trunkUnicode(text, 31);
  EXPECT_EQ(out, QString(30, u'a'));
  EXPECT_EQ(out.toUtf8().size(), 30);
  EXPECT_EQ(trunkUnicode(text, 32), text);
  EXPECT_EQ(trunkUnicode(text, 254), text);
}

TEST(TrunkUnicode, NeverSplitsASurrogatePair) {
  const QString text = u"ab\U0001F600"_s;  // a, b, then a 4-byte emoji
  EXPECT_EQ(trunkUnicode(text, 5), u"ab"_s);
  EXPECT_EQ(trunkUnicode(text, 3), u"ab"_s);
  EXPECT_EQ(trunkUnicode(text, 6), text);
  EXPECT_EQ(trunkUnicode(text, 0), QString());
  EXPECT_EQ(trunkUnicode(text, -1), QString());
}

TEST(TrunkUnicode, GivesTheLongestWholeCharacterPrefixThatFits) {
  // One-, two-, three- and four-byte characters and a lone surrogate.
  QString text = u"a\u00E9\u20AC\U0001F600z\u00DF"_s;
  text.insert(5, QChar(0xD800));
  const QList<uint> codePoints = text.toUcs4();
  const qsizetype total = text.toUtf8().size();
  for (std::int64_t limit = 0; limit <= total + 1; ++limit) {
    // Reference: grow the prefix one code point at a time while it fits.
    QString expected;
    for (qsizetype i = 0, pos = 0; i < codePoints.size(); ++i) {
      const qsizetype units = codePoints[i] > 0xFFFF ? 2 : 1;
      const QString next = text.left(pos + units);
      if (next.toUtf8().size() > limit) break;
      expected = next;
      pos += units;
    }
    const QString out = trunkUnicode(text, limit);
    EXPECT_EQ(out, expected) << "limit " << limit;
    EXPECT_LE(out.toUtf8().size(), limit);
  }
}

// ---- The globals module's 16-bit swap ------------------------------------

TEST(EndianSwap16, ExchangesTheBytesOfEachWordInPlace) {
  for (const bool le : {LE, BE}) {
    ByteBlock block(hex("12 34 56 78"), le);
    ByteBlock& same = Globals::EndianSwap16(block, 0, 2);
    EXPECT_EQ(&same, &block);
    EXPECT_EQ(dump(block.Bytes()), "34 12 78 56");
    EXPECT_EQ(block.LittleEndian, le);
  }
  ByteBlock shifted(hex("12 34 56 78"));
  Globals::EndianSwap16(shifted, 1, 1);
  EXPECT_EQ(dump(shifted.Bytes()), "12 56 34 78");
}

TEST(EndianSwap16, CountZeroChangesNothing) {
  ByteBlock block(hex("12 34 56 78"));
  Globals::EndianSwap16(block, 0, 0);
  Globals::EndianSwap16(block, 99, 0);
  Globals::EndianSwap16(block, 0, -3);
  EXPECT_EQ(dump(block.Bytes()), "12 34 56 78");
}

TEST(EndianSwap16, ARunPastTheEndRaisesAndLeavesTheBlockWhole) {
  ByteBlock block(hex("12 34 56 78 9a"));
  EXPECT_THROW(Globals::EndianSwap16(block, 2, 2), OutOfBoundsException);
  EXPECT_THROW(Globals::EndianSwap16(block, -1, 1), OutOfBoundsException);
  EXPECT_THROW(Globals::EndianSwap16(block, 4, 1), OutOfBoundsException);
  EXPECT_THROW(Globals::EndianSwap16(block, 0, std::numeric_limits<std::int64_t>::max()), OutOfBoundsException);
  EXPECT_EQ(dump(block.Bytes()), "12 34 56 78 9a");
}

}  // namespace
