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
#include <QString>
#include <QStringList>

namespace Globals {

// The ring holds this many entries.
inline constexpr qint64 kCrashRingSize = 500;
// The shapes remembered for folding repeats; forgotten all at once when they
// grow past this many, which bounds their memory at the cost of a few missed
// folds.
inline constexpr qint64 kCrashShapesLimit = 1200;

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

// The entries as stored, oldest first, chat text and secret values
// included: for checks inside the process only, never written anywhere.
[[nodiscard]] QStringList CrashRingEntries();
// The number of shapes remembered for folding repeats.
[[nodiscard]] qint64 CrashShapeCount();

// Empties the ring and its pacing times, as at process start (tests).
void CrashRingReset();
// Counts the periodic memory line as written at `us` (Clock::Microseconds),
// so the next falls due a minute later; at process start none was written
// (tests).
void SetLastMemoryLineTime(double us);

}  // namespace Globals
