#pragma once
// The per-user settings folder.
#include <QString>

namespace Globals {

// The settings folder: "<program name> <major version>" ("Quillhaven 5") in
// the per-user configuration folder. Neither tested nor created here.
[[nodiscard]] QString PrefsFolderForApp();
// The folder of the same name for an earlier major version.
[[nodiscard]] QString PrefsFolderForVersion(int major);

}  // namespace Globals
