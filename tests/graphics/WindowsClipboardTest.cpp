// Clipboard pictures through the Windows clipboard calls over the
// framework's clipboard: 32-bit bitmaps with their alpha, refused blocks,
// the framework picture, the first copied file, and copying a picture.
#include "common/RuntimeException.h"
#include "graphics/MyPicture.h"
#include "graphics/WindowsClipboard.h"
#include "platform/win32/Clipboard.h"
#include "tests/graphics/MyPictureFixtures.h"

#include <QClipboard>
#include <QFile>
#include <QGuiApplication>
#include <QMimeData>
#include <QTemporaryDir>
#include <QUrl>

#include <gtest/gtest.h>

#include <cstring>

using namespace MyPictureFixtures;

namespace {

// The header of a device-independent bitmap, then its pixel bytes.
struct Dib {
  std::uint32_t size = 40;
  std::int32_t width = 2;
  std::int32_t height = 2;
  std::uint16_t bits = 32;
  std::uint32_t compression = 0;
  std::uint32_t sizeImage = 0;
  QByteArray masks;  // after the header (BI_BITFIELDS)
  QByteArray pixels;

  [[nodiscard]] QByteArray bytes() const {
    QByteArray block(std::max<qsizetype>(size, 24), '\0');
    const auto put = [&block](qsizetype at, const void* value, std::size_t n) {
      std::memcpy(block.data() + at, value, n);
    };
    put(0, &size, 4);
    put(4, &width, 4);
    put(8, &height, 4);
    const std::uint16_t planes = 1;
    put(12, &planes, 2);
    put(14, &bits, 2);
    put(16, &compression, 4);
    put(20, &sizeImage, 4);
    return block + masks + pixels;
  }
};

// Blue, green, red, alpha (premultiplied) for each pixel.
QByteArray pixelBytes(std::initializer_list<std::uint32_t> argb) {
  QByteArray bytes;
  for (const std::uint32_t p : argb) bytes.append(reinterpret_cast<const char*>(&p), 4);
  return bytes;
}

class WindowsClipboardTest : public ::testing::Test {
 protected:
  void SetUp() override { QGuiApplication::clipboard()->clear(); }
  void TearDown() override { QGuiApplication::clipboard()->clear(); }

  // Puts the raw bitmap on the clipboard, beside what is there.
  static void putDib(const QByteArray& dib) {
    const Win32::HGLOBAL block = Win32::GlobalAlloc(Win32::GMEM_MOVEABLE, Win32::SIZE_T(dib.size()));
    std::memcpy(Win32::GlobalLock(block), dib.constData(), std::size_t(dib.size()));
    Win32::GlobalUnlock(block);
    Win32::OpenClipboard(0);
    ASSERT_EQ(Win32::SetClipboardData(Win32::CF_DIB, block), block);
    Win32::CloseClipboard();
  }
};

}  // namespace

TEST_F(WindowsClipboardTest, BottomUpBitmapKeepsItsAlpha) {
  Dib dib;
  // Stored bottom row first.
  dib.pixels = pixelBytes({0x80800000, 0xFF00FF00, 0xFF0000FF, 0x00000000});
  putDib(dib.bytes());
  const auto picture = WindowsClipboard::picFromClipboard();
  ASSERT_TRUE(picture);
  EXPECT_EQ(picture->Width(), 2);
  EXPECT_EQ(picture->Height(), 2);
  EXPECT_EQ(argbAt(*picture, 0, 0), 0xFF0000FFU);
  EXPECT_EQ(alphaOf(argbAt(*picture, 1, 0)), 0);
  EXPECT_EQ(argbAt(*picture, 0, 1), 0x80FF0000U);
  EXPECT_EQ(argbAt(*picture, 1, 1), 0xFF00FF00U);
}

