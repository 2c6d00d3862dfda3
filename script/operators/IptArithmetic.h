#pragma once
// Script integer arithmetic: signed 64-bit, wrapping modulo 2^64 without an
// error. Division truncates toward zero, a remainder takes the dividend's
// sign, a divisor of 0 gives 0, and the one quotient that does not fit
// (INT64_MIN / -1) wraps to INT64_MIN with remainder 0.
#include <cstdint>
#include <limits>

namespace IptArithmetic {

[[nodiscard]] inline std::int64_t add(std::int64_t a, std::int64_t b) {
  return std::int64_t(std::uint64_t(a) + std::uint64_t(b));
}
[[nodiscard]] inline std::int64_t subtract(std::int64_t a, std::int64_t b) {
  return std::int64_t(std::uint64_t(a) - std::uint64_t(b));
}
[[nodiscard]] inline std::int64_t multiply(std::int64_t a, std::int64_t b) {
  return std::int64_t(std::uint64_t(a) * std::uint64_t(b));
}
[[nodiscard]] inline std::int64_t divide(std::int64_t a, std::int64_t b) {
  if (b == 0) return 0;
  if (b == -1) return std::int64_t(0 - std::uint64_t(a));
  return a / b;
}
[[nodiscard]] inline std::int64_t modulo(std::int64_t a, std::int64_t b) {
  if (b == 0 || b == -1) return 0;
  return a % b;
}

}  // namespace IptArithmetic

namespace IptArithmetic {

// A double as a script integer: truncated toward zero; NaN or a value
// outside the signed 64-bit range gives INT64_MIN.
[[nodiscard]] inline std::int64_t fromDouble(double value) {
  constexpr double kLimit = 9223372036854775808.0;  // 2^63
  if (!(value >= -kLimit && value < kLimit)) return std::numeric_limits<std::int64_t>::min();
  return std::int64_t(value);
}

}  // namespace IptArithmetic
