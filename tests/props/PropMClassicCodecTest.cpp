// The classic 44 x 44 pixel encodings: decoding worked values, round trips
// of hand-built records through the decoders and the picture encoders, and
// malformed data.
#include "common/RuntimeException.h"
#include "graphics/MyPicture.h"
#include "props/PropM.h"

#include <QImage>

#include <gtest/gtest.h>

namespace {

struct Bgra {
  int blue, green, red, alpha;
  bool operator==(const Bgra&) const = default;
};

Bgra at(const QByteArray& buffer, int x, int y) {
  const auto* p = reinterpret_cast<const std::uint8_t*>(buffer.constData()) + (y * 44 + x) * 4;
  return {p[0], p[1], p[2], p[3]};
}

QByteArray repeated(const QByteArray& unit, int times) {
  QByteArray out;
  for (int i = 0; i < times; ++i) out += unit;
  return out;
}

// Row 0: 41 transparent, two pixels of index 5, one transparent; every other
// row transparent.
QByteArray rec8Data() { return QByteArray::fromHex("F0F0B2050510") + repeated(QByteArray::fromHex("F0F0E0"), 43); }

TEST(ClassicDecoders, EightBitRunsPlaceTheirIndicesAndSkip) {
  const auto buffer = PropM::Decode8bitProp(rec8Data(), 1);
  ASSERT_EQ(buffer->size(), PropM::kPropPixelBytes);
  // Index 5 is cyan (00FFFF).
  EXPECT_EQ(at(*buffer, 41, 0), (Bgra{0xFF, 0xFF, 0x00, 255}));
  EXPECT_EQ(at(*buffer, 42, 0), (Bgra{0xFF, 0xFF, 0x00, 255}));
  EXPECT_EQ(at(*buffer, 40, 0), (Bgra{0, 0, 0, 0}));
  EXPECT_EQ(at(*buffer, 43, 0), (Bgra{0, 0, 0, 0}));
  EXPECT_EQ(at(*buffer, 41, 1), (Bgra{0, 0, 0, 0}));
  // A ghost prop's opaque pixels get half opacity.
  EXPECT_EQ(at(*PropM::Decode8bitProp(rec8Data(), 2), 41, 0).alpha, 128);
}

TEST(ClassicDecoders, EightBitMalformedRunsStayInsideTheGrid) {
  const QByteArray empty;
  EXPECT_EQ(*PropM::Decode8bitProp(empty, 1), QByteArray(PropM::kPropPixelBytes, '\0'));
  EXPECT_EQ(*PropM::Decode8bitProp(QByteArray(200, '\0'), 1), QByteArray(PropM::kPropPixelBytes, '\0'));
  // Skip 15 twice and 13, then a run of two literals: the second literal
  // falls past column 43, so the row ends and that byte (0x21: skip 2, one
  // literal) starts row 1; index 0 is white.
  const auto cut = PropM::Decode8bitProp(QByteArray::fromHex("F0F0D2002100"), 1);
  EXPECT_EQ(at(*cut, 43, 0), (Bgra{255, 255, 255, 255}));
  EXPECT_EQ(at(*cut, 2, 1), (Bgra{255, 255, 255, 255}));
  EXPECT_EQ(at(*cut, 0, 1), (Bgra{0, 0, 0, 0}));
  // Data that ends inside a run leaves the rest transparent.
  const auto shortData = PropM::Decode8bitProp(QByteArray::fromHex("05E5"), 1);
  EXPECT_EQ(at(*shortData, 0, 0).alpha, 255);
  EXPECT_EQ(at(*shortData, 1, 0).alpha, 0);
  // Every index byte has a colour; the indices past 229 are black.
  const auto high = PropM::Decode8bitProp(QByteArray::fromHex("01FF"), 1);
  EXPECT_EQ(at(*high, 0, 0), (Bgra{0, 0, 0, 255}));
}

struct PairCase {
  const char* name;
  std::int64_t kind;
  const char* group;
  Bgra first;
  Bgra second;
};

class PairDecoding : public testing::TestWithParam<PairCase> {};

TEST_P(PairDecoding, DecodesWorkedGroups) {
  const PairCase& c = GetParam();
  const QByteArray data = repeated(QByteArray::fromHex(c.group), 968);
  const auto buffer = PropM::StringtoVivivuProp(data, c.kind, 1);
  EXPECT_EQ(at(*buffer, 0, 0), c.first);
  EXPECT_EQ(at(*buffer, 1, 0), c.second);
  EXPECT_EQ(at(*buffer, 43, 43), c.second);
}

INSTANTIATE_TEST_SUITE_P(
    Groups, PairDecoding,
    testing::Values(PairCase{"RedAndClear20", PropM::kKind20Bit, "FC00300000", {0, 0, 255, 255}, {0, 0, 0, 0}},
                    PairCase{"BlueAndWhite20", PropM::kKind20Bit, "000FFFFFFF", {255, 0, 0, 255}, {255, 255, 255, 255}},
                    PairCase{"RedAndClearS20", PropM::kKindS20Bit, "F801F00000", {0, 0, 255, 255}, {0, 0, 0, 0}},
                    PairCase{
                        "BlueAndWhiteS20", PropM::kKindS20Bit, "003FFFFFFF", {255, 0, 0, 255}, {255, 255, 255, 255}},
                    // 20-bit: red 32 (stored for 128) widens to 129, green 31 to 125, alpha 2 to 170.
                    PairCase{"Widening20", PropM::kKind20Bit, "81F0200000", {0, 125, 129, 170}, {0, 0, 0, 0}},
                    // S20: red 16 (stored for 128) widens to 131, alpha 31 to 255.
                    PairCase{"WideningS20", PropM::kKindS20Bit, "8001F00000", {0, 0, 131, 255}, {0, 0, 0, 0}}),
    [](const testing::TestParamInfo<PairCase>& info) { return info.param.name; });

TEST(ClassicDecoders, GhostHalvesEveryStoredAlpha) {
  // 20-bit alpha levels 0..3 of a ghost prop.
  const int expected[] = {0, 42, 85, 128};
  for (int level = 0; level < 4; ++level) {
    QByteArray data = repeated(QByteArray::fromHex("0000000000"), 968);
    data[2] = char(level << 4);
    EXPECT_EQ(at(*PropM::StringtoVivivuProp(data, PropM::kKind20Bit, 2), 0, 0).alpha, expected[level]) << level;
  }
  QByteArray rgba32 = repeated(QByteArray::fromHex("102030FF"), 1936);
  EXPECT_EQ(at(*PropM::StringtoVivivuProp(rgba32, PropM::kKind32Bit, 2), 5, 5), (Bgra{0x30, 0x20, 0x10, 128}));
}

TEST(ClassicDecoders, ThirtyTwoBitKeepsTheColourOfTransparentPixels) {
  const auto buffer = PropM::StringtoVivivuProp(repeated(QByteArray::fromHex("10203000"), 1936), PropM::kKind32Bit, 1);
  EXPECT_EQ(at(*buffer, 7, 9), (Bgra{0x30, 0x20, 0x10, 0}));
}

TEST(ClassicDecoders, ShortDataIsTransparentOrRefused) {
  for (const std::int64_t kind : {PropM::kKindS20Bit, PropM::kKind20Bit, PropM::kKind32Bit}) {
    EXPECT_EQ(*PropM::StringtoVivivuProp(QByteArray(4, '\xFF'), kind, 1), QByteArray(PropM::kPropPixelBytes, '\0'));
    EXPECT_THROW((void)PropM::StringtoVivivuProp(QByteArray(4839, '\xFF'), kind, 1), OutOfBoundsException);
  }
  EXPECT_THROW((void)PropM::propdecode16BIT(QByteArray(3871, '\x01')), OutOfBoundsException);
}

TEST(ClassicDecoders, SixteenBitIsRgb555AfterTheOpacityBit) {
  QByteArray data(PropM::k16BitDataBytes, '\0');
  // Pixel 0: red 31 -> FF0000. Pixel 1: green 16, blue 1 (widened 131 and 8).
  // Pixel 2: bit 0 clear: transparent whatever else it holds.
  const quint16 red = quint16((31 << 10) << 1 | 1);
  const quint16 mixed = quint16(((16 << 5) | 1) << 1 | 1);
  data[0] = char(red >> 8);
  data[1] = char(red & 0xFF);
  data[2] = char(mixed >> 8);
  data[3] = char(mixed & 0xFF);
  data[4] = char(0xFF);
  data[5] = char(0xFE);
  const QImage picture = PropM::propdecode16BIT(data)->RBPicture(false);
  EXPECT_EQ(picture.pixel(0, 0), qRgba(255, 0, 0, 255));
  EXPECT_EQ(picture.pixel(1, 0), qRgba(0, 131, 8, 255));
  EXPECT_EQ(qAlpha(picture.pixel(2, 0)), 0);
  // The top bit, repeated by the shift, lies outside the channels.
  data[0] = char(0x80 | (red >> 8));
  EXPECT_EQ(PropM::propdecode16BIT(data)->RBPicture(false).pixel(0, 0), qRgba(255, 0, 0, 255));
}

struct RoundTrip {
  const char* name;
  std::int64_t flags;
  QByteArray data;
  QByteArray (MyPicture::*encode)();
};

class ClassicRoundTrip : public testing::TestWithParam<RoundTrip> {
 protected:
  void SetUp() override { PropM::VivivuClutOpen(); }
};

TEST_P(ClassicRoundTrip, DecodedPictureEncodesToTheSameBytes) {
  const RoundTrip& c = GetParam();
  const auto picture = PropM::DecodePropData(c.data.size(), c.flags, c.data, true);
  ASSERT_TRUE(picture);
  ASSERT_EQ(picture->Width(), 44);
  EXPECT_EQ(((*picture).*c.encode)().toHex(), c.data.toHex());
}

QByteArray mixedPairs(bool s20) {
  // Quantized values widen and narrow back to themselves.
  return s20 ? repeated(QByteArray::fromHex("F801F00000") + QByteArray::fromHex("003FFFFFFF") +
                            QByteArray::fromHex("8421084210"),
                        322) +
                   QByteArray::fromHex("F801F00000") + QByteArray::fromHex("003FFFFFFF")
             : repeated(QByteArray::fromHex("FC00300000") + QByteArray::fromHex("000FFFFFFF") +
                            QByteArray::fromHex("807D3F5A61"),
                        322) +
                   QByteArray::fromHex("FC00300000") + QByteArray::fromHex("000FFFFFFF");
}

QByteArray mixed32() {
  QByteArray data;
  for (int i = 0; i < 1936; ++i) data += QByteArray::fromHex(i % 2 ? "FF804001" : "102030FF");
  return data;
}

INSTANTIATE_TEST_SUITE_P(
    Formats, ClassicRoundTrip,
    testing::Values(RoundTrip{"EightBit", 0, rec8Data(), &MyPicture::propencode8BIT},
                    RoundTrip{"TwentyBit", PropM::kFlag20Bit, mixedPairs(false), &MyPicture::propencode20BIT},
                    RoundTrip{"S20Bit", PropM::kFlagS20Bit, mixedPairs(true), &MyPicture::propencodeS20BIT},
                    RoundTrip{"ThirtyTwoBit", PropM::kFlag32Bit, mixed32(), &MyPicture::propencode32BIT}),
    [](const testing::TestParamInfo<RoundTrip>& info) { return info.param.name; });

}  // namespace
