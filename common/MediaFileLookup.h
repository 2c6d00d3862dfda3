#pragma once
// Finding a file that a script names in the media folders: "Media" in the
// per-user data folder holds shared "Pictures" and "Sounds" folders and one
// folder per server with its own "Pictures" and "Sounds".
//
// The name must have passed Globals::ValidateScriptFilename. A "\" in it
// separates folders as "/" does; each part matches an entry of its folder
// exactly, else ignoring letter case (media file names compare ignoring
// case). A symbolic link below the media folder is never followed, so
// nothing outside it is reached.
#include <QString>

namespace MediaFileLookup {

// "Media" in the per-user data folder; empty before that folder is set up.
[[nodiscard]] QString MediaFolder();

// The path of the first existing item (file or folder) among
// "Pictures/" + name, "Sounds/" + name, server + "/Pictures/" + name and
// server + "/Sounds/" + name below `mediaFolder`; empty when there is none,
// when the media folder is missing, and for the server places when
// `serverFolder` is not a single safe name (an empty one names the shared
// places again).
[[nodiscard]] QString FindScriptMediaFile(const QString& mediaFolder, const QString& serverFolder, const QString& name);

}  // namespace MediaFileLookup
