// Bitmaps: pixels, locks in the stored and the other 32-bit format, area
// copies in the asked format, and the calls that refuse without GDI+.
#include "common/RuntimeException.h"
#include "graphics/GdiPlusBitmap.h"
#include "graphics/GdiPlusColor.h"
#include "graphics/GdiPlusGraphics.h"
#include "graphics/GdiPlusRect.h"
#include "graphics/GdiPlusRectF.h"

#include <QImage>

#include <gtest/gtest.h>

#include <cstring>

using GdiPlus::ImageLockMode;
using GdiPlus::PixelFormat;
using GdiPlus::Status;

namespace {

std::uint32_t pixelAt(GdiPlusBitmap& bitmap, int x, int y) {
  GdiPlusColor color;
  EXPECT_EQ(bitmap.GetPixel(x, y, &color), Status::Ok);
  return color.GetValue();
}

// The four bytes of pixel (x, y) of a lock, in memory order.
QByteArray bytesAt(const GdiPlus::BitmapData& data, int x, int y) {
  return QByteArray(reinterpret_cast<const char*>(data.Scan0) + std::int64_t{y} * data.Stride + 4 * x, 4);
}

}  // namespace

TEST(GdiPlusBitmap, PremultipliedPixelsLockedAsStraightAreUnpremultiplied) {
  GdiPlusBitmap bitmap(2, 2, PixelFormat::Format32bppPARGB);
  GdiPlusColor halfRed(0x80FF0000u);
  ASSERT_EQ(bitmap.SetPixel(0, 0, &halfRed), Status::Ok);
  GdiPlusRect all(0, 0, 2, 2);

  GdiPlus::BitmapData data;
  ASSERT_EQ(bitmap.LockBits(&all, ImageLockMode::Read, PixelFormat::Format32bppARGB, &data), Status::Ok);
  EXPECT_EQ(bytesAt(data, 0, 0), QByteArray("\x00\x00\xff\x80", 4));
  // Writes under a read lock are lost, as in GDI+.
  std::memset(reinterpret_cast<void*>(data.Scan0), 0x11, 4);
  ASSERT_EQ(bitmap.UnlockBits(&data), Status::Ok);
  EXPECT_EQ(pixelAt(bitmap, 0, 0), 0x80FF0000u);

  // The stored premultiplied bytes are unchanged.
  ASSERT_EQ(bitmap.LockBits(&all, ImageLockMode::Read, PixelFormat::Format32bppPARGB, &data), Status::Ok);
  EXPECT_EQ(bytesAt(data, 0, 0), QByteArray("\x00\x00\x80\x80", 4));
  ASSERT_EQ(bitmap.UnlockBits(&data), Status::Ok);

  // A straight write through a write lock is premultiplied on unlock.
  ASSERT_EQ(bitmap.LockBits(&all, ImageLockMode(3), PixelFormat::Format32bppARGB, &data), Status::Ok);
  const unsigned char halfBlue[4] = {0xff, 0x00, 0x00, 0x80};
  std::memcpy(reinterpret_cast<unsigned char*>(data.Scan0) + data.Stride + 4, halfBlue, 4);
  ASSERT_EQ(bitmap.UnlockBits(&data), Status::Ok);
  EXPECT_EQ(pixelAt(bitmap, 1, 1), 0x800000FFu);
  EXPECT_EQ(pixelAt(bitmap, 0, 0), 0x80FF0000u);
}

