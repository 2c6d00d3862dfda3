#include "script/valuecommands/IptRandom.h"

#include <random>

namespace IptRandom {
namespace {

std::mt19937_64& generator() {
  static std::mt19937_64 instance{std::random_device{}()};
  return instance;
}

}  // namespace

double fraction() {
  // 53 random bits over 2^53: never 1.
  return double(generator()() >> 11) * (1.0 / 9007199254740992.0);
}

void seed(std::uint64_t value) { generator().seed(value); }

}  // namespace IptRandom
