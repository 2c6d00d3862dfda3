#include "graphics/GdiPlusBitmap.h"
#include "graphics/GdiPlusRect.h"

#include <QImage>

#include <gtest/gtest.h>

#include <cstring>

using GdiPlus::Status;

namespace {
// The caller's 32-byte lock record between guard bytes.
struct GuardedRecord {
  unsigned char before[64];
  GdiPlus::BitmapData data;
  unsigned char after[96];
};
bool guardsIntact(const GuardedRecord& r) {
  for (unsigned char b : r.before) {
    if (b != 0xCC) return false;
  }
  for (unsigned char b : r.after) {
    if (b != 0xCC) return false;
  }
  return true;
}
}  // namespace

// libgdiplus writes its own bookkeeping past the public 32 bytes of the lock
// record; the binding hands it a larger record of its own, so nothing around
// the caller's record changes.
TEST(GdiPlusLockBits, NothingIsWrittenPastThePublicRecord) {
  QImage image(16, 8, QImage::Format_ARGB32_Premultiplied);
  image.fill(0x80800000u);
  GdiPlusBitmap bitmap(16, 8, image.bytesPerLine(), GdiPlus::PixelFormat::Format32bppPARGB, image.bits());
  ASSERT_EQ(bitmap.GetLastStatus(), Status::Ok);

  GuardedRecord record;
  std::memset(static_cast<void*>(&record), 0xCC, sizeof record);
  record.data = GdiPlus::BitmapData{};
  GdiPlusRect area(2, 1, 4, 3);
  ASSERT_EQ(bitmap.LockBits(&area, GdiPlus::ImageLockMode::Read, GdiPlus::PixelFormat::Format32bppPARGB, &record.data),
            Status::Ok);
  EXPECT_TRUE(guardsIntact(record));
  EXPECT_EQ(record.data.Width, 4u);
  EXPECT_EQ(record.data.Height, 3u);
  EXPECT_GE(record.data.Stride, 16);
  EXPECT_EQ(record.data.PixelFormat, GdiPlus::PixelFormat::Format32bppPARGB);
  std::uint32_t first = 0;
  std::memcpy(&first, reinterpret_cast<const void*>(record.data.Scan0), 4);
  EXPECT_EQ(first, 0x80800000u);

  ASSERT_EQ(bitmap.UnlockBits(&record.data), Status::Ok);
  EXPECT_TRUE(guardsIntact(record));
  // A record that holds no lock is refused.
  EXPECT_EQ(bitmap.UnlockBits(&record.data), Status::InvalidParameter);
  EXPECT_EQ(
      bitmap.LockBits(nullptr, GdiPlus::ImageLockMode::Read, GdiPlus::PixelFormat::Format32bppPARGB, &record.data),
      Status::InvalidParameter);
}

TEST(GdiPlusLockBits, WritesThroughALockReachTheSharedPixels) {
  QImage image(4, 4, QImage::Format_ARGB32_Premultiplied);
  image.fill(0);
  GdiPlusBitmap bitmap(4, 4, image.bytesPerLine(), GdiPlus::PixelFormat::Format32bppPARGB, image.bits());
  GdiPlusRect all(0, 0, 4, 4);
  GdiPlus::BitmapData data;
  ASSERT_EQ(bitmap.LockBits(&all, GdiPlus::ImageLockMode::Write, GdiPlus::PixelFormat::Format32bppPARGB, &data),
            Status::Ok);
  const std::uint32_t blue = 0xFF0000FFu;
  std::memcpy(reinterpret_cast<unsigned char*>(data.Scan0) + data.Stride + 4, &blue, 4);
  ASSERT_EQ(bitmap.UnlockBits(&data), Status::Ok);
  EXPECT_EQ(image.pixel(1, 1), 0xFF0000FFu);
}
