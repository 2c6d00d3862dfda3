#pragma once
// The main settings file "Settings": a positional run of 113 big-endian
// fields, then the tagged records of PrefSettingsRecords.h. Also the
// first-run defaults and the adjustments made after loading. Loading and
// saving read and write setting values only: menus, players and windows
// take what they need from the settings themselves.
#include "common/Pref.h"

#include <QRect>
#include <QString>

#include <cstdint>

class BinaryReadStream;
class BinaryWriteStream;

namespace Pref {

// Puts the first-run values back (name, fonts, sizes, colours, main and
// chat-log window places from the main screen) and the menu check marks.
// Settings it does not list keep their values. Returns true.
bool defaultsettings();
// The same with the main screen's full and available rectangles given.
bool defaultsettings(const QRect& screen, const QRect& available);

// Reads the settings file into the settings. True when the defaults were
// applied instead (no file, or a file whose reading failed: that one is kept
// beside as "Settings.bad"); false when the file was read, even cut short.
bool LoadSettings(const QString& path);
// Writes the settings file to `tmpPath` ("…/Settings.tmp") and swaps it in
// for the file without ".tmp". A file that cannot be created is reported as
// "Error saving Settings.tmp" and nothing changes; a write error raises
// IOException and leaves the previous file in place. Empty path: nothing.
void SaveSettings(const QString& tmpPath);

// Four signed 16-bit values into elements 0 to 3 of the position.
void ReadXY4(BinaryReadStream& stream, Position& position);
// `count` signed 16-bit values into elements 0 to count - 1.
void ReadXY(BinaryReadStream& stream, Position& position, size_t count);
// Elements 0 to count - 1 as signed 16-bit values; missing ones as 0.
void WriteXY(BinaryWriteStream& stream, const Position& position, size_t count);
// Bytes that are valid UTF-8 read as UTF-8, anything else as Windows-1252.
[[nodiscard]] QString DecodeStoredText(const QByteArray& bytes);

// The web cache limit as the cleaner uses it: under 10 counts as 200.
[[nodiscard]] std::int64_t webCacheAutoCleanLimitMB();

// The user-agent texts of the browser identities (IEversion 0–4); any
// other value is that of 0. The emulation mode goes with it.
[[nodiscard]] QString BrowserAgentFor(std::int64_t ieVersion);
[[nodiscard]] std::int64_t BrowserModeFor(std::int64_t ieVersion);

}  // namespace Pref
