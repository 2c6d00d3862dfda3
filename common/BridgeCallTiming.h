#pragma once
// Timing of calls into the web-view bridge library. A call that hangs or
// crashes inside the bridge is the hardest failure to explain afterwards, so
// every call is bracketed: an enter and a leave line with its duration go to
// the debug log, the crash ring is written to disk on both sides, and while
// a call is open every crash-ring entry names it.
#include <QString>

namespace Globals {

// Marks the start of a bridge call named `name` (the export's name).
void WV2CallEnter(const QString& name);
// Marks the end of the innermost open call; does nothing when none is open.
void WV2CallLeave();
// True while a bridge call is open; other code holds back work meanwhile.
[[nodiscard]] bool WV2CallInProgress();
// The name of the innermost open call; empty when none is open.
[[nodiscard]] QString WV2CallInnermost();
// Forgets every open call, as at process start (tests).
void WV2CallsReset();

}  // namespace Globals
