#include "room/PerfLog.h"

#include "common/Clock.h"
#include "room/TheRoom.h"

namespace PerfLog {

void ConnectStart(TheRoom& room) {
  room.mPerfConnectStartUs = Clock::Microseconds();
  room.mPerfNavStartUs = 0;
}

void Stall(qint64 ms) {
  ++mMinuteStalls;
  if (ms > mMinuteWorstStallMs) mMinuteWorstStallMs = ms;
}

}  // namespace PerfLog
