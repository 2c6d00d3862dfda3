#pragma once
// The one random generator of the scripts: seeded once, on first use, from
// the system's entropy; tests seed it themselves to repeat a sequence.
#include <cstdint>

namespace IptRandom {

// A fraction r with 0 <= r < 1.
[[nodiscard]] double fraction();
void seed(std::uint64_t value);

}  // namespace IptRandom
