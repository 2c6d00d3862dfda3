#pragma once
// A drawing surface for GDI+ tests: a zeroed premultiplied QImage whose
// pixels a GDI+ bitmap shares, a graphics object on it, and pixel read-back
// through the bitmap's lock.
#include "graphics/GdiPlusBitmap.h"
#include "graphics/GdiPlusGraphics.h"
#include "graphics/GdiPlusRect.h"

#include <QImage>

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <memory>

class GdiPlusCanvas {
 public:
  explicit GdiPlusCanvas(int width = 200, int height = 100)
      : image(width, height, QImage::Format_ARGB32_Premultiplied) {
    image.fill(0);
    bitmap = std::make_unique<GdiPlusBitmap>(width, height, image.bytesPerLine(),
                                             GdiPlus::PixelFormat::Format32bppPARGB, image.bits());
    graphics = std::make_unique<GdiPlusGraphics>(bitmap.get());
  }

  // The premultiplied AARRGGBB value at (x, y), read through a lock of the
  // whole bitmap.
  std::uint32_t pixel(int x, int y) {
    GdiPlusRect all(0, 0, image.width(), image.height());
    GdiPlus::BitmapData data;
    EXPECT_EQ(bitmap->LockBits(&all, GdiPlus::ImageLockMode::Read, GdiPlus::PixelFormat::Format32bppPARGB, &data),
              GdiPlus::Status::Ok);
    std::uint32_t value = 0;
    const auto* row = reinterpret_cast<const unsigned char*>(data.Scan0) + std::int64_t{y} * data.Stride;
    std::memcpy(&value, row + 4 * x, 4);
    EXPECT_EQ(bitmap->UnlockBits(&data), GdiPlus::Status::Ok);
    return value;
  }

  static int alpha(std::uint32_t p) { return int(p >> 24); }
  static int red(std::uint32_t p) { return int((p >> 16) & 0xFF); }
  static int green(std::uint32_t p) { return int((p >> 8) & 0xFF); }
  static int blue(std::uint32_t p) { return int(p & 0xFF); }

  QImage image;
  std::unique_ptr<GdiPlusBitmap> bitmap;
  std::unique_ptr<GdiPlusGraphics> graphics;
};
