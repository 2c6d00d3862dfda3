#include "media/ZlibCompress.h"

#include <gtest/gtest.h>

namespace {

// Prop checksums are taken over these bytes, so the level and the stream
// must not drift.
TEST(ZlibCompress, GivesTheLevel6StreamBytes) {
  EXPECT_EQ(zlib::zlibCompress("abc"), QByteArray::fromHex("78 9c 4b 4c 4a 06 00 02 4d 01 27"));
  QByteArray ramp;
  for (int k = 0; k < 4; ++k)
    for (int i = 0; i < 16; ++i) ramp.append(char(i));
  EXPECT_EQ(zlib::zlibCompress(ramp), QByteArray::fromHex("78 9c 63 60 64 62 66 61 65 63 e7 e0 e4 e2 e6 e1 e5 e3 "
                                                          "67 20 91 0f 00 37 e0 01 e1"));
}

TEST(ZlibCompress, EmptyInputGivesEmpty) { EXPECT_TRUE(zlib::zlibCompress(QByteArrayView()).isEmpty()); }

}  // namespace
