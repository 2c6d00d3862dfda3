#include "common/ByteBlock.h"
#include "common/RuntimeException.h"

#include <gtest/gtest.h>

#include <limits>

namespace {

std::string dump(const QByteArray& bytes) { return bytes.toHex(' ').toStdString(); }

TEST(ByteBlock, NewBlockIsZeroFilledAndLittleEndian) {
  const ByteBlock block(qsizetype(6));
  EXPECT_EQ(block.Size(), 6);
  EXPECT_TRUE(block.LittleEndian);
  EXPECT_EQ(dump(block.Bytes()), "00 00 00 00 00 00");
  EXPECT_EQ(ByteBlock().Size(), 0);
  EXPECT_THROW(ByteBlock(qsizetype(-1)), OutOfBoundsException);
}

TEST(ByteBlock, TypedValuesFollowTheFlag) {
  struct Case {
    bool littleEndian;
    const char* u16;
    const char* u32;
    const char* u64;
  };
  const Case cases[] = {
      {true, "02 01", "04 03 02 01", "08 07 06 05 04 03 02 01"},
      {false, "01 02", "01 02 03 04", "01 02 03 04 05 06 07 08"},
  };
  for (const Case& c : cases) {
    ByteBlock block(qsizetype(8));
    block.LittleEndian = c.littleEndian;
    block.setUInt16Value(0, 0x0102);
    EXPECT_EQ(dump(block.StringValue(0, 2)), c.u16);
    EXPECT_EQ(block.UInt16Value(0), 0x0102);
    block.setUInt32Value(0, 0x01020304);
    EXPECT_EQ(dump(block.StringValue(0, 4)), c.u32);
    EXPECT_EQ(block.UInt32Value(0), 0x01020304u);
    block.setUInt64Value(0, 0x0102030405060708ULL);
    EXPECT_EQ(dump(block.Bytes()), c.u64);
    EXPECT_EQ(block.UInt64Value(0), 0x0102030405060708ULL);

    // Signed reads sign-extend; writes keep the two's complement bytes.
    block.setInt16Value(2, -2);
    EXPECT_EQ(block.Int16Value(2), -2);
    EXPECT_EQ(block.UInt16Value(2), 0xFFFE);
    block.setInt32Value(4, std::numeric_limits<std::int32_t>::min());
    EXPECT_EQ(block.Int32Value(4), std::numeric_limits<std::int32_t>::min());
    block.setInt64Value(0, -3);
    EXPECT_EQ(block.Int64Value(0), -3);
    block.setInt8Value(7, -128);
    EXPECT_EQ(block.Int8Value(7), -128);
    EXPECT_EQ(block.UInt8Value(7), 0x80);
  }
}

TEST(ByteBlock, EveryAccessOutsideTheBlockRaises) {
  ByteBlock block(QByteArray::fromHex("0102030405"));
  // The last position that still fits works...
  EXPECT_EQ(block.UInt8Value(4), 5);
  EXPECT_EQ(block.UInt16Value(3), 0x0504);
  EXPECT_EQ(block.UInt32Value(1), 0x05040302u);
  // ...one further does not, nor does a negative or enormous offset.
  const qsizetype huge = std::numeric_limits<qsizetype>::max();
  EXPECT_THROW((void)block.UInt8Value(5), OutOfBoundsException);
  EXPECT_THROW((void)block.UInt16Value(4), OutOfBoundsException);
  EXPECT_THROW((void)block.Int32Value(2), OutOfBoundsException);
  EXPECT_THROW((void)block.UInt64Value(0), OutOfBoundsException);
  EXPECT_THROW((void)block.UInt8Value(-1), OutOfBoundsException);
  EXPECT_THROW((void)block.UInt16Value(huge), OutOfBoundsException);
  EXPECT_THROW(block.setUInt32Value(2, 1), OutOfBoundsException);
  EXPECT_THROW(block.setInt8Value(5, 1), OutOfBoundsException);
  EXPECT_THROW((void)block.StringValue(3, 3), OutOfBoundsException);
  EXPECT_THROW((void)block.StringValue(0, -1), OutOfBoundsException);
  EXPECT_THROW(block.setStringValue(4, "ab"), OutOfBoundsException);
  EXPECT_THROW(block.setStringValue(huge, "a"), OutOfBoundsException);
  EXPECT_EQ(dump(block.Bytes()), "01 02 03 04 05");
}

TEST(ByteBlock, StringsAreCopiedInWithoutGrowingTheBlock) {
  ByteBlock block(qsizetype(6));
  block.setStringValue(1, "abc");
  EXPECT_EQ(dump(block.Bytes()), "00 61 62 63 00 00");
  EXPECT_EQ(block.StringValue(1, 3), QByteArray("abc"));
  block.setStringValue(6, "");  // an empty write at the end fits
  EXPECT_EQ(block.Size(), 6);

  ByteBlock c(QByteArray("xxxxxx"));
  c.setCString(1, "ab");
  EXPECT_EQ(dump(c.Bytes()), "78 61 62 00 78 78");
  // The terminator must fit too; a refused write changes nothing.
  EXPECT_THROW(c.setCString(4, "ab"), OutOfBoundsException);
  EXPECT_EQ(dump(c.Bytes()), "78 61 62 00 78 78");
}

TEST(ByteBlock, CopiesAreIndependent) {
  ByteBlock a(QByteArray::fromHex("0000"));
  ByteBlock b = a;
  b.setUInt8Value(0, 7);
  EXPECT_EQ(a.UInt8Value(0), 0);
  EXPECT_EQ(b.UInt8Value(0), 7);
}

}  // namespace