TEST_F(WindowsClipboardTest, DibShapes) {
  struct Case {
    const char* name;
    Dib dib;
    bool picture;
  };
  Dib bitfields;
  bitfields.compression = 3;
  bitfields.masks = QByteArray(12, char(0x7F));
  bitfields.pixels = pixelBytes({0xFF0000FF, 0xFF0000FF, 0xFF0000FF, 0xFF0000FF});
  Dib topDown = bitfields;
  topDown.compression = 0;
  topDown.masks.clear();
  topDown.height = -2;
  Dib truncated = topDown;
  truncated.height = 2;
  truncated.pixels.chop(1);
  Dib shortSize = topDown;
  shortSize.height = 2;
  shortSize.sizeImage = 8;
  Dib wide = topDown;
  wide.width = 100000;
  Dib rgb24 = topDown;
  rgb24.bits = 24;
  Dib smallHeader = topDown;
  smallHeader.size = 12;
  const Case cases[] = {
      {"bitfields: data at 52", bitfields, true},
      {"top-down", topDown, true},
      {"shorter than it claims", truncated, false},
      {"biSizeImage too small", shortSize, false},
      {"too wide", wide, false},
      {"24-bit", rgb24, false},
      {"small header", smallHeader, false},
  };
  for (const Case& c : cases) {
    QGuiApplication::clipboard()->clear();
    putDib(c.dib.bytes());
    const auto picture = WindowsClipboard::picFromClipboard();
    EXPECT_EQ(picture != nullptr, c.picture) << c.name;
    if (picture && c.picture) {
      EXPECT_EQ(argbAt(*picture, 1, 1), 0xFF0000FFU) << c.name;
    }
  }
}

TEST_F(WindowsClipboardTest, AllZeroAlphaIsAScreenshotNotInvisible) {
  Dib dib;
  dib.pixels = pixelBytes({0x00102030, 0x00102030, 0x00102030, 0x00102030});
  putDib(dib.bytes());
  const auto picture = WindowsClipboard::picFromClipboard();
  ASSERT_TRUE(picture);
  EXPECT_EQ(argbAt(*picture, 0, 0), 0xFF102030U);
}

TEST_F(WindowsClipboardTest, A24BitBitmapFallsBackToTheFrameworkPicture) {
  QGuiApplication::clipboard()->setImage(solid(3, 1, 0xFF00FF00));
  Dib rgb24;
  rgb24.bits = 24;
  rgb24.pixels = QByteArray(16, '\0');
  putDib(rgb24.bytes());
  const auto picture = WindowsClipboard::picFromClipboard();
  ASSERT_TRUE(picture);
  EXPECT_EQ(picture->Width(), 3);
  EXPECT_EQ(picture->GetPixelFormat(), MyPicture::PixelFormat32bppARGB);
}

TEST_F(WindowsClipboardTest, FirstCopiedFileAndAnEmptyClipboard) {
  EXPECT_FALSE(WindowsClipboard::picFromClipboard());
  EXPECT_FALSE(WindowsClipboard::picFromClipboardFile());
  QTemporaryDir dir;
  const QString first = dir.filePath(QStringLiteral("bild-\u00e4\u00f6.png"));
  const QString second = dir.filePath(QStringLiteral("second.png"));
  ASSERT_TRUE(solid(5, 4, 0xFFFF0000).save(first, "PNG"));
  ASSERT_TRUE(solid(1, 1, 0xFF0000FF).save(second, "PNG"));
  auto* files = new QMimeData;
  files->setUrls({QUrl::fromLocalFile(first), QUrl::fromLocalFile(second)});
  QGuiApplication::clipboard()->setMimeData(files);
  const auto picture = WindowsClipboard::picFromClipboard();
  ASSERT_TRUE(picture);
  EXPECT_EQ(picture->Width(), 5);
  EXPECT_EQ(argbAt(*picture, 4, 3), 0xFFFF0000U);

  const QString text = dir.filePath(QStringLiteral("notes.txt"));
  QFile notes(text);
  ASSERT_TRUE(notes.open(QIODevice::WriteOnly));
  notes.write("not a picture");
  notes.close();
  auto* other = new QMimeData;
  other->setUrls({QUrl::fromLocalFile(text)});
  QGuiApplication::clipboard()->setMimeData(other);
  EXPECT_FALSE(WindowsClipboard::picFromClipboardFile());
}

TEST_F(WindowsClipboardTest, CopiedPictureRoundTripsWithItsTranslucency) {
  auto picture = pictureOf(solid(3, 2, qRgba(200, 100, 50, 128)));
  WindowsClipboard::picToClipboard(picture.get());
  const QImage onClipboard = QGuiApplication::clipboard()->image();
  ASSERT_EQ(onClipboard.size(), QSize(3, 2));
  const auto back = WindowsClipboard::picFromClipboard();
  ASSERT_TRUE(back);
  const std::uint32_t p = argbAt(*back, 2, 1);
  EXPECT_EQ(alphaOf(p), 128);
  EXPECT_NEAR(redOf(p), 200, 2);
  EXPECT_NEAR(greenOf(p), 100, 2);
  EXPECT_THROW(WindowsClipboard::picToClipboard(nullptr), NilObjectException);
}
