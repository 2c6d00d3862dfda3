#include <gtest/gtest.h>

#include <QCryptographicHash>

#include "common/RuntimeException.h"
#include "protocol/RivuroRovar.h"

namespace {

QByteArray Hex(const char* digits) { return QByteArray::fromHex(digits); }

QByteArray Table() {
  RivuroRovar::InitializeEncryption();
  return QByteArray(reinterpret_cast<const char*>(RivuroRovar::gEncryptTable.data()),
                    qsizetype(RivuroRovar::gEncryptTable.size()));
}

QByteArray Sha256Hex(const QByteArray& bytes) {
  return QCryptographicHash::hash(bytes, QCryptographicHash::Sha256).toHex();
}

QByteArray Enciphered(QByteArray bytes) { return RivuroRovar::EncryptString(bytes); }

QByteArray AllByteValues() {
  QByteArray bytes(256, '\0');
  for (int i = 0; i < 256; ++i) bytes[i] = char(i);
  return bytes;
}

TEST(RivuroRovar, TableIsBuiltOnceFromTheSeededGenerator) {
  const auto savedTable = RivuroRovar::gEncryptTable;
  const auto savedSeed = RivuroRovar::gSeed;
  RivuroRovar::gEncryptTable.fill(0);
  RivuroRovar::gSeed = 0;

  EXPECT_FALSE(RivuroRovar::InitializeEncryption());
  const QByteArray built = Table();
  EXPECT_EQ(RivuroRovar::gSeed, 1);
  EXPECT_TRUE(RivuroRovar::InitializeEncryption());
  EXPECT_EQ(Table(), built);

  EXPECT_EQ(built.size(), 513);
  EXPECT_EQ(built.first(16), Hex("37C56072CDA50B06D1F9CB3C570C0D1B"));
  EXPECT_EQ(built.last(3), Hex("86CCA7"));
  EXPECT_EQ(Sha256Hex(built), "38f48f81f50bd64606d79508fef4dd16f91ed7d31352f628788e052d11daff72");

  RivuroRovar::gEncryptTable = savedTable;
  RivuroRovar::gSeed = savedSeed;
}

TEST(RivuroRovar, GeneratorFollowsParkMiller) {
  const auto savedSeed = RivuroRovar::gSeed;
  RivuroRovar::MySRand(666666);
  EXPECT_EQ(RivuroRovar::LongRandom(), 467237227);
  EXPECT_EQ(RivuroRovar::LongRandom(), 1655860757);
  // A seed of 0 seeds 1: 16807 is the first value of state 1.
  RivuroRovar::MySRand(0);
  EXPECT_EQ(RivuroRovar::gSeed, 1);
  EXPECT_EQ(RivuroRovar::LongRandom(), 16807);
  // 2147483646 (the largest state) wraps through the modulus to 2147466840.
  RivuroRovar::MySRand(2147483646);
  EXPECT_EQ(RivuroRovar::LongRandom(), 2147466840);
  RivuroRovar::MySRand(666666);
  EXPECT_EQ(RivuroRovar::MyRandom(256), 55);  // 467237227 / (2^31 - 1) * 256
  RivuroRovar::gSeed = savedSeed;
}

TEST(RivuroRovar, KnownVectorsEncipherAndDecipher) {
  Table();
  const struct {
    const char* plain;
    const char* cipher;
  } cases[] = {
      {"", ""},
      {"616263", "4D9354"},  // abc
      {"00", "37"},
      {"FF", "C8"},
      {"68656C6C6F", "3689429158"},              // hello
      {"70617373776F7264", "136268298D548453"},  // password
      {"000102030405060708090A0B0C0D0E0F", "958AA2FD2C9F5C690C05675F83219338"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.plain);
    QByteArray buffer = Hex(c.plain);
    EXPECT_EQ(RivuroRovar::EncryptString(buffer), Hex(c.cipher));
    EXPECT_EQ(buffer, Hex(c.cipher));  // in place
    EXPECT_EQ(RivuroRovar::DecryptString(buffer), Hex(c.plain));
    EXPECT_EQ(buffer, Hex(c.plain));
  }
}

TEST(RivuroRovar, EveryByteValueAndEveryLengthRoundTrips) {
  Table();
  EXPECT_EQ(Sha256Hex(Enciphered(AllByteValues())), "7803919517d68cf59d0f2abb8244625af375a316d08a17dce8dea791f7b0a63b");
  for (qsizetype n = 1; n <= RivuroRovar::kMaxTextLength; ++n) {
    QByteArray plain(n, '\0');
    for (qsizetype i = 0; i < n; ++i) plain[i] = char((i * 131 + n) & 0xFF);
    QByteArray buffer = plain;
    RivuroRovar::EncryptString(buffer);
    ASSERT_EQ(buffer.size(), n);
    if (n >= 8) {
      ASSERT_NE(buffer, plain) << n;
    }
    ASSERT_EQ(RivuroRovar::DecryptString(buffer), plain) << n;
  }
}

TEST(RivuroRovar, TextTooLongForTheTableFailsWithoutTouchingIt) {
  Table();
  QByteArray tooLong = AllByteValues() + "x";
  const QByteArray original = tooLong;
  EXPECT_THROW(RivuroRovar::EncryptString(tooLong), OutOfBoundsException);
  EXPECT_EQ(tooLong, original);
  EXPECT_THROW(RivuroRovar::DecryptString(tooLong), OutOfBoundsException);
  EXPECT_EQ(tooLong, original);
}

TEST(RivuroRovar, FirstUseBuildsTheTable) {
  const auto savedTable = RivuroRovar::gEncryptTable;
  const auto savedSeed = RivuroRovar::gSeed;
  RivuroRovar::gEncryptTable.fill(0);
  RivuroRovar::gSeed = 0;
  EXPECT_EQ(Enciphered("abc"), Hex("4D9354"));
  EXPECT_TRUE(RivuroRovar::InitializeEncryption());
  RivuroRovar::gEncryptTable = savedTable;
  RivuroRovar::gSeed = savedSeed;
}

}  // namespace
