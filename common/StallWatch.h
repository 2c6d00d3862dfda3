#pragma once
// The stall watch: a 100 ms timer that notices when the main thread was
// blocked, by how late its ticks come. Stalls are counted for the memory
// line, reported to the performance log, and long ones written to the debug
// log.
#include <QtGlobal>

class QTimer;

namespace Globals {

// True while the program is the active application. A program in the
// background is scheduled less often, so its late ticks are no stalls.
inline bool AppActive = false;

inline constexpr int kStallTickMs = 100;
// A tick this much later than its period is a stall ...
inline constexpr qint64 kStallMinMs = 200;
// ... and one this long is also written to the debug log.
inline constexpr qint64 kStallLoggedMs = 500;

// Starts the watch once; later calls do nothing. It runs for the life of
// the process.
void StartStallWatch();
// The timer's action: measures the gap since the previous tick.
void StallTick();

// The stalls since start or the last minute line, and the worst of them in
// milliseconds.
[[nodiscard]] qint64 StallCount();
[[nodiscard]] qint64 StallWorstMs();
// Starts the count and the worst stall over (the minute line does this).
void RestartStallFigures();

// The watch's timer once started (a child of the application, so it ends
// with it); null before.
[[nodiscard]] QTimer* StallTimer();
// When the last tick came (Clock::Microseconds); 0 before the first.
[[nodiscard]] double StallLastTickUs();
// Stops the watch and forgets its ticks and figures, as at process start
// (tests).
void StallWatchReset();

}  // namespace Globals
