#include "common/Clock.h"

#include <time.h>

namespace Clock {
namespace {

double systemMicroseconds() {
  timespec ts{};
  clock_gettime(CLOCK_MONOTONIC, &ts);
  return double(ts.tv_sec) * 1e6 + double(ts.tv_nsec) / 1e3;
}

double systemEpochSeconds() {
  timespec ts{};
  clock_gettime(CLOCK_REALTIME, &ts);
  return double(ts.tv_sec) + double(ts.tv_nsec) / 1e9;
}

Source& current() {
  static Source source;
  return source;
}

}  // namespace

double Microseconds() {
  const auto& s = current();
  return s.microseconds ? s.microseconds() : systemMicroseconds();
}

std::int64_t Ticks() { return std::int64_t(Microseconds() * 60.0 / 1e6); }

double EpochSeconds() {
  const auto& s = current();
  return s.epochSeconds ? s.epochSeconds() : systemEpochSeconds();
}

void setSource(Source source) { current() = std::move(source); }

}  // namespace Clock
