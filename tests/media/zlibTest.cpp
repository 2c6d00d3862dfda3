#include "media/zlib.h"
#include "tests/support/GzipBytes.h"

#include <gtest/gtest.h>

namespace {

TEST(zlib, CompressAndUncompressRoundTrip) {
  const QByteArray text = QByteArray("prop data ").repeated(300);
  const QByteArray packed = zlib::zlibCompress(text);
  EXPECT_EQ(zlib::pLastErrorCode, 0);
  EXPECT_LT(packed.size(), text.size());
  EXPECT_EQ(zlib::zlibUncompress(packed, 0), text);
  EXPECT_TRUE(zlib::zlibCompress({}).isEmpty());
  EXPECT_TRUE(zlib::zlibUncompress("not zlib", 0).isEmpty());
  EXPECT_EQ(zlib::pLastErrorCode, -3);
}

// Prop checksums are taken over compressed bytes, so the level and the stream
// must not drift.
TEST(zlib, CompressGivesTheLevel6StreamBytes) {
  EXPECT_EQ(zlib::zlibCompress("abc"), QByteArray::fromHex("78 9c 4b 4c 4a 06 00 02 4d 01 27"));
  QByteArray ramp;
  for (int k = 0; k < 4; ++k)
    for (int i = 0; i < 16; ++i) ramp.append(char(i));
  EXPECT_EQ(zlib::zlibCompress(ramp), QByteArray::fromHex("78 9c 63 60 64 62 66 61 65 63 e7 e0 e4 e2 e6 e1 e5 e3 "
                                                          "67 20 91 0f 00 37 e0 01 e1"));
}

TEST(zlib, GzipInflatesEveryMemberAndChecksTheirEnds) {
  const QByteArray one = gzipMember("first ");
  const QByteArray two = gzipMember("second");
  EXPECT_EQ(zlib::gzipInflate(one + two), "first second");
  EXPECT_EQ(zlib::pLastErrorCode, 0);
  QByteArray badCrc = one;
  badCrc[badCrc.size() - 5] = char(badCrc[badCrc.size() - 5] ^ 0x55);
  struct Case {
    QByteArray input;
    bool failed;
  };
  for (const Case& c : {Case{one.left(one.size() - 3), true}, Case{badCrc, true}, Case{"ab", true},
                        Case{gzipMember({}), false}, Case{QByteArray(), false}}) {
    EXPECT_TRUE(zlib::gzipInflate(c.input).isEmpty());
    EXPECT_EQ(zlib::pLastErrorCode, c.failed ? -3 : 0);
  }
}

TEST(zlib, GzipStopsAtItsCap) {
  const QByteArray big(1 << 20, 'a');
  const QByteArray packed = gzipMember(big);
  EXPECT_EQ(zlib::gzipInflate(packed, big.size()), big);
  EXPECT_TRUE(zlib::gzipInflate(packed, big.size() - 1).isEmpty());
  EXPECT_EQ(zlib::pLastErrorCode, -3);
}

}  // namespace
