// The prop data decoder: length checks and their log lines, the order in
// which the flags choose a decoder, ghosting, advanced payloads (WebP and
// picture files) within the picture limits, and the record checksum over
// the compressed bytes.
#include "graphics/MyPicture.h"
#include "media/zlib.h"
#include "props/PropInfo.h"
#include "props/PropM.h"
#include "tests/support/DiagnosticsFixture.h"
#include "tests/support/WebPFixtures.h"

#include <QBuffer>
#include <QImage>
#include <QImageWriter>

#include <gtest/gtest.h>

#include <cstring>

namespace {

QByteArray repeated(const QByteArray& unit, int times) {
  QByteArray out;
  for (int i = 0; i < times; ++i) out += unit;
  return out;
}

QByteArray rec20Data() { return repeated(QByteArray::fromHex("FC00300000"), 968); }

bool isPlaceholder(const std::shared_ptr<MyPicture>& picture) {
  return picture && picture->Width() == PropInfo::kPlaceholderSide && picture->Height() == PropInfo::kPlaceholderSide;
}

QImage solid(int width, int height, QRgb colour) {
  QImage picture(width, height, QImage::Format_ARGB32);
  picture.fill(colour);
  return picture;
}

class PropDecoder : public DiagnosticsTest {
 protected:
  PropDecoder() {
    mMain.exists = true;
    mMain.DebugEnabled = true;
  }
  ~PropDecoder() override {
    PropM::tmpAnimFrames.clear();
    PropM::tmpAnimDelays.clear();
  }
  [[nodiscard]] QStringList lines() const {
    QStringList out;
    for (const ConsoleLine& l : mMain.debugConsole) out << l.text;
    return out;
  }
};

TEST_F(PropDecoder, WrongLengthsGiveThePlaceholder) {
  // 4839 bytes of 20-bit data: quietly refused.
  EXPECT_TRUE(isPlaceholder(PropM::DecodePropData(4839, PropM::kFlag20Bit, rec20Data().left(4839), false)));
  EXPECT_TRUE(lines().isEmpty());
  // Declared lengths outside 1..3145727, without reading the data.
  EXPECT_TRUE(isPlaceholder(PropM::DecodePropData(0, 0, {}, false)));
  EXPECT_TRUE(isPlaceholder(PropM::DecodePropData(-5, 0, {}, false)));
  EXPECT_TRUE(isPlaceholder(PropM::DecodePropData(PropM::kMaxPropData, PropM::kFlag20Bit, {}, false)));
  EXPECT_TRUE(lines().isEmpty());
  // 32-bit and 16-bit data of the wrong length.
  EXPECT_TRUE(isPlaceholder(PropM::DecodePropData(4840, PropM::kFlag32Bit, rec20Data(), false)));
  EXPECT_TRUE(isPlaceholder(PropM::DecodePropData(4840, PropM::kFlag16Bit, rec20Data(), false)));
}

TEST_F(PropDecoder, TruncatedDataIsLogged) {
  EXPECT_TRUE(isPlaceholder(PropM::DecodePropData(4840, 64, rec20Data().left(4000), false)));
  ASSERT_EQ(lines().size(), 1);
  EXPECT_TRUE(lines()[0].endsWith(QStringLiteral("[propdecode] truncated prop: got 4000B expected 4840B flag=64")))
      << lines()[0].toStdString();
}

TEST_F(PropDecoder, FlagsChooseTheDecoderInOrder) {
  // 20-bit wins over S20, 16-bit and 32-bit: red, not the S20 reading.
  const auto picture =
      PropM::DecodePropData(4840, PropM::kFlag20Bit | PropM::kFlagS20Bit | PropM::kFlag32Bit, rec20Data(), true);
  ASSERT_TRUE(picture);
  EXPECT_EQ(picture->Width(), 44);
  EXPECT_EQ(picture->RBPicture(false).pixel(0, 0), qRgba(255, 0, 0, 255));
  // The same bytes as S20: red 31, green 16, blue 0, alpha 3.
  const auto s20 = PropM::DecodePropData(4840, PropM::kFlagS20Bit | PropM::kFlag16Bit, rec20Data(), true);
  EXPECT_EQ(s20->RBPicture(false).pixel(0, 0), qRgba(255, 131, 0, 24));
  // An 8-bit prop of 5 bytes: the rest transparent.
  const auto eight = PropM::DecodePropData(5, 0, QByteArray::fromHex("0200008000"), true);
  const QImage pixels = eight->RBPicture(false);
  EXPECT_EQ(pixels.pixel(0, 0), qRgba(255, 255, 255, 255));
  EXPECT_EQ(qAlpha(pixels.pixel(2, 0)), 0);
  EXPECT_EQ(qAlpha(pixels.pixel(0, 1)), 0);
}

TEST_F(PropDecoder, ClassicPropsArePremultipliedUnlessKeptStraight) {
  // Translucent pixels, so premultiplying changes the colour bytes.
  struct Case {
    const char* name;
    std::int64_t flags;
    QByteArray data;
  };
  const Case cases[] = {
      {"20-bit", PropM::kFlag20Bit, repeated(QByteArray::fromHex("FC0010A5B6"), 968)},
      {"S20", PropM::kFlagS20Bit, repeated(QByteArray::fromHex("F801F0A5B6"), 968)},
      {"ghost 20-bit", PropM::kFlag20Bit | PropM::kFlagGhost, repeated(QByteArray::fromHex("FC0030FF33"), 968)},
      {"32-bit", PropM::kFlag32Bit, repeated(QByteArray::fromHex("C8643280"), 1936)},
      {"ghost 8-bit", PropM::kFlagGhost, QByteArray::fromHex("0300418007")},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const auto straight = PropM::DecodePropData(c.data.size(), c.flags, c.data, true);
    const auto premultiplied = PropM::DecodePropData(c.data.size(), c.flags, c.data, false);
    ASSERT_TRUE(straight && premultiplied);
    EXPECT_EQ(straight->GetPixelFormat(), MyPicture::PixelFormat32bppARGB);
    EXPECT_EQ(premultiplied->GetPixelFormat(), MyPicture::PixelFormat32bppPARGB);
    const QByteArray from = straight->GetRawPixels();
    const QByteArray to = premultiplied->GetRawPixels();
    ASSERT_EQ(from.size(), 44 * 44 * 4);
    ASSERT_EQ(to.size(), from.size());
    bool translucent = false;
    for (int i = 0; i < 44 * 44; ++i) {
      QRgb pixel = 0;
      QRgb stored = 0;
      std::memcpy(&pixel, from.constData() + i * 4, 4);
      std::memcpy(&stored, to.constData() + i * 4, 4);
      translucent = translucent || (qAlpha(pixel) > 0 && qAlpha(pixel) < 255);
      ASSERT_EQ(stored, qPremultiply(pixel)) << "pixel " << i;
    }
    EXPECT_TRUE(translucent);
  }
}

TEST_F(PropDecoder, GhostSixteenBitIsDrawnAtHalfOpacity) {
  const QByteArray data = repeated(QByteArray::fromHex("FFFF"), 1936);
  const auto plain = PropM::DecodePropData(3872, PropM::kFlag16Bit, data, false);
  const auto ghost = PropM::DecodePropData(3872, PropM::kFlag16Bit | PropM::kFlagGhost, data, false);
  EXPECT_EQ(qAlpha(plain->RBPicture(false).pixel(3, 3)), 255);
  EXPECT_NEAR(qAlpha(ghost->RBPicture(false).pixel(3, 3)), 128, 2);
}

TEST_F(PropDecoder, StillWebPPropDecodesAndWinsOverPictureData) {
  const QByteArray webp = WebPFixtures::still(solid(3, 2, qRgba(0, 0, 255, 255)));
  if (webp.isEmpty()) GTEST_SKIP() << "no WebP writer installed";
  const auto picture = PropM::DecodePropData(webp.size(), PropM::kFlagWebP | PropM::kFlagPictureData, webp, true);
  ASSERT_TRUE(picture);
  EXPECT_EQ(picture->Width(), 3);
  EXPECT_EQ(picture->Height(), 2);
  EXPECT_TRUE(PropM::tmpAnimFrames.empty());
  EXPECT_TRUE(lines().last().endsWith(QStringLiteral("[webp] advanced prop decoded 3x2")));
}

TEST_F(PropDecoder, AnimatedWebPPropLeavesItsFramesAndDelays) {
  const QByteArray webp = WebPFixtures::animated(solid(4, 4, qRgba(0, 255, 0, 255)), 4, 4, 12);
  if (WebPFixtures::still(solid(1, 1, 0)).isEmpty()) GTEST_SKIP() << "no WebP writer installed";
  const auto first = PropM::DecodePropData(webp.size(), PropM::kFlagWebP, webp, false);
  ASSERT_EQ(PropM::tmpAnimFrames.size(), 12u);
  ASSERT_EQ(PropM::tmpAnimDelays.size(), 12u);
  EXPECT_EQ(first, PropM::tmpAnimFrames.front());
  EXPECT_EQ(PropM::tmpAnimDelays[5], 100);
  EXPECT_TRUE(lines().last().endsWith(QStringLiteral("[webp] advanced prop animated 4x4 frames=12 ghost=False")));
  // The next decode of any prop empties both lists.
  (void)PropM::DecodePropData(4840, PropM::kFlag20Bit, rec20Data(), false);
  EXPECT_TRUE(PropM::tmpAnimFrames.empty());
  EXPECT_TRUE(PropM::tmpAnimDelays.empty());
}

TEST_F(PropDecoder, WebPPastTheLimitsOrBrokenIsRefused) {
  if (WebPFixtures::still(solid(1, 1, 0)).isEmpty()) GTEST_SKIP() << "no WebP writer installed";
  const QByteArray huge = WebPFixtures::animated(solid(4, 4, qRgba(0, 255, 0, 255)), 20000, 20000, 2);
  EXPECT_TRUE(isPlaceholder(PropM::DecodePropData(huge.size(), PropM::kFlagWebP, huge, false)));
  EXPECT_TRUE(PropM::tmpAnimFrames.empty());
  EXPECT_TRUE(lines().last().endsWith(QStringLiteral("[webp] advanced prop decode failed (size=%1)").arg(huge.size())));
  const QByteArray junk = WebPFixtures::riff(QByteArray(40, 'x'));
  EXPECT_TRUE(isPlaceholder(PropM::DecodePropData(junk.size(), PropM::kFlagWebP, junk, false)));
}

TEST_F(PropDecoder, PictureDataPropLoadsTheDeclaredBytesOrGivesNone) {
  QByteArray png;
  QBuffer buffer(&png);
  buffer.open(QIODevice::WriteOnly);
  ASSERT_TRUE(QImageWriter(&buffer, "png").write(solid(5, 7, qRgba(9, 8, 7, 255))));
  const auto picture = PropM::DecodePropData(png.size(), PropM::kFlagPictureData, png + "trailing", false);
  ASSERT_TRUE(picture);
  EXPECT_EQ(picture->Width(), 5);
  EXPECT_EQ(picture->Height(), 7);
  EXPECT_EQ(PropM::DecodePropData(40, PropM::kFlagPictureData, QByteArray(40, 'z'), false), nullptr);
  EXPECT_TRUE(lines().isEmpty());
}

TEST(PropRecord, ChecksumCoversTheCompressedBytes) {
  // The writer and the sender compress with one routine; the checksum of a
  // classic prop other than 8-bit is taken over these exact bytes.
  const QByteArray stream = zlib::zlibCompress(rec20Data());
  EXPECT_EQ(stream.toHex(), QByteArray("789cedc4310d00000c03a04a9a7f6d3daa63091c349754922449922449fadd0094596e9d"));
  EXPECT_EQ(PropM::GenerateCRC(stream), 0x6C49499Cu);
  EXPECT_EQ(zlib::zlibUncompress(stream, 4840), rec20Data());
}

TEST(PropRecord, SetFlagSetsOrClearsOnlyItsBits) {
  struct Case {
    std::int64_t flags, mask;
    bool value;
    std::int64_t expected;
  };
  const Case cases[] = {
      {0x0004, 0x0004, true, 0x0004},  {0x0000, 0x0004, false, 0x0000}, {0x0A00, 0x0004, true, 0x0A04},
      {0x0A04, 0x0004, false, 0x0A00}, {-32768, 0x0002, true, -32766},
  };
  for (const Case& c : cases) {
    std::int64_t flags = c.flags;
    PropM::SetFlag(flags, c.mask, c.value);
    EXPECT_EQ(flags, c.expected) << c.flags << " " << c.mask;
  }
  EXPECT_FALSE(PropM::GetFlag(0x0A04, 0));
  EXPECT_TRUE(PropM::GetFlag(0x0A04, PropM::kFlagWebP));
  // A sign-extended flag word tests its bits the same.
  EXPECT_TRUE(PropM::GetFlag(std::int16_t(0x8010), PropM::kFlagAnimated));
}

}  // namespace
