#pragma once
// A clock that moves only when the test moves it; installed for the lifetime
// of the object.
#include "common/Clock.h"

class TestClock {
 public:
  explicit TestClock(double startMicroseconds = 1e9, double startEpoch = 1.8e9)
      : mMicros(startMicroseconds), mEpoch(startEpoch) {
    Clock::setSource({[this] { return mMicros; }, [this] { return mEpoch; }});
  }
  ~TestClock() { Clock::setSource({}); }
  TestClock(const TestClock&) = delete;
  TestClock& operator=(const TestClock&) = delete;

  void advanceMs(double ms) {
    mMicros += ms * 1000.0;
    mEpoch += ms / 1000.0;
  }
  [[nodiscard]] double micros() const { return mMicros; }

 private:
  double mMicros;
  double mEpoch;
};
