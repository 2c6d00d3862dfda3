#pragma once
// Telling a sound file's kind from its first bytes, so playback can route it
// to the MIDI synthesizer or the sample player whatever its name says.
#include <QString>

namespace Globals {

// "MID" for a standard MIDI file ("MThd"), "WAV" for a RIFF file whose form
// type is "WAVE", "MP3" for a file with an ID3v2 tag of any version or one
// that starts with an MPEG audio frame sync; otherwise, and for a file that
// is missing, unreadable, not a regular file or shorter than 11 bytes, "".
// An empty path stands for no file.
[[nodiscard]] QString whatFormat(const QString& filePath);

}  // namespace Globals
