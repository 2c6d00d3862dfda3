#pragma once
// The performance log's counters that other parts feed: connection timing
// and the per-minute stall figures.
#include <QtGlobal>

class TheRoom;

namespace PerfLog {

// Stamps the room with the start of its connection and clears its
// navigation time.
void ConnectStart(TheRoom& room);

// Counts a main-thread stall of `ms` milliseconds in this minute.
void Stall(qint64 ms);

inline qint64 mMinuteStalls = 0;
inline qint64 mMinuteWorstStallMs = 0;

}  // namespace PerfLog
