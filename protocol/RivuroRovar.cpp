#include "protocol/RivuroRovar.h"

#include "common/RuntimeException.h"

namespace RivuroRovar {
namespace {

constexpr std::int64_t kModulus = 2147483647;  // 2^31 - 1
constexpr std::int64_t kMultiplier = 16807;
constexpr std::int64_t kQuotient = 127773;  // kModulus / kMultiplier
constexpr std::int64_t kRemainder = 2836;   // kModulus % kMultiplier
constexpr std::int64_t kTableSeed = 666666;

// Both directions walk the same table indices from the last byte to the
// first; they differ only in which byte feeds the chain.
enum class Direction { Encipher, Decipher };

QByteArray Walk(QByteArray& data, Direction direction) {
  const qsizetype n = data.size();
  if (n == 0) return {};
  if (n > kMaxTextLength) {
    throw OutOfBoundsException(QStringLiteral("Vivivu cipher: %1 bytes, at most %2 fit").arg(n).arg(kMaxTextLength));
  }
  if (gSeed == 0) InitializeEncryption();
  char* bytes = data.data();
  std::uint8_t last = 0;
  qsizetype k = 0;
  for (qsizetype i = n - 1; i >= 0; --i, k += 2) {
    const auto in = std::uint8_t(bytes[i]);
    const auto out = std::uint8_t(in ^ gEncryptTable[k] ^ last);
    bytes[i] = char(out);
    last = std::uint8_t((direction == Direction::Encipher ? out : in) ^ gEncryptTable[k + 1]);
  }
  return data;
}

}  // namespace

void MySRand(std::int64_t seed) { gSeed = seed == 0 ? 1 : seed; }

std::int64_t LongRandom() {
  const std::int64_t hi = gSeed / kQuotient;
  const std::int64_t lo = gSeed % kQuotient;
  const std::int64_t t = kMultiplier * lo - kRemainder * hi;
  gSeed = t > 0 ? t : t + kModulus;
  return gSeed;
}

std::int64_t MyRandom(std::int64_t range) {
  return std::int64_t(double(LongRandom()) / double(kModulus) * double(range));
}

bool InitializeEncryption() {
  if (gSeed != 0) return true;
  gSeed = 1;
  MySRand(kTableSeed);
  for (auto& entry : gEncryptTable) entry = std::uint8_t(MyRandom(256));
  MySRand(1);
  return false;
}

QByteArray EncryptString(QByteArray& data) { return Walk(data, Direction::Encipher); }

QByteArray DecryptString(QByteArray& data) { return Walk(data, Direction::Decipher); }

}  // namespace RivuroRovar
