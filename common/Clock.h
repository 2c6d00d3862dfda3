#pragma once
// One clock for the whole program. Diagnostics, rate limits and timers read
// time only through here, so tests can replace it with a clock they move by
// hand.
#include <cstdint>
#include <functional>

namespace Clock {

// Microseconds on a monotonic count; only differences are meaningful.
[[nodiscard]] double Microseconds();

// Ticks of 1/60 second counted from system start, like the framework's.
[[nodiscard]] std::int64_t Ticks();

// Seconds since 1970-01-01 UTC.
[[nodiscard]] double EpochSeconds();

struct Source {
  std::function<double()> microseconds;  // monotonic microseconds
  std::function<double()> epochSeconds;  // wall clock
};

// Replaces the clock (tests); an empty source restores the system clock.
void setSource(Source source);

}  // namespace Clock
