// Bag thumbnails on disk, decoding records for them, and the pre-cache.
#include "common/RuntimeException.h"
#include "graphics/MyPicture.h"
#include "props/bag/PropCatagory.h"
#include "props/bag/thumbs/BagThumbCache.h"
#include "tests/props/PropBagTestSupport.h"

#include <QFile>
#include <QImage>
#include <QtEndian>

#include <gtest/gtest.h>

namespace {

using BagBuilder::Entry;
using BagBuilder::Record;

QByteArray png(int w, int h) {
  QImage image(w, h, QImage::Format_ARGB32);
  image.fill(Qt::red);
  return MyPicture(image, MyPicture::PixelFormat32bppARGB).toPngData();
}

// A picture-data record: S20 fallback, then the payload.
QByteArray pictureRecord(const QByteArray& payload, std::int32_t declared, std::int16_t flags = 0x0400) {
  QByteArray r = Record("pic", flags, 4856 + payload.size(), '\0');
  qToBigEndian<qint32>(declared, r.data() + 4884);
  r.replace(4900, payload.size(), payload);
  return r;
}

class BagThumbs : public BagStoreTest {};

TEST_F(BagThumbs, FileNamesAreTheHexOfIdAndChecksum) {
  EXPECT_EQ(QFileInfo(BagThumbCache::CacheFile(-2, 43981)).fileName(), QStringLiteral("FFFFFFFE_0000ABCD.png"));
  EXPECT_EQ(QFileInfo(BagThumbCache::CacheFile(300, 43981)).fileName(), QStringLiteral("0000012C_0000ABCD.png"));
  EXPECT_EQ(QFileInfo(BagThumbCache::CacheFile(-1, 0xFFFFFFFFu)).fileName(), QStringLiteral("FFFFFFFF_FFFFFFFF.png"));
  EXPECT_EQ(QFileInfo(BagThumbCache::CacheFile(1, 1)).dir().dirName(), QStringLiteral("BagThumbCache"));
}

TEST_F(BagThumbs, SaveAndLoadWithinTheLimits) {
  QImage image(10, 20, QImage::Format_ARGB32);
  image.fill(Qt::blue);
  MyPicture picture(image, MyPicture::PixelFormat32bppARGB);
  BagThumbCache::Save(5, 6, &picture);
  auto loaded = BagThumbCache::Load(5, 6);
  ASSERT_TRUE(loaded);
  EXPECT_EQ(loaded->Width(), 10);
  EXPECT_EQ(loaded->Height(), 20);
  EXPECT_FALSE(QFile::exists(BagThumbCache::CacheFile(5, 6) + QStringLiteral(".tmp")));

  const QString file = BagThumbCache::CacheFile(7, 7);
  BagBuilder::WriteFile(file, {});
  EXPECT_FALSE(BagThumbCache::Load(7, 7));
  BagBuilder::WriteFile(file, png(3, 3) + QByteArray(4194304 + 1 - png(3, 3).size(), '\0'));
  EXPECT_FALSE(BagThumbCache::Load(7, 7));
  BagBuilder::WriteFile(file, png(3, 3) + QByteArray(4194304 - png(3, 3).size(), '\0'));
  EXPECT_TRUE(BagThumbCache::Load(7, 7));

  // An empty picture writes nothing; a failed write leaves the old file.
  MyPicture empty(QImage(), MyPicture::PixelFormat32bppARGB);
  BagThumbCache::Save(5, 6, &empty);
  EXPECT_TRUE(BagThumbCache::Load(5, 6));
  PropM::BagCrashPoint = [] { throw IOException(QStringLiteral("disk gone"), 28); };
  MyPicture other(QImage(4, 4, QImage::Format_ARGB32), MyPicture::PixelFormat32bppARGB);
  BagThumbCache::Save(5, 6, &other);
  PropM::BagCrashPoint = nullptr;
  EXPECT_EQ(BagThumbCache::Load(5, 6)->Width(), 10);
  EXPECT_FALSE(QFile::exists(BagThumbCache::CacheFile(5, 6) + QStringLiteral(".tmp")));
}

TEST_F(BagThumbs, DecodeFromBagUsesPayloadFallbackOrIcon) {
  const QByteArray s20 = Record("s", 0x0200, 4840);
  const std::vector<QByteArray> records = {s20,
                                           Record("h", 0x0200, 0),
                                           pictureRecord(png(60, 44), 0),
                                           pictureRecord(png(60, 44), png(60, 44).size()),
                                           pictureRecord(png(40, 40), 9999999),
                                           pictureRecord(png(40, 40), 0, 0x0400 | 0x0080)};
  std::vector<BagBuilder::Prop> props;
  for (std::size_t i = 0; i < records.size(); ++i) props.push_back({std::int32_t(i + 1), 1, records[i]});
  BagBuilder::WriteBag(BagPath(), props);
  Open();
  const auto at = [](std::size_t i) {
    return BagThumbCache::DecodeFromBag(
        PropM::PBstart[i], PropM::PBlen[i],
        qFromBigEndian<qint16>(PropM::PropBagRead(PropM::PBstart[i] + 42, 2).constData()));
  };
  ASSERT_TRUE(at(0));
  EXPECT_EQ(at(0)->Width(), 44);
  EXPECT_FALSE(at(1));            // a head without data
  EXPECT_EQ(at(2)->Width(), 44);  // payload length 0: the fallback
  // 60 x 44: made an icon (the picture helper keeps a picture that already
  // fits the icon's size as it is).
  const QByteArray payload = png(60, 44);
  const auto decoded = PropM::DecodePropData(payload.size(), 0x0400, payload, true);
  ASSERT_TRUE(decoded);
  EXPECT_EQ(at(3)->Width(), decoded->MakeIcon(176)->Width());
  EXPECT_EQ(at(3)->Height(), decoded->MakeIcon(176)->Height());
  EXPECT_EQ(at(4)->Width(), 44);  // payload past the record file: the fallback
  EXPECT_EQ(at(5)->Width(), 44);  // the fallback decodes as S20 whatever bits
  EXPECT_FALSE(BagThumbCache::DecodeFromBag(PropM::PropBagLength() - 10, 4884, 0));
}

TEST_F(BagThumbs, PreCacheMakesMissingThumbnailsOnePerTick) {
  BagBuilder::WriteBag(BagPath(), {{1, 11, Record("a", 0x0200, 4840)}, {2, 12, Record("b", 0x0200, 4840)}});
  BagBuilder::WriteFile(InBag(QStringLiteral("Trash.favs")), Entry(1, 11, 0, 4884));
  BagBuilder::WriteFile(InBag(QStringLiteral("Quillhaven.favs")),
                        Entry(2, 12, 4884, 4884) + Entry(1, 11, 0, 4884) + Entry(0, 1, 0, 4884) + Entry(3, 1, 0, 44));
  Open();
  int dialogs = 0;
  BagThumbCache::ShowPreCacheDialog = [&] { ++dialogs; };
  BagThumbCache::PreCacheStart();
  EXPECT_EQ(dialogs, 1);
  EXPECT_TRUE(BagThumbCache::PreCacheIsRunning());
  EXPECT_EQ(BagThumbCache::PreCacheTotal(), 3);
  EXPECT_EQ(BagThumbCache::PreCacheProgressLabel(), QStringLiteral("0 / 3"));
  BagThumbCache::PreCacheTick();
  EXPECT_TRUE(BagThumbCache::HasOnDisk(1, 11));  // the Trash first
  EXPECT_FALSE(BagThumbCache::HasOnDisk(2, 12));
  mClock.advanceMs(10000);
  EXPECT_EQ(BagThumbCache::PreCacheProgressLabel(), QStringLiteral("1 / 3  (~20s left)"));
  BagThumbCache::PreCacheTick();
  BagThumbCache::PreCacheTick();
  EXPECT_EQ(BagThumbCache::PreCacheDone(), 3);
  EXPECT_DOUBLE_EQ(BagThumbCache::PreCacheProgressFraction(), 1.0);
  BagThumbCache::PreCacheTick();
  EXPECT_FALSE(BagThumbCache::PreCacheIsRunning());
  EXPECT_TRUE(BagThumbCache::HasOnDisk(2, 12));

  // Everything on disk: a normal pass queues nothing; a rebuild deletes all.
  BagBuilder::WriteFile(QDir(BagThumbCache::GetFolder()).filePath(QStringLiteral("stray.txt")), "x");
  BagThumbCache::PreCacheStart();
  EXPECT_EQ(BagThumbCache::PreCacheTotal(), 0);
  EXPECT_EQ(BagThumbCache::PreCacheProgressLabel(), QString());
  BagThumbCache::PreCacheTick();
  BagThumbCache::PreCacheStartRebuild();
  EXPECT_EQ(BagThumbCache::PreCacheTotal(), 3);
  EXPECT_FALSE(BagThumbCache::HasOnDisk(1, 11));
  EXPECT_FALSE(QFile::exists(QDir(BagThumbCache::GetFolder()).filePath(QStringLiteral("stray.txt"))));
  BagThumbCache::PreCacheCancel();
  EXPECT_FALSE(BagThumbCache::PreCacheIsRunning());
  EXPECT_EQ(BagThumbCache::PreCacheDone(), 0);
  BagThumbCache::ShowPreCacheDialog = nullptr;
}

}  // namespace