TEST(GdiPlusBitmap, StraightPixelsLockedAsPremultipliedArePremultiplied) {
  GdiPlusBitmap bitmap(2, 1, PixelFormat::Format32bppARGB);
  GdiPlusColor halfRed(0x80FF0000u);
  ASSERT_EQ(bitmap.SetPixel(0, 0, &halfRed), Status::Ok);
  GdiPlusRect all(0, 0, 2, 1);
  GdiPlus::BitmapData data;
  ASSERT_EQ(bitmap.LockBits(&all, ImageLockMode::Read, PixelFormat::Format32bppPARGB, &data), Status::Ok);
  EXPECT_EQ(bytesAt(data, 0, 0), QByteArray("\x00\x00\x80\x80", 4));
  ASSERT_EQ(bitmap.UnlockBits(&data), Status::Ok);
  EXPECT_EQ(pixelAt(bitmap, 0, 0), 0x80FF0000u);

  ASSERT_EQ(bitmap.LockBits(&all, ImageLockMode::Write, PixelFormat::Format32bppPARGB, &data), Status::Ok);
  const unsigned char premultiplied[4] = {0x40, 0x00, 0x00, 0x40};
  std::memcpy(reinterpret_cast<unsigned char*>(data.Scan0) + 4, premultiplied, 4);
  ASSERT_EQ(bitmap.UnlockBits(&data), Status::Ok);
  EXPECT_EQ(pixelAt(bitmap, 1, 0), 0x400000FFu);
}

TEST(GdiPlusBitmap, AreaCloneTakesTheAskedFormat) {
  GdiPlusBitmap bitmap(4, 4, PixelFormat::Format32bppARGB);
  GdiPlusColor halfRed(0x80FF0000u);
  GdiPlusColor green(0xFF00FF00u);
  ASSERT_EQ(bitmap.SetPixel(1, 1, &halfRed), Status::Ok);
  ASSERT_EQ(bitmap.SetPixel(2, 1, &green), Status::Ok);

  const auto copy = bitmap.Clone(1, 1, 2, 2, PixelFormat::Format32bppPARGB);
  ASSERT_NE(copy, nullptr);
  EXPECT_EQ(copy->GetPixelFormat(), PixelFormat::Format32bppPARGB);
  EXPECT_EQ(static_cast<int>(copy->GetPixelFormat()), 0xE200B);
  EXPECT_EQ(copy->GetWidth(), 2);
  EXPECT_EQ(pixelAt(*copy, 0, 0), 0x80FF0000u);
  EXPECT_EQ(pixelAt(*copy, 1, 0), 0xFF00FF00u);
  EXPECT_EQ(pixelAt(*copy, 0, 1), 0u);

  // And back to straight, the same pixels.
  const auto back = copy->Clone(0, 0, 2, 2, PixelFormat::Format32bppARGB);
  ASSERT_NE(back, nullptr);
  EXPECT_EQ(back->GetPixelFormat(), PixelFormat::Format32bppARGB);
  EXPECT_EQ(pixelAt(*back, 0, 0), 0x80FF0000u);

  // A graphics object can be made on the copy (it could not on an indexed
  // one).
  GdiPlusGraphics graphics(copy.get());
  EXPECT_EQ(graphics.GetLastStatus(), Status::Ok);
}

TEST(GdiPlusBitmap, CopiesOfNothingAndTheFormsWithoutABody) {
  GdiPlusBitmap empty(0, Status::Ok);
  EXPECT_EQ(empty.Clone(0, 0, 1, 1, PixelFormat::Format32bppARGB), nullptr);
  EXPECT_NE(empty.GetLastStatus(), Status::Ok);

  GdiPlusBitmap bitmap(2, 2, PixelFormat::Format32bppARGB);
  GdiPlusRect rect(0, 0, 1, 1);
  GdiPlusRectF rectF(0, 0, 1, 1);
  (void)bitmap.SetResolution(72, 72);
  EXPECT_EQ(bitmap.Clone(&rect, PixelFormat::Format32bppARGB), nullptr);
  EXPECT_EQ(bitmap.Clone(&rectF, PixelFormat::Format32bppARGB), nullptr);
  EXPECT_EQ(bitmap.CloneS(0, 0, 1, 1, PixelFormat::Format32bppARGB), nullptr);
  EXPECT_EQ(bitmap.GetLastStatus(), Status::Ok);

  // A conversion that does not happen is not reported as done.
  GdiPlus::ColorPalette palette;
  EXPECT_EQ(bitmap.ConvertFormat(PixelFormat::Format8bppIndexed, GdiPlus::DitherType::None,
                                 GdiPlus::PaletteType::Custom, palette, 0),
            Status::NotImplemented);
  EXPECT_EQ(bitmap.InitializePalette(GdiPlus::DitherType::None, GdiPlus::PaletteType::Custom, palette),
            Status::NotImplemented);
  EXPECT_EQ(bitmap.GetPixelFormat(), PixelFormat::Format32bppARGB);
}

