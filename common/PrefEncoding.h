#pragma once
// Conversions on the border between the program (UTF-8 text) and a server
// (bytes in the server's encoding). An absent encoding means Windows-1252.
#include "common/TextEncoding.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

#include <optional>

namespace Pref {

// A user name for the server: Unicode space separators become ASCII spaces
// (except on a UTF-8 server, where the name goes unchanged), then the text is
// converted.
[[nodiscard]] QByteArray DefineOutEncoding(const QString& text,
                                           const std::optional<TextEncoding>& encoding = std::nullopt);
// A chat line for the server: converted when the encoding holds every
// character of it, else its UTF-8 bytes, so nothing is lost.
[[nodiscard]] QByteArray DefineChatOutEncoding(const QString& text,
                                               const std::optional<TextEncoding>& encoding = std::nullopt);
// Bytes from the server read in its encoding (UTF-8 read as it stands).
[[nodiscard]] QString DefineUTF8(QByteArrayView bytes, const std::optional<TextEncoding>& encoding = std::nullopt);
// A chat line from the server: valid UTF-8 is taken as UTF-8 whatever the
// server's encoding, anything else is read in that encoding.
[[nodiscard]] QString DefineChatUTF8(QByteArrayView bytes, const std::optional<TextEncoding>& encoding = std::nullopt);
// The lead-byte walk: lead bytes C2–F4 with the right count of continuation
// bytes. Overlong three- and four-byte forms and surrogates pass.
[[nodiscard]] bool IsValidUTF8(QByteArrayView bytes);
// Hexadecimal character references ("&#x2764;") in a media title replaced
// by their characters, repeatedly; 0, values above 10FFFF and surrogates
// vanish.
[[nodiscard]] QString DecodeVideoTitleEntities(const QString& text);
// The offered encoding of that name, UTF-8 when there is none.
[[nodiscard]] TextEncoding GetEncodingByName(const QString& name);

}  // namespace Pref
