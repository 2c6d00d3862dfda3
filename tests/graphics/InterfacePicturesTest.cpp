#include "graphics/InterfacePictures.h"

#include "common/FolderItem.h"
#include "graphics/MyPicture.h"
#include "graphics/PictureReader.h"
#include "tests/graphics/MyPictureFixtures.h"
#include "tests/support/DiagnosticsFixture.h"
#include "tests/support/FileReadBack.h"
#include "tests/support/WebPFixtures.h"

#include <QBuffer>
#include <QDir>
#include <QImageWriter>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

QByteArray png(const QImage& image) {
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  image.save(&buffer, "PNG");
  return bytes;
}

QImage sample(int w, int h) {
  QImage image(w, h, QImage::Format_ARGB32);
  image.fill(qRgba(200, 40, 10, 255));
  image.setPixel(0, 0, qRgba(0, 0, 0, 0));
  return image;
}

quint32 crc32(const QByteArray& data) {
  quint32 crc = 0xFFFFFFFFu;
  for (char c : data) {
    crc ^= quint8(c);
    for (int k = 0; k < 8; ++k) crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
  }
  return ~crc;
}

// A well-formed PNG header claiming a size past the picture limits; a
// decoder that trusted it would allocate the whole picture.
QByteArray pngClaiming(quint32 width, quint32 height) {
  QByteArray bytes = png(sample(4, 4));
  for (int i = 0; i < 4; ++i) {
    bytes[16 + i] = char(width >> (24 - 8 * i));
    bytes[20 + i] = char(height >> (24 - 8 * i));
  }
  const quint32 crc = crc32(bytes.mid(12, 17));  // "IHDR" and its 13 bytes
  for (int i = 0; i < 4; ++i) bytes[29 + i] = char(crc >> (24 - 8 * i));
  return bytes;
}

class InterfacePictures : public DiagnosticsTest {
 protected:
  InterfacePictures() {
    mMain.exists = true;
    mMain.DebugEnabled = true;  // so the debug console shows the log lines
  }
  // The debug-console lines of the WEB category.
  std::vector<ConsoleLine> webLines() const {
    std::vector<ConsoleLine> out;
    for (const ConsoleLine& line : mMain.debugConsole)
      if (line.category == 5) out.push_back(line);
    return out;
  }
  FolderItem write(const QString& name, const QByteArray& bytes) {
    const QString path = QDir(mDir.path()).filePath(name);
    EXPECT_TRUE(FileReadBack::write(path, bytes));
    return FolderItem(path);
  }
  void TearDown() override {
    Globals::iconCache.clear();
    Globals::bookmark = QImage();
  }
  QTemporaryDir mDir;
};

TEST_F(InterfacePictures, OnlyTheIconsThatExistAreCached) {
  write(QStringLiteral("back.png"), png(sample(16, 16)));
  write(QStringLiteral("home.png"), png(sample(16, 16)));
  write(QStringLiteral("unrelated.png"), png(sample(16, 16)));
  Globals::iconCache.insert(QStringLiteral("stale"), nullptr);
  Globals::InitInterfaceResources(FolderItem(mDir.path()));
  EXPECT_EQ(Globals::iconCache.keys(), (QStringList{QStringLiteral("back"), QStringLiteral("home")}));
  EXPECT_EQ(Globals::iconCache.value(QStringLiteral("home"))->Width(), 16);
  EXPECT_TRUE(Globals::bookmark.isNull());  // no bookmark.png
}

TEST_F(InterfacePictures, TheBookmarkPictureKeepsItsTransparency) {
  write(QStringLiteral("bookmark.png"), png(sample(12, 10)));
  Globals::InitInterfaceResources(FolderItem(mDir.path()));
  ASSERT_FALSE(Globals::bookmark.isNull());
  EXPECT_EQ(Globals::bookmark.size(), QSize(12, 10));
  EXPECT_EQ(qAlpha(Globals::bookmark.pixel(0, 0)), 0);
  EXPECT_EQ(Globals::bookmark.pixelColor(5, 5), QColor(200, 40, 10));
  EXPECT_TRUE(Globals::iconCache.isEmpty());
}

TEST_F(InterfacePictures, SmartLoadingOfOrdinaryPictures) {
  EXPECT_EQ(Globals::LoadMyPictureSmart(nullptr), nullptr);
  const FolderItem missing(QDir(mDir.path()).filePath(QStringLiteral("missing.png")));
  EXPECT_EQ(Globals::LoadMyPictureSmart(&missing), nullptr);

  const FolderItem file = write(QStringLiteral("room.png"), png(sample(30, 20)));
  const auto picture = Globals::LoadMyPictureSmart(&file);
  ASSERT_NE(picture, nullptr);
  EXPECT_EQ(picture->Width(), 30);
  EXPECT_EQ(picture->Height(), 20);
  EXPECT_EQ(picture->GetPixelFormat(), MyPicture::PixelFormat32bppPARGB);
  EXPECT_EQ(QColor::fromRgba(MyPictureFixtures::argbAt(*picture, 3, 3)), QColor(200, 40, 10));
  EXPECT_TRUE(webLines().empty());  // no WebP, no log line
}

