#include "common/FastBuffer.h"
#include "common/RuntimeException.h"

#include <gtest/gtest.h>

TEST(FastBuffer, DoublesItsCapacityUntilTheBytesFit) {
  FastBuffer four(4);
  four.AppendString(QByteArrayLiteral("abcde"));
  EXPECT_EQ(four.data().size(), 8);
  EXPECT_EQ(four.StringValue(), QByteArrayLiteral("abcde"));

  FastBuffer sixtyFour(64);
  sixtyFour.AppendString(QByteArray(100, 'x'));
  EXPECT_EQ(sixtyFour.data().size(), 128);
  EXPECT_EQ(sixtyFour.LenB(), 100);

  // Doubling an empty block would never reach the size needed.
  FastBuffer empty(0);
  empty.AppendString(QByteArrayLiteral("12345"));
  EXPECT_EQ(empty.StringValue(), QByteArrayLiteral("12345"));
  EXPECT_GE(empty.data().size(), 5);

  FastBuffer fromEmptyText{QByteArray()};
  fromEmptyText.AppendByte(std::uint8_t('z'));
  EXPECT_EQ(fromEmptyText.StringValue(), QByteArrayLiteral("z"));
}

TEST(FastBuffer, ByteByByteKeepsEveryByteAndGrowsGeometrically) {
  FastBuffer buffer(1);
  QByteArray expected;
  for (int i = 0; i < 100000; ++i) {
    const auto byte = std::uint8_t(i * 7);  // zero bytes included
    buffer.AppendByte(byte);
    expected.append(char(byte));
  }
  EXPECT_EQ(buffer.StringValue(), expected);
  EXPECT_EQ(buffer.data().size(), 131072);  // 1 doubled 17 times
}

TEST(FastBuffer, StringValueIsExactlyTheBytesInUse) {
  FastBuffer buffer(256);
  buffer.AppendString(QByteArrayLiteral("ab"));
  buffer.AppendByte(QByteArrayLiteral("cXYZ"));  // the first byte only
  buffer.AppendByte(QByteArray());               // nothing
  buffer.AppendByte(std::uint8_t(0));
  EXPECT_EQ(buffer.LenB(), 4);
  EXPECT_EQ(buffer.StringValue(), QByteArray("abc\0", 4));
  const QByteArray converted = buffer;
  EXPECT_EQ(converted, buffer.StringValue());
  EXPECT_EQ(buffer.data().size(), 256);
}

TEST(FastBuffer, ConstructorsAndConversionFromText) {
  const FastBuffer fromText(QByteArrayLiteral("hello"));
  EXPECT_EQ(fromText.LenB(), 5);
  EXPECT_EQ(fromText.data().size(), 5);
  EXPECT_EQ(fromText.StringValue(), QByteArrayLiteral("hello"));

  FastBuffer blockless(0);
  blockless = QByteArrayLiteral("abc");
  EXPECT_EQ(blockless.data().size(), 255);
  EXPECT_EQ(blockless.StringValue(), QByteArrayLiteral("abc"));

  FastBuffer used(64);
  used.AppendString(QByteArrayLiteral("old content"));
  used = QByteArrayLiteral("new");
  EXPECT_EQ(used.data().size(), 64);
  EXPECT_EQ(used.StringValue(), QByteArrayLiteral("new"));
}

TEST(FastBuffer, LengthMayOnlyBeLowered) {
  FastBuffer buffer(16);
  buffer.AppendString(QByteArrayLiteral("a,b,c,"));
  buffer.setBinaryLength(buffer.LenB() - 1);  // drop the last separator
  EXPECT_EQ(buffer.StringValue(), QByteArrayLiteral("a,b,c"));
  EXPECT_THROW(buffer.setBinaryLength(6), OutOfBoundsException);
  EXPECT_THROW(buffer.setBinaryLength(-1), OutOfBoundsException);
  buffer.setBinaryLength(0);
  EXPECT_TRUE(buffer.StringValue().isEmpty());
  EXPECT_EQ(buffer.data().size(), 16);
  buffer.AppendString(QByteArrayLiteral("again"));
  EXPECT_EQ(buffer.StringValue(), QByteArrayLiteral("again"));
}
