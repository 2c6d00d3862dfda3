#pragma once
// The files that scripts fetch ahead (MEDIAPRELOAD), shared by every room:
// which names may be fetched and into which kind folder, whether a file's
// content is what its name says, and the table of files being fetched
// ahead with the room each reports to.
#include <QString>

#include <memory>

class TheRoom;

namespace MediaPreload {

// "Sounds" or "Pictures" for a plain media file name; empty for a name
// that may not be fetched (empty, over 120 characters, hidden, with a
// folder, a drive, "..", a wildcard, a quote, a control character, no
// extension or one of another kind).
[[nodiscard]] QString FolderFor(const QString& name);
// The extension, before a trailing ".tmp", is mp4, webm, m4v or mov.
[[nodiscard]] bool IsVideoName(const QString& name);
// The file's first bytes carry the signature of the type its extension
// (before a trailing ".tmp") names; false for a missing or short file.
[[nodiscard]] bool ContentMatches(const QString& file);
// Records the room for the file (the ".tmp" file and the final one share
// the entry), replacing a room recorded before; `quiet` marks a file this
// preload started itself.
void Track(const QString& file, const std::shared_ptr<TheRoom>& room, bool quiet);
// True while the file has an entry.
[[nodiscard]] bool IsTracked(const QString& file);
// Takes the entry: its room (none when untracked or the room is gone) and
// whether it was quiet.
[[nodiscard]] std::shared_ptr<TheRoom> Take(const QString& file, bool& quiet);

}  // namespace MediaPreload
