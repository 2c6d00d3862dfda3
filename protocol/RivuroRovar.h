#pragma once
// The Vivivu text cipher. Servers decipher what the client enciphers and the
// other way round, so the generator, its seed and the table rule are fixed by
// the protocol: a 513-byte table drawn from a Park-Miller generator and an
// XOR chain over it, walked from the last byte of a text to the first.
//
// The cipher hides nothing from anyone who knows it; it only shapes the
// bytes the protocol expects. Main thread only.
#include <QByteArray>
#include <array>
#include <cstdint>

namespace RivuroRovar {

// Two table entries per byte: texts of at most this many bytes fit.
inline constexpr qsizetype kMaxTextLength = 256;
inline constexpr qsizetype kTableSize = 2 * kMaxTextLength + 1;

// The table, all zero until InitializeEncryption builds it.
inline std::array<std::uint8_t, kTableSize> gEncryptTable{};
// The generator's state; 0 only before the table is built.
inline std::int64_t gSeed = 0;

// Builds the table unless it is built already. False when it built it, true
// when it found it built and changed nothing.
bool InitializeEncryption();

// Enciphers the bytes in place and returns them. More than kMaxTextLength
// bytes raise OutOfBoundsException and leave the bytes unchanged. Builds the
// table first if nothing has yet.
QByteArray EncryptString(QByteArray& data);
// Deciphers the bytes in place and returns them; same limit as EncryptString.
QByteArray DecryptString(QByteArray& data);

// The generator: Park-Miller minimal standard (16807, 2^31 - 1) computed with
// Schrage's factorisation. A seed of 0 seeds 1.
void MySRand(std::int64_t seed);
// The next state, 1 to 2^31 - 2.
std::int64_t LongRandom();
// The next value scaled to 0 .. range - 1.
std::int64_t MyRandom(std::int64_t range);

}  // namespace RivuroRovar
