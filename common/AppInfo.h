#pragma once
// The program's facts: its name, its version and its folders. Every layer
// reads them; the start-up finds the per-user data folder before anything
// that writes there runs.
#include <QString>

namespace AppInfo {

// The version delivered: 5.0.290, non-release 0.
inline constexpr int MajorVersion = 5;
inline constexpr int MinorVersion = 0;
inline constexpr int BugVersion = 290;
inline constexpr int NonReleaseVersion = 0;

// The product name, "Quillhaven".
[[nodiscard]] QString ProductName();

// Always false here: no operating system this program runs on is older
// than the oldest the settings file distinguishes.
inline constexpr bool XPorOLDER = false;

// The per-user data folder: "Quillhaven" in the user's Documents folder
// (home when there is none, never the program's own folder), created when
// missing. Empty until SetUpUserSupport() has run.
[[nodiscard]] QString UserSupport();
// Finds (and creates) the per-user data folder; returns it, empty when it
// cannot be created.
QString SetUpUserSupport();

// The resource folder "Interface Graphics" beside the program.
[[nodiscard]] QString ResourceFiles();

}  // namespace AppInfo
