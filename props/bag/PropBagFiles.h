#pragma once
// File helpers shared by the prop bag store's parts.
#include "common/AppInfo.h"

#include <QString>

#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

class QByteArray;
class QFile;

namespace PropM {

// Pauses the calling thread between tries (tests replace the pause).
void BagPause(int ms);
inline std::function<void(int ms)> BagRetryPause;
// Tests: a try to open the file fails while this answers true.
inline std::function<bool(const QString& path)> BagOpenRefused;

// Flushes the file and has the system write it to disk; IOException on
// failure.
void SyncToDisk(QFile& file);
// rename(2): replaces `to` in one step. IOException with the errno.
void RenameBagFile(const QString& from, const QString& to);
// Creates (or empties) `path`, writes the bytes and syncs them to disk.
// False when the file cannot be created; a failed write raises IOException.
[[nodiscard]] bool WriteSyncedFile(const QString& path, const QByteArray& bytes);
// Marks a purge as running: rewrites of the bag and its categories wait.
void SetPurgeRunning(bool running);

// One 16-byte big-endian index entry, as the index and category files hold.
[[nodiscard]] QByteArray BagIndexEntry(std::int32_t id, std::uint32_t crc, std::uint32_t start, std::uint32_t length);

// The message boxes of a missing or locked bag file.
[[nodiscard]] QString MissingBagFileMessage(const QString& file, bool quoteFolder);
[[nodiscard]] QString LockedBagFileMessage(const QString& file);

// Finishes swaps a crash interrupted (a purge's marked renames, a restore's
// displaced bag); false after a message when the bag cannot be made whole.
[[nodiscard]] bool CompletePendingBagSwaps();
// Writes the marker listing the renames (file names in the bag folder),
// renames each over its target, then removes the marker.
void CommitBagSwaps(const std::vector<std::pair<QString, QString>>& renames);
[[nodiscard]] QString PurgeCommitMarker();

// User category files that would not load at the last opening.
void MarkUnloadedCategory(const QString& fileName);
[[nodiscard]] const std::vector<QString>& UnloadedCategories();

// Parses whole 16-byte entries of an index or category file into the four
// arrays (replacing them); a trailing partial entry is ignored.
void ParseBagIndexEntries(const QByteArray& bytes, std::vector<std::int32_t>& ids, std::vector<std::uint32_t>& crcs,
                          std::vector<std::int64_t>& starts, std::vector<std::uint32_t>& lengths);

// The bag's file names.
inline QString BagRecordFileName() { return AppInfo::ProductName() + QStringLiteral(".props"); }
inline QString BagIndexFileName() { return AppInfo::ProductName() + QStringLiteral(".pids"); }

}  // namespace PropM
