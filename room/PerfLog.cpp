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

struct PaintFigures {
  qint64 depth = 0;
  qint64 count = 0;
  double totalMicros = 0;
  double longestMicros = 0;
};

PaintFigures& paints() {
  static PaintFigures figures;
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

qint64 PaintCount() { return paints().count; }
double PaintTotalMicros() { return paints().totalMicros; }
double PaintLongestMicros() { return paints().longestMicros; }

}  // namespace PerfLog

PerfPaintScope::PerfPaintScope() : mStartMicros(Clock::Microseconds()), mOutermost(PerfLog::paints().depth++ == 0) {}

PerfPaintScope::~PerfPaintScope() {
  PerfLog::PaintFigures& p = PerfLog::paints();
  if (p.depth > 0) --p.depth;
  if (!mOutermost) return;
  const double elapsed = Clock::Microseconds() - mStartMicros;
  ++p.count;
  p.totalMicros += elapsed;
  if (elapsed > p.longestMicros) p.longestMicros = elapsed;
}
