// Images read from files (decoded by Qt through the binding), their frames,
// palette, frame delays and properties.
#include "graphics/GdiPlusBitmap.h"
#include "graphics/GdiPlusColor.h"
#include "graphics/GdiPlusImage.h"
#include "graphics/GdiPlusRectF.h"
#include "graphics/GdiPlusSizeF.h"
#include "tests/graphics/GdiPlusPictureFiles.h"

#include "common/RuntimeException.h"

#include <gtest/gtest.h>

#include <cstring>

using GdiPlus::Status;

namespace {

std::uint32_t rawFormatOf(GdiPlusImage& image) {
  GdiPlus::CLSID format;
  EXPECT_EQ(image.GetRawFormat(format), Status::Ok);
  return format.Data1;
}

std::uint32_t pixelAt(GdiPlusBitmap& bitmap, int x, int y) {
  GdiPlusColor color;
  EXPECT_EQ(bitmap.GetPixel(x, y, &color), Status::Ok);
  return color.GetValue();
}

GdiPlus::CLSID firstDimension(GdiPlusImage& image) {
  const std::int64_t count = image.GetFrameDimensionsCount();
  EXPECT_EQ(count, 1);
  std::vector<GdiPlus::CLSID> dimensions(1);
  EXPECT_EQ(image.GetFrameDimensionsList(dimensions, count), Status::Ok);
  return dimensions[0];
}

}  // namespace

TEST(GdiPlusImage, AnimatedGifHasEveryFrameAndEveryDelay) {
  GdiPlusPictureFiles files;
  GdiPlusBitmap bitmap(files.write("anim2.gif", GdiPlusPictureFiles::animatedGif()), false);
  ASSERT_EQ(bitmap.GetLastStatus(), Status::Ok);
  EXPECT_EQ(bitmap.GetWidth(), 2);
  EXPECT_EQ(bitmap.GetHeight(), 2);
  EXPECT_EQ(rawFormatOf(bitmap), 0xB96B3CB0u);

  const GdiPlus::CLSID time = firstDimension(bitmap);
  EXPECT_EQ(time.Data1, 0x6AEDBD6Du);
  EXPECT_EQ(bitmap.GetFrameCount(time), 2);

  // The frame-delay item holds one delay per frame, so callers that count a
  // picture as animated by its size (above 28 bytes) see the animation.
  const std::int64_t size = bitmap.GetPropertyItemSize(0x5100);
  ASSERT_EQ(size, 32);
  QByteArray block(size, '\0');
  ASSERT_EQ(bitmap.GetPropertyItem(0x5100, size, &block), Status::Ok);
  GdiPlus::PropertyItem item;
  ASSERT_TRUE(item.setFromBytes(block.left(24)));
  EXPECT_EQ(item.id, 0x5100u);
  EXPECT_EQ(item.length, 8u);
  EXPECT_EQ(item.value, reinterpret_cast<std::uintptr_t>(block.constData() + 24));
  std::uint32_t delays[2] = {};
  std::memcpy(delays, block.constData() + 24, 8);
  EXPECT_EQ(delays[0], 10u);
  EXPECT_EQ(delays[1], 20u);

  EXPECT_EQ(pixelAt(bitmap, 0, 0), 0xFFFF0000u);
  ASSERT_EQ(bitmap.SelectActiveFrame(time, 1), Status::Ok);
  EXPECT_EQ(pixelAt(bitmap, 0, 0), 0xFF0000FFu);
  EXPECT_EQ(bitmap.SelectActiveFrame(time, 2), Status::InvalidParameter);
}

TEST(GdiPlusImage, GifPaletteComesFromTheFile) {
  GdiPlusPictureFiles files;
  const auto image = GdiPlusImage::FromFile(files.write("anim2.gif", GdiPlusPictureFiles::animatedGif()), false);
  ASSERT_EQ(image->GetLastStatus(), Status::Ok);
  const std::int64_t size = image->GetPaletteSize();
  ASSERT_EQ(size, 8 + 4 * 4);
  QByteArray block(size, '\0');
  ASSERT_EQ(image->GetPalette(&block, size), Status::Ok);
  std::uint32_t count = 0;
  std::uint32_t entries[4] = {};
  std::memcpy(&count, block.constData() + 4, 4);
  std::memcpy(entries, block.constData() + 8, 16);
  EXPECT_EQ(count, 4u);
  EXPECT_EQ(entries[0], 0xFFFF0000u);
  EXPECT_EQ(entries[1], 0xFF0000FFu);
  EXPECT_EQ(entries[3], 0xFFFFFFFFu);
  // A size beyond the caller's block never reaches GDI+.
  QByteArray small(8, '\0');
  EXPECT_EQ(image->GetPalette(&small, size), Status::InvalidParameter);
  EXPECT_THROW((void)image->GetPalette(nullptr, size), NilObjectException);
}