TEST_F(InterfacePictures, OversizedOrForeignPicturesAreNotDecoded) {
  struct Row {
    const char* name;
    QByteArray bytes;
  };
  QByteArray tiff;
  {
    QBuffer buffer(&tiff);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter(&buffer, "tiff").write(sample(8, 8));
  }
  const Row rows[] = {
      {"wide.png", pngClaiming(20000, 10)},
      {"huge.png", pngClaiming(16000, 16000)},  // within a side, over 256 MiB
      {"text.png", QByteArray("not a picture at all")},
      {"scan.tif", tiff},
  };
  for (const Row& r : rows) {
    const FolderItem file = write(QString::fromLatin1(r.name), r.bytes);
    const auto picture = Globals::LoadMyPictureSmart(&file);
    ASSERT_NE(picture, nullptr) << r.name;
    EXPECT_EQ(picture->Width(), 0) << r.name;
  }
  // The size in the header is what refuses the crafted files.
  for (const char* name : {"wide.png", "huge.png"}) {
    QString why;
    EXPECT_TRUE(PictureReader::read(QDir(mDir.path()).filePath(QString::fromLatin1(name)), {}, &why).isNull());
    EXPECT_TRUE(why.startsWith(QStringLiteral("picture too large"))) << why.toStdString();
  }
}

class SmartWebP : public InterfacePictures {
 protected:
  void SetUp() override {
    InterfacePictures::SetUp();
    if (WebPFixtures::still(sample(2, 2)).isEmpty()) GTEST_SKIP() << "Qt's WebP plugin is not installed";
  }
};

TEST_F(SmartWebP, AnAnimationGetsAnEmptyPlaceholderOfItsCanvasSize) {
  const FolderItem file = write(QStringLiteral("anim.webp"), WebPFixtures::animated(sample(40, 30), 120, 80));
  const auto picture = Globals::LoadMyPictureSmart(&file);
  ASSERT_NE(picture, nullptr);
  EXPECT_EQ(picture->Width(), 120);
  EXPECT_EQ(picture->Height(), 80);
  EXPECT_EQ(picture->GetPixelFormat(), MyPicture::PixelFormat32bppARGB);
  EXPECT_EQ(MyPictureFixtures::alphaOf(MyPictureFixtures::argbAt(*picture, 10, 10)), 0);
  const auto lines = webLines();
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_EQ(lines[0].text,
            QStringLiteral("[webp] LoadMyPictureSmart: animated anim.webp (120x80), placeholder created"));
  EXPECT_EQ(lines[0].colour, QColor(0, 136, 0));
}

TEST_F(SmartWebP, AStillPictureIsDecoded) {
  const FolderItem file = write(QStringLiteral("still.webp"), WebPFixtures::still(sample(24, 18)));
  const auto picture = Globals::LoadMyPictureSmart(&file);
  ASSERT_NE(picture, nullptr);
  EXPECT_EQ(picture->Width(), 24);
  EXPECT_EQ(picture->Height(), 18);
  EXPECT_EQ(picture->GetPixelFormat(), MyPicture::PixelFormat32bppARGB);
  EXPECT_EQ(QColor::fromRgba(MyPictureFixtures::argbAt(*picture, 5, 5)), QColor(200, 40, 10));
  const auto lines = webLines();
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_EQ(lines[0].text, QStringLiteral("[webp] LoadMyPictureSmart: decoded still.webp"));
  EXPECT_EQ(lines[0].colour, QColor(0, 136, 0));
}

TEST_F(SmartWebP, ADamagedOrOversizedWebPFallsBackAndYieldsNothingDrawable) {
  QByteArray damaged = WebPFixtures::still(sample(24, 18));
  damaged.truncate(damaged.size() - 6);
  damaged.append("garbage");
  const FolderItem broken = write(QStringLiteral("broken.webp"), damaged);
  const auto picture = Globals::LoadMyPictureSmart(&broken);
  ASSERT_NE(picture, nullptr);
  EXPECT_EQ(picture->Width(), 0);
  const auto lines = webLines();
  ASSERT_FALSE(lines.empty());
  EXPECT_EQ(lines.back().text,
            QStringLiteral("[webp] LoadMyPictureSmart: WebP decode failed, falling back to legacy: broken.webp"));
  EXPECT_EQ(lines.back().colour, QColor(204, 102, 0));
  EXPECT_TRUE(lines.front().text.startsWith(QStringLiteral("[webp] Decode failed: broken.webp: ")));

  // A canvas past the limits makes no placeholder.
  const FolderItem giant = write(QStringLiteral("giant.webp"), WebPFixtures::animated(sample(4, 4), 16385, 100));
  const auto big = Globals::LoadMyPictureSmart(&giant);
  ASSERT_NE(big, nullptr);
  EXPECT_EQ(big->Width(), 0);
}

}  // namespace
