#pragma once
// The settings folders of other major versions, for taking over their files.
#include <QString>

namespace Globals {

// The settings folder of a major version ("Quillhaven 4" for 4) in the
// per-user configuration folder, beside this version's PrefsFolderForApp().
[[nodiscard]] QString PrefsFolderForVersion(int major);

}  // namespace Globals
