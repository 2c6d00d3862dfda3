#pragma once
// Where the program's files go, and the words for file errors.
#include "common/FolderItem.h"

#include <QString>

#include <memory>

class QFile;

namespace Globals {

// The program's private folder for temporary files: "Quillhaven" in the
// user's cache folder, mode 0700, owned by this user and not a symbolic
// link; made when missing. Raises IOException when it cannot be made safe
// (there is no fallback to the shared temporary folder).
[[nodiscard]] FolderItem TemporaryFolder();

// The item `name` (a single file-name component) in TemporaryFolder(); the
// file itself is not created. Raises IOException for an unusable name or
// folder.
[[nodiscard]] FolderItem SafeAppTempFile(const QString& name);

// Opens a file in the temporary folder for writing, new and empty, mode
// 0600, never through a symbolic link: an earlier regular file of this user
// is replaced, anything else there raises IOException.
[[nodiscard]] std::unique_ptr<QFile> OpenSafeTempFile(const FolderItem& file);

// "Chat Logs" in the per-user data folder (not created). Raises
// NilObjectException before the per-user data folder is set up.
[[nodiscard]] FolderItem ChatLogsFolder();

// The settings folder: the application's name, a space and its major
// version ("Quillhaven 5") in the user's configuration folder (not created).
[[nodiscard]] FolderItem PrefsFolderForApp();

// One sentence for the file's last error code; "File is nil." for no file,
// the empty text for a code without a sentence.
[[nodiscard]] QString FolderItemError(const FolderItem* file);

}  // namespace Globals
