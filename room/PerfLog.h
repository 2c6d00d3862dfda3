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

// ---- The performance log file and the start-up figures ----

// "perf.log" in the "logs" folder of the per-user data folder (the folder
// made when missing); empty when there is no such folder.
[[nodiscard]] QString PerfFile();
// The program's four version numbers joined by ".".
[[nodiscard]] QString VersionText();
// Appends one stamped line to the file (a header first in each run, a file
// over 512 KiB rotated to "perf.log.old" before it) and the bare text to the
// crash ring. Never raises.
void WriteLine(const QString& text);
// The process's age and CPU time in ms; false when they cannot be read.
bool ProcessTimes(double& sinceCreationMs, double& cpuMs);

// The opening sequence's marks: its start, how long the prop bag took to
// open (µs), and its end. The end schedules the start-up line, written once
// the event loop is idle again: "startup <ms> ms: before App.Open <ms> +
// App.Open <ms> + to idle <ms>", with the bag's figures behind it.
void AppOpenBegin();
void BagLoaded(double micros);
void AppOpenEnd();
// The start-up total in ms once the line is written; -1 before.
[[nodiscard]] double StartupMs();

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