// Paletted PNG files keep their colour table (Qt keeps it for them).
TEST(GdiPlusImage, PalettedPngPaletteComesFromTheFile) {
  QImage indexed(2, 1, QImage::Format_Indexed8);
  indexed.setColorTable({qRgb(255, 0, 0), qRgb(0, 0, 255), qRgb(0, 255, 0)});
  indexed.setPixel(0, 0, 1);
  indexed.setPixel(1, 0, 2);
  GdiPlusPictureFiles files;
  GdiPlusBitmap bitmap(files.write("p.png", GdiPlusPictureFiles::encoded(indexed, "PNG")), false);
  ASSERT_EQ(bitmap.GetLastStatus(), Status::Ok);
  EXPECT_EQ(pixelAt(bitmap, 0, 0), 0xFF0000FFu);
  const std::int64_t size = bitmap.GetPaletteSize();
  ASSERT_GE(size, 8 + 4 * 3);
  QByteArray block(size, '\0');
  ASSERT_EQ(bitmap.GetPalette(&block, size), Status::Ok);
  std::uint32_t entries[3] = {};
  std::memcpy(entries, block.constData() + 8, 12);
  EXPECT_EQ(entries[0], 0xFFFF0000u);
  EXPECT_EQ(entries[1], 0xFF0000FFu);
  EXPECT_EQ(entries[2], 0xFF00FF00u);
}

TEST(GdiPlusImage, RasterFilesKeepTheirFormatAndPixels) {
  QImage source(3, 2, QImage::Format_ARGB32);
  source.fill(0xFF102030u);
  source.setPixel(2, 1, 0x80FF0000u);
  struct Case {
    const char* name;
    const char* format;
    std::uint32_t raw;
    bool exact;
  };
  const Case cases[] = {
      {"a.png", "PNG", 0xB96B3CAF, true}, {"a.bmp", "BMP", 0xB96B3CAB, false}, {"a.jpg", "JPEG", 0xB96B3CAE, false}};
  GdiPlusPictureFiles files;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    GdiPlusBitmap bitmap(files.write(c.name, GdiPlusPictureFiles::encoded(source, c.format)), true);
    ASSERT_EQ(bitmap.GetLastStatus(), Status::Ok);
    EXPECT_EQ(bitmap.GetWidth(), 3);
    EXPECT_EQ(bitmap.GetHeight(), 2);
    EXPECT_EQ(rawFormatOf(bitmap), c.raw);
    if (c.exact) {
      EXPECT_EQ(pixelAt(bitmap, 0, 0), 0xFF102030u);
      EXPECT_EQ(pixelAt(bitmap, 2, 1), 0x80FF0000u);
    }
  }
}

// Outside pictures never reach libgdiplus's decoders: what Qt does not read
// here (TIFF, metafiles, anything unknown) is refused as undecodable.
TEST(GdiPlusImage, TiffMetafilesAndUnknownBytesAreRefused) {
  GdiPlusPictureFiles files;
  QByteArray emf(88, '\0');
  emf[0] = 1;
  emf.replace(40, 4, " EMF");
  const QByteArray refused[] = {QByteArray("II*\0\x08\0\0\0", 8), QByteArray("MM\0*", 4),
                                QByteArray("\xd7\xcd\xc6\x9a\0\0", 6), emf, QByteArray("hello")};
  int n = 0;
  for (const QByteArray& bytes : refused) {
    SCOPED_TRACE(n);
    const QString path = files.write(QStringLiteral("f%1.png").arg(n++), bytes);
    const auto image = GdiPlusImage::FromFile(path, false);
    EXPECT_EQ(image->GetLastStatus(), Status::OutOfMemory);
    EXPECT_EQ(image->Handle(), 0u);
    EXPECT_EQ(image->GetWidth(), 0);
    EXPECT_EQ(image->Clone(), nullptr);
  }
  const auto missing = GdiPlusBitmap::FromFile(files.write("x", "") + "-missing", false);
  EXPECT_NE(missing->GetLastStatus(), Status::Ok);
  EXPECT_EQ(missing->Handle(), 0u);
}

TEST(GdiPlusImage, PicturesBeyondTheLimitsAreRefused) {
  QImage tall(1, 16385, QImage::Format_Mono);
  tall.fill(0);
  GdiPlusPictureFiles files;
  const auto image = GdiPlusImage::FromFile(files.write("tall.png", GdiPlusPictureFiles::encoded(tall, "PNG")), false);
  EXPECT_EQ(image->GetLastStatus(), Status::OutOfMemory);
  EXPECT_EQ(image->Handle(), 0u);
}

