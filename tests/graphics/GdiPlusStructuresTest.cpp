#include "graphics/GdiPlus.h"

#include <gtest/gtest.h>

#include <cstring>

TEST(GdiPlusStructures, AddressFieldsOnEightByteBoundaries) {
  EXPECT_EQ(offsetof(GdiPlus::PropertyItem, value), 16u);
  EXPECT_EQ(offsetof(GdiPlus::BitmapData, Scan0), 16u);
  EXPECT_EQ(offsetof(GdiPlus::EncoderParameter, Value), 24u);
  EXPECT_EQ(sizeof(GdiPlus::PropertyItem), 24u);
  EXPECT_EQ(sizeof(GdiPlus::ColorPalette), 16u);
}

TEST(GdiPlusStructures, BytesRoundTrip) {
  GdiPlus::PropertyItem item;
  item.id = 0x5100;
  item.length = 4;
  item.type = 3;
  item.value = 0x1122334455667788ull;
  const QByteArray bytes = item.toBytes();
  ASSERT_EQ(bytes.size(), 24);
  EXPECT_EQ(bytes.mid(10, 6), QByteArray(6, '\0'));  // padding is written as zero
  GdiPlus::PropertyItem back;
  ASSERT_TRUE(back.setFromBytes(bytes));
  EXPECT_EQ(back.toBytes(), bytes);
  EXPECT_EQ(back.value, item.value);
  EXPECT_FALSE(back.setFromBytes(bytes.left(23)));

  GdiPlus::ColorPalette palette;
  palette.Count = 2;
  palette.Entries[0] = 0xFF000000u;
  palette.Entries[1] = 0xFFFFFFFFu;
  const QByteArray pb = palette.toBytes();
  ASSERT_EQ(pb.size(), 16);
  GdiPlus::ColorPalette pback;
  ASSERT_TRUE(pback.setFromBytes(pb));
  EXPECT_EQ(pback.Count, 2u);
  EXPECT_EQ(pback.Entries[1], 0xFFFFFFFFu);

  GdiPlus::HueSaturationLightnessParams hsl{10, -20, 30};
  const QByteArray hb = hsl.toBytes();
  ASSERT_EQ(hb.size(), 12);
  std::int32_t second;
  std::memcpy(&second, hb.constData() + 4, 4);
  EXPECT_EQ(second, -20);
}

TEST(GdiPlusStructures, ClsidLayoutAndEndianSwap) {
  GdiPlus::CLSID id;
  id.Data1 = 0x633C80A4;
  id.Data2 = 0x1843;
  id.Data3 = 0x482B;
  id.setData4(QByteArray::fromHex("9EF2BE2834C5FDD4"));
  EXPECT_EQ(id.toBytes().toHex(), QByteArray("a4803c6343182b489ef2be2834c5fdd4"));
  id.EndianSwap();
  EXPECT_EQ(id.toBytes().toHex(), QByteArray("633c80a41843482b9ef2be2834c5fdd4"));
  id.setData4(QByteArray("\x01\x02", 2));  // a short string leaves the rest zero
  EXPECT_EQ(id.toBytes().right(8).toHex(), QByteArray("0102000000000000"));

  GdiPlus::BlurParams blur{2.0f, 1};
  blur.EndianSwap();
  EXPECT_EQ(blur.toBytes().toHex(), QByteArray("4000000000000001"));
}
