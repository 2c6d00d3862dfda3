#pragma once
// Bounds on what a script from a server, a room or a download can make the
// interpreter do. Each is reported as an Iptora error with the text beside it.
#include <cstdint>

namespace IptLimits {

// Braces nested deeper than this: "Parse error: blocks nested too deeply."
inline constexpr int kMaxBlockDepth = 256;
// A text result longer than this many bytes: "Text too long."
inline constexpr std::int64_t kMaxTextBytes = 16 * 1024 * 1024;
// An array with more elements than this: "Array too large."
inline constexpr std::int64_t kMaxArrayElements = 1048576;
// More pending alarms than this on one manager: "Too many pending alarms."
inline constexpr int kMaxPendingAlarms = 1000;
// Arrays nested deeper than this while walking them: "Array nesting too deep."
inline constexpr int kMaxWalkDepth = 64;
// Entries on a manager's call stack.
inline constexpr int kMaxCallDepth = 256;
// Tokens on one operand stack (the last index is 15048).
inline constexpr std::int64_t kMaxStackTokens = 15049;
// Steps of one call of run: a beta-log line at the first, abort after the second.
inline constexpr std::int64_t kHotLoopSteps = 50000;
inline constexpr std::int64_t kAbortSteps = 500000;
// Steps of all nested runs together within one outermost run, work that
// commands charge included.
inline constexpr std::int64_t kTotalSteps = 5000000;
// Wall-clock time one outermost run may hold the thread, looked at every
// kTimeCheckSteps steps and by long commands while they work.
inline constexpr std::int64_t kTimeBudgetMs = 2000;
inline constexpr std::int64_t kTimeCheckSteps = 4096;
// Commands that copy, join, search or match charge their work to the total
// as steps: one for each element walked or made, one for every
// kBytesPerStep bytes read or written. A plain step takes some 25 ns in a
// release build; making an element takes about as long, and copying,
// folding or searching 64 bytes from a few ns to some 60. So charged work
// takes about as long as the steps it stands for or less, and texts of a
// few kilobytes cost a handful of steps. Where work takes longer than its
// charge (fresh memory on a loaded machine, a pattern that backtracks), the
// time budget ends the run.
inline constexpr std::int64_t kBytesPerStep = 64;

inline constexpr const char* kTextTooLong = "Text too long.";
inline constexpr const char* kArrayTooLarge = "Array too large.";
inline constexpr const char* kTooManyAlarms = "Too many pending alarms.";
inline constexpr const char* kNestingTooDeep = "Array nesting too deep.";
inline constexpr const char* kBlocksTooDeep = "Parse error: blocks nested too deeply.";

}  // namespace IptLimits
