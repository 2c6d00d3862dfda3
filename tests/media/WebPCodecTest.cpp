#include "media/WebPCodec.h"

#include "common/FolderItem.h"
#include "tests/support/FileReadBack.h"
#include "tests/support/WebPFixtures.h"

#include <QDir>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

QImage sample(int w, int h) {
  QImage image(w, h, QImage::Format_ARGB32);
  image.fill(qRgba(10, 120, 240, 255));
  return image;
}

class WebPFiles : public ::testing::Test {
 protected:
  FolderItem write(const QString& name, const QByteArray& bytes) {
    const QString path = QDir(mDir.path()).filePath(name);
    EXPECT_TRUE(FileReadBack::write(path, bytes));
    return FolderItem(path);
  }
  QTemporaryDir mDir;
};

TEST_F(WebPFiles, TellsWebPFromItsFirstTwelveBytes) {
  struct Row {
    const char* name;
    QByteArray bytes;
    bool webp;
  };
  const Row rows[] = {
      {"ok", QByteArray("RIFF\x04\0\0\0WEBP", 12), true},
      {"short", QByteArray("RIFF\x04\0\0\0WEB", 11), false},
      {"wave", QByteArray("RIFF\x04\0\0\0WAVEfmt ", 16), false},
      {"rifx", QByteArray("RIFX\x04\0\0\0WEBP", 12), false},
      {"empty", QByteArray(), false},
  };
  for (const Row& r : rows) {
    const FolderItem file = write(QString::fromLatin1(r.name), r.bytes);
    EXPECT_EQ(WebPCodec::IsWebPFile(&file), r.webp) << r.name;
  }
  const FolderItem folder(mDir.path());
  EXPECT_FALSE(WebPCodec::IsWebPFile(&folder));
  EXPECT_FALSE(WebPCodec::IsWebPFile(nullptr));
  const FolderItem missing(QDir(mDir.path()).filePath(QStringLiteral("missing")));
  EXPECT_FALSE(WebPCodec::IsWebPFile(&missing));
}

TEST_F(WebPFiles, AnAnimChunkMustStartInTheFirst256Bytes) {
  const QByteArray anim = WebPFixtures::chunk("ANIM", QByteArray(6, '\0'));
  const QByteArray vp8x = WebPFixtures::chunk("VP8X", QByteArray(10, '\0'));
  struct Row {
    const char* name;
    QByteArray bytes;
    bool animated;
  };
  const Row rows[] = {
      {"anim", WebPFixtures::riff(vp8x + anim), true},
      {"still", WebPFixtures::riff(vp8x + WebPFixtures::chunk("VP8L", QByteArray(9, 'x'))), false},
      // An odd-sized chunk is padded: ANIM follows after the pad byte.
      {"padded", WebPFixtures::riff(WebPFixtures::chunk("XTRA", QByteArray(3, 'x')) + anim), true},
      {"late", WebPFixtures::riff(WebPFixtures::chunk("XTRA", QByteArray(250, 'x')) + anim), false},
      // A length that points far past the file ends the walk.
      {"wild", WebPFixtures::riff(QByteArray("XTRA\xff\xff\xff\xff", 8) + anim), false},
      {"notwebp", QByteArray("RIFF\0\0\0\0WAVE") + anim, false},
  };
  for (const Row& r : rows) {
    const FolderItem file = write(QString::fromLatin1(r.name), r.bytes);
    EXPECT_EQ(WebPCodec::IsAnimatedFile(&file), r.animated) << r.name;
  }
  EXPECT_FALSE(WebPCodec::IsAnimatedFile(nullptr));
}

class WebPDecoding : public WebPFiles {
 protected:
  void SetUp() override {
    if (WebPFixtures::still(sample(2, 2)).isEmpty()) GTEST_SKIP() << "Qt's WebP plugin is not installed";
  }
};

TEST_F(WebPDecoding, AnimationsReportTheirCanvasSize) {
  const FolderItem file = write(QStringLiteral("a.webp"), WebPFixtures::animated(sample(40, 30), 120, 80));
  ASSERT_TRUE(WebPCodec::IsAnimatedFile(&file));
  qint64 w = 0;
  qint64 h = 0;
  ASSERT_TRUE(WebPCodec::GetAnimatedSize(&file, w, h));
  EXPECT_EQ(w, 120);
  EXPECT_EQ(h, 80);

  const FolderItem junk = write(QStringLiteral("junk.webp"), QByteArray("RIFF\x04\0\0\0WEBPjunkjunk", 20));
  EXPECT_FALSE(WebPCodec::GetAnimatedSize(&junk, w, h));
  EXPECT_FALSE(WebPCodec::GetAnimatedSize(nullptr, w, h));
}

TEST_F(WebPDecoding, DecodesStillPicturesOnly) {
  const FolderItem still = write(QStringLiteral("s.webp"), WebPFixtures::still(sample(24, 18)));
  const QImage image = WebPCodec::Decode(&still);
  ASSERT_FALSE(image.isNull());
  EXPECT_EQ(image.size(), QSize(24, 18));
  EXPECT_EQ(image.pixelColor(4, 4), QColor(10, 120, 240));

  const FolderItem anim = write(QStringLiteral("a.webp"), WebPFixtures::animated(sample(8, 8), 8, 8));
  EXPECT_TRUE(WebPCodec::Decode(&anim).isNull());
  const FolderItem junk = write(QStringLiteral("junk.webp"), QByteArray("RIFF\x04\0\0\0WEBPjunkjunk", 20));
  EXPECT_TRUE(WebPCodec::Decode(&junk).isNull());
  const FolderItem png = write(QStringLiteral("p.webp"), QByteArray("\x89PNG\r\n\x1a\n", 8));
  EXPECT_TRUE(WebPCodec::Decode(&png).isNull());
  EXPECT_TRUE(WebPCodec::Decode(nullptr).isNull());
}

}  // namespace
