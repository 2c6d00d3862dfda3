#pragma once
// File helpers that show a window: the folder-creation alert, showing a
// file's folder in the file browser, and picking a picture's name.
#include <QString>

#include <functional>

class FolderItem;

namespace Globals {

// When the folder's last error code is 100 or more, tells the user (without
// blocking) that the folder could not be created, with the path, the error
// and the missing read or write access, and gives true; otherwise false.
bool FolderItemCreateError(const FolderItem& folder);

// Opens the folder holding the file in the system's file browser. Raises
// NilObjectException for no file or a file without a parent folder. Only
// for files of the program's own folders.
void RevealinFinder(const FolderItem* file);

// Lets the user pick a file in the server's "Pictures" media folder; `done`
// gets the file's name without its folder, or the empty text when the user
// cancels.
void GetPictureName(const QString& serverFolder, std::function<void(QString)> done);

}  // namespace Globals
