#pragma once
// The media downloads over HTTP of every room: one download manager for the
// program (the main window's), and what happens when one of its downloads
// ends. A finished file gets its final name and goes to every open room of
// the server whose media folder holds it; a failed picture is asked of the
// Vivivu server instead.
#include <QString>

class HTTPFileManager;

namespace RoomMediaDownloads {

// Made on first use, with the arrival handlers connected.
[[nodiscard]] HTTPFileManager& Downloader();
// `tmpFile`: the ".tmp" file a download has written.
void FileReceived(const QString& tmpFile);
void FileFailed(const QString& tmpFile, const QString& why);

}  // namespace RoomMediaDownloads
