#pragma once
// The settings folder and its files. The folder is private to the user
// (0700) and so is every file in it (0600). Every file is written under its
// name with ".tmp" appended, flushed to disk and then renamed over the old
// one, so a failed save never destroys the previous file; ".tmp" files are
// never read.
#include <QByteArray>
#include <QString>

namespace Pref {

// true: finds the folder (taking over "Quillhaven 4" while this version has
// no "Settings"), loads every file and returns LoadSettings' result.
// false: creates the folder when missing and saves "Settings", "Operator",
// "Auth", "Profile" and "History", each on its own: a file that fails is
// reported in the log and the others are saved all the same. Returns false.
bool LoadSavePrefs(bool load);

// No settings file comes near this; a larger one is not read.
inline constexpr qint64 kMaxSettingsFileBytes = 16 * 1024 * 1024;
// The bytes of a file of the settings folder. Opens without waiting (a FIFO
// in its place would block), reads only a regular file, and at most
// kMaxSettingsFileBytes of it. Raises IOException when the file cannot be
// opened or read, is not a regular file or is larger than that.
[[nodiscard]] QByteArray ReadSettingsFile(const QString& path);

// Replaces the file named like `tmpPath` without its first ".tmp" by it, in
// one atomic rename. Raises IOException when the rename fails.
void DeleteAndRename(const QString& tmpPath);
// Writes the bytes to `tmpPath` (mode 0600), flushes them to disk and swaps
// the file in. False when the file cannot be created: with `report`, the
// user sees "Error saving <name>". A failed write raises IOException; the
// previous file is untouched either way.
bool WriteAndSwap(const QString& tmpPath, const QByteArray& bytes, bool report);

// The home server on a first start: the welcome server, port 7777.
[[nodiscard]] QString DefaultHomeServer();
// The welcome server's host name.
[[nodiscard]] QString WelcomeHost();

void LoadHistory(const QString& path);
void LoadProfile(const QString& path);
void LoadAutoOp(const QString& path);
void LoadAutoAuth(const QString& path);
void LoadPdns(const QString& path);

void SaveHistory(const QString& tmpPath);
void SaveProfile(const QString& tmpPath);
void SaveAutoOp(const QString& tmpPath);
void SaveAutoAuth(const QString& tmpPath);
// Writes the name directory's reply body unchanged; says nothing on failure.
void SavePdns(const QString& tmpPath, const QByteArray& body);

}  // namespace Pref
