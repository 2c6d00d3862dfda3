// Records of new props: layout, header fields, names and the checksum over
// the bytes the asset message carries.
#include "common/Pref.h"
#include "common/RuntimeException.h"
#include "graphics/MyPicture.h"
#include "media/zlib.h"
#include "props/PropM.h"

#include <QImage>

#include <gtest/gtest.h>

namespace {

std::uint32_t be(const QByteArray& record, int at, int bytes) {
  std::uint32_t value = 0;
  for (int i = 0; i < bytes; ++i) value = value << 8 | std::uint8_t(record[at + i]);
  return value;
}

class PropRecordEncoder : public testing::Test {
 protected:
  PropRecordEncoder() {
    PropM::VivivuClutOpen();
    QImage red(44, 44, QImage::Format_ARGB32);
    red.fill(qRgba(255, 0, 0, 255));
    mIcon = std::make_shared<MyPicture>(red, MyPicture::PixelFormat32bppARGB);
    QImage big(132, 120, QImage::Format_ARGB32);
    big.fill(qRgba(0, 0, 255, 255));
    mFull = std::make_shared<MyPicture>(big, MyPicture::PixelFormat32bppARGB);
  }
  ~PropRecordEncoder() override { Pref::propname.clear(); }
  std::shared_ptr<MyPicture> mIcon, mFull;
};

TEST_F(PropRecordEncoder, ClassicRecordsCarryTheirEncodingAndChecksum) {
  const PropM::PropRecord r =
      PropM::EncodePropRecord(mIcon.get(), PropM::kFlag20Bit, 5, -3, nullptr, 0, 0, {}, 0, QStringLiteral("Hat"));
  ASSERT_EQ(r.record.size(), 4884);
  EXPECT_EQ(r.record.left(4), QByteArray("\x03Hat", 4));
  EXPECT_EQ(r.record.mid(4, 28), QByteArray(28, '\0'));
  EXPECT_EQ(r.record.mid(32, 12).toHex(), QByteArray("002c002c0005fffd00000040"));
  const QByteArray data = r.record.mid(PropM::kRecordDataAt);
  EXPECT_EQ(data.left(5).toHex(), QByteArray("fc003fc003"));
  EXPECT_EQ(r.checksum, PropM::GenerateCRC(zlib::zlibCompress(data)));
  // The 8-bit record's checksum is over its raw data.
  const PropM::PropRecord eight =
      PropM::EncodePropRecord(mIcon.get(), 0, 0, 0, nullptr, 0, 0, {}, 0, QStringLiteral("x"));
  EXPECT_EQ(eight.checksum, PropM::GenerateCRC(eight.record.mid(PropM::kRecordDataAt)));
  // And it decodes back to the picture.
  const auto back = PropM::DecodePropData(data.size(), PropM::kFlag20Bit, data, true);
  EXPECT_EQ(back->RBPicture(false).pixel(10, 10), qRgba(255, 0, 0, 255));
}

TEST_F(PropRecordEncoder, WebPRecordHasTheAdvancedHeaderAndPayload) {
  const QByteArray webp(1000, 'w');
  const PropM::PropRecord r =
      PropM::EncodePropRecord(mIcon.get(), 0x0802, 0, 0, mFull.get(), -44, -38, webp, 150, QStringLiteral("W"));
  ASSERT_EQ(r.record.size(), 5900);
  EXPECT_EQ(be(r.record, PropM::kAdvancedLengthAt, 4), 1000u);
  EXPECT_EQ(be(r.record, PropM::kAdvancedWidthAt, 2), 132u);
  EXPECT_EQ(be(r.record, PropM::kAdvancedHeightAt, 2), 120u);
  EXPECT_EQ(std::int16_t(be(r.record, PropM::kAdvancedOffXAt, 2)), -44);
  EXPECT_EQ(std::int16_t(be(r.record, PropM::kAdvancedOffYAt, 2)), -38);
  EXPECT_EQ(be(r.record, PropM::kAdvancedSpeedAt, 2), 150u);
  EXPECT_EQ(be(r.record, PropM::kAdvancedFlagsAt, 2), 0x0802u);
  EXPECT_EQ(r.record.mid(PropM::kAdvancedPayloadAt), webp);
  // The checksum covers the fallback image alone.
  const QByteArray fallback = r.record.mid(PropM::kRecordDataAt, 4840);
  EXPECT_EQ(r.checksum, PropM::GenerateCRC(zlib::zlibCompress(fallback)));
  const PropM::PropRecord other =
      PropM::EncodePropRecord(mIcon.get(), 0x0802, 0, 0, mFull.get(), 0, 0, QByteArray(20, 'v'), 100, {});
  EXPECT_EQ(other.checksum, r.checksum);
}

TEST_F(PropRecordEncoder, PictureDataRecordStoresPngAndNoSpeed) {
  const PropM::PropRecord r =
      PropM::EncodePropRecord(mIcon.get(), PropM::kFlagPictureData, 0, 0, mFull.get(), 0, 0, {}, 100, {});
  EXPECT_EQ(be(r.record, PropM::kAdvancedSpeedAt, 2), 0u);
  const QByteArray png = r.record.mid(PropM::kAdvancedPayloadAt);
  EXPECT_EQ(be(r.record, PropM::kAdvancedLengthAt, 4), std::uint32_t(png.size()));
  const auto picture = PropM::DecodePropData(png.size(), PropM::kFlagPictureData, png, false);
  ASSERT_TRUE(picture);
  EXPECT_EQ(picture->Width(), 132);
}

TEST_F(PropRecordEncoder, NamesAndMissingPictures) {
  Pref::propname = QStringLiteral("Default");
  EXPECT_EQ(PropM::EncodePropRecord(mIcon.get(), 0, 0, 0, nullptr, 0, 0, {}, 0, QStringLiteral("   ")).record.left(8),
            QByteArray("\x07"
                       "Default",
                       8));
  EXPECT_EQ(PropM::EncodePropRecord(mIcon.get(), 0, 0, 0, nullptr, 0, 0, {}, 0, QStringLiteral(" a")).record.left(3),
            QByteArray("\x02 a", 3));
  // A long name keeps its first 31 bytes.
  const QByteArray longName = PropM::EncodePropRecord(mIcon.get(), 0, 0, 0, nullptr, 0, 0, {}, 0, QString(40, 'n'))
                                  .record.left(PropM::kRecordNameBytes);
  EXPECT_EQ(longName, QByteArray(1, 31) + QByteArray(31, 'n'));
  EXPECT_THROW((void)PropM::EncodePropRecord(nullptr, 0, 0, 0, nullptr, 0, 0, {}, 0, {}), NilObjectException);
  EXPECT_THROW((void)PropM::EncodePropRecord(mIcon.get(), PropM::kFlagWebP, 0, 0, nullptr, 0, 0, {}, 0, {}),
               NilObjectException);
}

}  // namespace
