#pragma once
// The one rule for names that a server, a room or a script hands us and that
// end up naming a file: such a name must stay inside the folder it is joined
// to.
#include <QStringView>

namespace FileNamePolicy {

// True when the name is a single file-name component: not empty, not "." or
// "..", no "/" or "\", no control characters (NUL included), and no drive
// letter ("C:"). Letter case plays no part.
[[nodiscard]] bool isSafeComponent(QStringView name);

// A media file name from a server or script: a safe component that is not
// hidden (no leading ".") and holds no double quote.
[[nodiscard]] bool isSafeMediaName(QStringView name);

}  // namespace FileNamePolicy