TEST(GdiPlusImage, CloneOfABitmapIsAPlainImageWithItsOwnCopy) {
  GdiPlusBitmap bitmap(4, 3, GdiPlus::PixelFormat::Format32bppARGB);
  GdiPlusColor red(0xFFFF0000u);
  ASSERT_EQ(bitmap.SetPixel(1, 1, &red), Status::Ok);
  const std::shared_ptr<GdiPlusImage> copy = bitmap.Clone();
  ASSERT_NE(copy, nullptr);
  EXPECT_NE(copy->Handle(), bitmap.Handle());
  EXPECT_EQ(copy->GetWidth(), 4);
  EXPECT_EQ(copy->GetPixelFormat(), GdiPlus::PixelFormat::Format32bppARGB);
  EXPECT_EQ(copy->GetType(), GdiPlus::ImageType::Bitmap);

  GdiPlusRectF bounds;
  GdiPlus::Unit unit = GdiPlus::Unit::World;
  EXPECT_EQ(copy->GetBounds(&bounds, unit), Status::Ok);
  EXPECT_FLOAT_EQ(bounds.Width(), 4);
  EXPECT_EQ(unit, GdiPlus::Unit::Pixel);
  GdiPlusSizeF size;
  EXPECT_EQ(copy->GetPhysicalDimension(&size), Status::Ok);
  EXPECT_FLOAT_EQ(size.Height(), 3);
  EXPECT_EQ(copy->GetBounds(nullptr, unit), Status::InvalidParameter);
  EXPECT_EQ(copy->GetPhysicalDimension(nullptr), Status::InvalidParameter);
  EXPECT_EQ(copy->GetLastStatus(), Status::InvalidParameter);
  EXPECT_EQ(copy->GetLastStatus(), Status::Ok);
}

TEST(GdiPlusImage, RotateFlipTurnsThePixels) {
  GdiPlusBitmap bitmap(3, 1, GdiPlus::PixelFormat::Format32bppARGB);
  GdiPlusColor red(0xFFFF0000u);
  ASSERT_EQ(bitmap.SetPixel(0, 0, &red), Status::Ok);
  ASSERT_EQ(bitmap.RotateFlip(GdiPlus::RotateFlipType::Rotate90FlipNone), Status::Ok);
  EXPECT_EQ(bitmap.GetWidth(), 1);
  EXPECT_EQ(bitmap.GetHeight(), 3);
  EXPECT_EQ(pixelAt(bitmap, 0, 0), 0xFFFF0000u);
  ASSERT_EQ(bitmap.RotateFlip(GdiPlus::RotateFlipType::RotateNoneFlipX), Status::Ok);
  ASSERT_EQ(bitmap.RotateFlip(GdiPlus::RotateFlipType::Rotate180FlipNone), Status::Ok);
  EXPECT_EQ(pixelAt(bitmap, 0, 2), 0xFFFF0000u);
}

TEST(GdiPlusEncoderParameters, BlockHoldsTheCountAndEntries) {
  GdiPlusEncoderParameters none(0);
  EXPECT_EQ(none.Operator_Convert().size(), 8);
  EXPECT_EQ(none.Count(), 0u);

  GdiPlusEncoderParameters two(2);
  EXPECT_EQ(two.Operator_Convert().size(), 8 + 64);
  GdiPlus::EncoderParameter quality;
  quality.Guid.Data1 = 0x1d5be4b5;
  quality.NumberOfValues = 1;
  quality.Type = 4;
  two.SetParameter(1, quality);
  GdiPlus::EncoderParameter read;
  two.GetParameter(1, read);
  EXPECT_EQ(read.toBytes(), quality.toBytes());
  EXPECT_EQ(two.Operator_Convert().mid(8 + 32, 4), QByteArray("\xb5\xe4\x5b\x1d", 4));
  EXPECT_THROW(two.GetParameter(2, read), OutOfBoundsException);
  EXPECT_THROW(two.SetParameter(-1, read), OutOfBoundsException);
  // A new count drops the entries.
  two.setCount(1);
  two.GetParameter(0, read);
  EXPECT_EQ(read.NumberOfValues, 0u);
}

TEST(GdiPlusImage, PropertyListsOfAPlainBitmap) {
  GdiPlusBitmap bitmap(2, 2, GdiPlus::PixelFormat::Format32bppARGB);
  EXPECT_EQ(bitmap.GetPropertyCount(), 0);
  std::int64_t total = -1;
  std::int64_t count = -1;
  EXPECT_EQ(bitmap.GetPropertySize(total, count), Status::Ok);
  EXPECT_EQ(count, 0);
  // A failed list call leaves the caller's list as it was (libgdiplus
  // refuses lists of no entries).
  std::vector<std::uint32_t> ids = {7};
  EXPECT_NE(bitmap.GetPropertyIdList(0, &ids), Status::Ok);
  EXPECT_EQ(ids, std::vector<std::uint32_t>{7});
  std::vector<GdiPlus::PropertyItem> items(1);
  QByteArray values;
  EXPECT_NE(bitmap.GetAllPropertyItems(total, count, &items, &values), Status::Ok);
  EXPECT_EQ(items.size(), 1u);
  // A record count the block cannot hold never reaches GDI+.
  EXPECT_EQ(bitmap.GetAllPropertyItems(10, 1, &items, &values), Status::InvalidParameter);
  QByteArray small(4, '\0');
  EXPECT_EQ(bitmap.GetPropertyItem(0x5100, 32, &small), Status::InvalidParameter);
}
