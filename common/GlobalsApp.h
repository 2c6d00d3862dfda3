#pragma once
// The program's identity as the rest of the program asks for it: its version
// code, its build architecture and its per-user settings folder.
#include <QString>

#include <cstdint>

namespace Globals {

// The settings folder: "<program name> <major version>" ("Quillhaven 5") in
// the per-user configuration folder. Neither tested nor created here.
[[nodiscard]] QString PrefsFolderForApp();
// The folder of the same name for an earlier major version.
[[nodiscard]] QString PrefsFolderForVersion(int major);
// Major, minor, the bug-fix number padded to 4 digits and the non-release
// number padded to 2, read as one number: 5.0.290 non-release 0 → 50029000.
[[nodiscard]] std::int64_t AppVersionCode();
// "64-bit" on a 64-bit build.
[[nodiscard]] QString BuildArch();

}  // namespace Globals
