#pragma once
// Vivivu addresses: an optional "vivivu://", the host, an optional ":" and
// port, an optional "/" and room number ("vivivu://host:9998/25"). Nothing is
// refused here: missing or unreadable parts take their defaults and the
// connection decides what can be reached.
#include <QString>
#include <QStringView>

namespace VivivuUrl {

// The port of an address that names none.
inline constexpr qint64 DefaultPort = 9998;
// At most this many characters after the "/" make up the room text.
inline constexpr int MaxRoomChars = 100;

// The decimal integer at the start of the text (blanks before it and one
// sign allowed), 0 when the text does not start with one. Values beyond the
// 64-bit range stop at its ends.
[[nodiscard]] qint64 numberAtStart(QStringView text);

}  // namespace VivivuUrl

namespace Globals {

// Splits a Vivivu address. The first "vivivu://" (in any letter case) is
// removed; `room` receives the up to 100 characters after the first "/" and
// is left as it was when there is no "/"; `port` is the trimmed text after
// the first ":" before that "/" read as a number, or 9998 without a ":";
// `host` is the trimmed rest. Returns whether the address names a port.
bool parseVivivuUrl(const QString& address, QString& host, qint64& port, QString& room);

}  // namespace Globals
