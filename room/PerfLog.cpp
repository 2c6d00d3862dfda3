#include "room/PerfLog.h"

#include "common/Clock.h"
#include "room/TheRoom.h"

namespace PerfLog {
namespace {

struct MinuteFigures {
  qint64 stalls = 0;
  qint64 worstStallMs = 0;
};

MinuteFigures& minute() {
  static MinuteFigures figures;
  return figures;
}

}  // namespace

void ConnectStart(TheRoom& room) {
  room.mPerfConnectStartUs = Clock::Microseconds();
  room.mPerfNavStartUs = 0;
}

void NavStart(TheRoom* room) {
  if (room) room->mPerfNavStartUs = Clock::Microseconds();
}

void Stall(qint64 ms) {
  MinuteFigures& m = minute();
  ++m.stalls;
  if (ms > m.worstStallMs) m.worstStallMs = ms;
}

qint64 MinuteStalls() { return minute().stalls; }
qint64 MinuteWorstStallMs() { return minute().worstStallMs; }
void StartMinute() { minute() = {}; }

}  // namespace PerfLog
