#pragma once
// Timing of calls into the web-view bridge library. A call that hangs or
// crashes inside the bridge is the hardest failure to explain afterwards, so
// every call is bracketed: an enter and a leave line with its duration go to
// the debug log, the crash ring is written to disk on both sides, and while
// a call is open every crash-ring entry names it.
#include <QString>
#include <QStringList>

#include <vector>

namespace Globals {

// Names of the bridge calls in progress, innermost last.
inline QStringList mWV2Calls;
// Start time (Clock::Microseconds) of each call in mWV2Calls, same order.
inline std::vector<double> mWV2CallStartUs;
// When the crash ring was last written because a bridge call was open.
inline double mWV2LastFlushUs = 0;

// Marks the start of a bridge call named `name` (the export's name).
void WV2CallEnter(const QString& name);
// Marks the end of the innermost open call; does nothing when none is open.
void WV2CallLeave();
// True while a bridge call is open; other code holds back work meanwhile.
[[nodiscard]] bool WV2CallInProgress();

}  // namespace Globals
