#pragma once
// The debug log and the crash ring. Every diagnostic message of the program
// enters through DebugLog or DebugLogCat; it is shown in the debug console
// while that is on, and always recorded in the crash ring: the last 500
// events with their times, a repeat folded into its first occurrence with a
// counter. The ring is written to "logs/crashring.log" at intervals, at quit
// and around web-view bridge calls, so the next start can tell what happened
// just before a crash.
//
// Entries are stored as given. Chat text and secret values are removed only
// where the ring's text leaves the process (its dump, its file and the
// session log), so a debugging user still sees whole lines in memory.
#include "common/DebugCategories.h"

#include <QColor>
#include <QHash>
#include <QString>

#include <array>

namespace Globals {

// The ring: slot i holds the shown entry, the line as first stored, the
// entry's shape (its folding key) and how many events it stands for.
inline constexpr qint64 kCrashRingSize = 500;
inline std::array<QString, kCrashRingSize> mCrashRing;
inline std::array<QString, kCrashRingSize> mCrashFirst;
inline std::array<QString, kCrashRingSize> mCrashShapeAt;
inline std::array<qint64, kCrashRingSize> mCrashSeen{};
inline qint64 mCrashRingHead = 0;   // the slot the next new entry takes
inline qint64 mCrashRingCount = 0;  // filled slots, 0 to 500
// Shape to slot; emptied when it grows past kCrashShapesLimit keys, which
// bounds its memory at the cost of a few missed folds.
inline constexpr qint64 kCrashShapesLimit = 1200;
inline QHash<QString, qint64> mCrashShapes;

// Times (Clock::Microseconds) that pace AppendCrashLog's side work.
struct AppendCrashLogTimes {
  double lastMemLine = 0;     // last periodic memory line
  double lastCrashFlush = 0;  // last periodic write of crashring.log
  double lastTick = 0;        // last flush of the session log
};
inline AppendCrashLogTimes mAppendCrashLogTimes;

// Logs an uncategorized message (crash-ring kind "LOG").
void DebugLog(const QString& text, const QColor& colour = QColor());
// Logs a message of a debug category (kind "LOG" for any other number).
void DebugLogCat(qint64 category, const QString& text, const QColor& colour = QColor());
// Records one event of the given kind ("NET", "MEM", "SEC", ...).
void AppendCrashLog(const QString& kind, const QString& text);
// The ring as one text, oldest entry first, lines joined by CR LF; chat text
// kept only in debug mode, secret values always removed.
[[nodiscard]] QString DumpCrashLog();
// Writes the dump to "crashring.log" in the "logs" folder of the per-user
// data folder. Failures are ignored; the next write tries again.
void CrashRingFlush();

// Removes chat content and secret values: every text that leaves the
// process for someone else (a bug report, the session log) goes through
// this. Yields an empty text if the patterns cannot be applied.
[[nodiscard]] QString RedactSensitive(const QString& text);
// Removes secret values only, keeping chat text (debug mode's dump).
[[nodiscard]] QString RedactSecrets(const QString& text);

// The crash-ring kind tag of a debug category: its name, "LOG" for a number
// that is none.
[[nodiscard]] QString DebugCategoryTag(qint64 category);
// The local time of the clock as "HH:mm:ss.zzz"; empty if it cannot be told.
[[nodiscard]] QString LogTimeText();

// Empties the ring and its pacing times, as at process start (tests).
void CrashRingReset();

}  // namespace Globals
