#pragma once
// The stall watch: a 100 ms timer that notices when the main thread was
// blocked, by how late its ticks come. Stalls are counted for the memory
// line, reported to the performance log, and long ones written to the debug
// log.
#include <QPointer>
#include <QTimer>

namespace Globals {

// True while the program is the active application. A program in the
// background is scheduled less often, so its late ticks are no stalls.
inline bool AppActive = false;

inline constexpr int kStallTickMs = 100;
// A tick this much later than its period is a stall ...
inline constexpr qint64 kStallMinMs = 200;
// ... and one this long is also written to the debug log.
inline constexpr qint64 kStallLoggedMs = 500;

// Exists once started; a child of the application, so it ends with it.
inline QPointer<QTimer> mStallTimer;
inline double mStallLastTickUs = 0;           // 0: no tick yet
inline qint64 mStallCount = 0;                // since start or the last minute line
inline qint64 mStallWorstMs = 0;              // over the same span

// Starts the watch once; later calls do nothing. It runs for the life of
// the process.
void StartStallWatch();
// The timer's action: measures the gap since the previous tick.
void StallTick();

}  // namespace Globals