TEST(GdiPlusBitmap, MissingArgumentsAndOutsidePixels) {
  GdiPlusBitmap bitmap(2, 2, PixelFormat::Format32bppARGB);
  GdiPlusRect rect(0, 0, 1, 1);
  GdiPlus::BitmapData data;
  std::uintptr_t hbitmap = 77;
  EXPECT_EQ(bitmap.GetPixel(0, 0, nullptr), Status::InvalidParameter);
  EXPECT_EQ(bitmap.SetPixel(0, 0, nullptr), Status::InvalidParameter);
  EXPECT_EQ(bitmap.GetHBITMAP(nullptr, hbitmap), Status::InvalidParameter);
  EXPECT_EQ(hbitmap, 77u);
  EXPECT_EQ(bitmap.LockBits(nullptr, ImageLockMode::Read, PixelFormat::Format32bppARGB, &data),
            Status::InvalidParameter);
  EXPECT_EQ(bitmap.ApplyEffect(nullptr, nullptr), Status::InvalidParameter);
  EXPECT_EQ(bitmap.ApplyEffect(nullptr, ImageLockMode::Read, PixelFormat::Format32bppARGB, &data),
            Status::InvalidParameter);
  // libgdiplus has no effects.
  EXPECT_THROW((void)bitmap.ApplyEffect(&rect, ImageLockMode::Read, PixelFormat::Format32bppARGB, &data),
               FunctionNotFoundException);
  GdiPlusBitmap fromGraphics(4, 4, static_cast<const GdiPlusGraphics*>(nullptr));
  EXPECT_EQ(fromGraphics.GetLastStatus(), Status::InvalidParameter);
  EXPECT_EQ(fromGraphics.Handle(), 0u);
  GdiPlusCachedBitmap cached(nullptr, nullptr);
  EXPECT_EQ(cached.GetLastStatus(), Status::InvalidParameter);

  GdiPlusColor color(0x12345678u);
  EXPECT_NE(bitmap.GetPixel(5, 5, &color), Status::Ok);
  EXPECT_EQ(color.GetValue(), 0u);
}

TEST(GdiPlusBitmap, BitmapFromAGraphicsObjectAndAGdiBitmapHandle) {
  QImage image(8, 8, QImage::Format_ARGB32_Premultiplied);
  image.fill(0);
  GdiPlusBitmap surface(8, 8, image.bytesPerLine(), PixelFormat::Format32bppPARGB, image.bits());
  GdiPlusGraphics graphics(&surface);
  GdiPlusBitmap made(5, 6, &graphics);
  ASSERT_EQ(made.GetLastStatus(), Status::Ok);
  EXPECT_EQ(made.GetWidth(), 5);
  EXPECT_EQ(made.GetHeight(), 6);

  GdiPlusColor red(0xFFFF0000u);
  ASSERT_EQ(made.SetPixel(2, 3, &red), Status::Ok);
  std::uintptr_t hbitmap = 0;
  GdiPlusColor white(0xFFFFFFFFu);
  ASSERT_EQ(made.GetHBITMAP(&white, hbitmap), Status::Ok);
  ASSERT_NE(hbitmap, 0u);
  // A GDI bitmap handle here is a bitmap of the library's own.
  const auto back = GdiPlusBitmap::FromHBITMAP(hbitmap, 0);
  ASSERT_EQ(back->GetLastStatus(), Status::Ok);
  EXPECT_EQ(pixelAt(*back, 2, 3), 0xFFFF0000u);
  GdiPlusBitmap handed(hbitmap, Status::Ok);  // releases the handle
}
