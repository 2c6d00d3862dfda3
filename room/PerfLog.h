#pragma once
// The performance log's counters that other parts feed: connection timing
// and the per-minute stall figures. It stamps rooms and the room code feeds
// it, so it sits at the room layer; the stall watch below reaches it through
// the diagnostics host.
#include <QtGlobal>

class TheRoom;

namespace PerfLog {

// Stamps the room with the start of its connection and clears its
// navigation time.
void ConnectStart(TheRoom& room);
// Stamps the start of a navigation to another room; nothing without a room.
void NavStart(TheRoom* room);

// Counts a main-thread stall of `ms` milliseconds in this minute.
void Stall(qint64 ms);
// This minute's number of stalls and its worst stall in milliseconds.
[[nodiscard]] qint64 MinuteStalls();
[[nodiscard]] qint64 MinuteWorstStallMs();
// Starts the minute's stall figures over at 0.
void StartMinute();

// The paints counted so far, their total and longest time (microseconds).
[[nodiscard]] qint64 PaintCount();
[[nodiscard]] double PaintTotalMicros();
[[nodiscard]] double PaintLongestMicros();

}  // namespace PerfLog

// Measures one room paint while it lives: only the outermost of nested
// paints is counted and timed.
class PerfPaintScope final {
 public:
  PerfPaintScope();
  ~PerfPaintScope();
  PerfPaintScope(const PerfPaintScope&) = delete;
  PerfPaintScope& operator=(const PerfPaintScope&) = delete;

 private:
  double mStartMicros;
  bool mOutermost;
};
