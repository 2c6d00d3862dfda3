#pragma once
// What the client message sends share: the preparation of chat texts and
// user names for the server, length-prefixed string messages and the size
// limit of an outgoing message.
#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <initializer_list>

#include "common/ByteBlock.h"
#include "protocol/MessageCodes.h"

class ZivezaDudazi;

namespace OutgoingText {

// The low 16 or 32 bits of an integer: message fields wrap rather than fail.
[[nodiscard]] constexpr qint16 Low16(qint64 value) { return qint16(quint16(quint64(value) & 0xFFFF)); }
[[nodiscard]] constexpr qint32 Low32(qint64 value) { return qint32(quint32(quint64(value))); }

// A chat text never exceeds this many bytes on the wire, so that an
// enciphered one and its count fit the cipher and a 16-bit count field.
inline constexpr qsizetype kChatByteLimit = 254;
// A user name never exceeds this many bytes on the wire.
inline constexpr qsizetype kNameByteLimit = 31;
// What one length byte can count.
inline constexpr qsizetype kLengthByteLimit = 255;
// The largest body a message may carry, in either direction.
inline constexpr qint64 kMaxBodyLength = 16 * 1024 * 1024;

// A chat text as the server gets it: line breaks folded to the chat break
// mark (keepBreaks) or to spaces, DEL removed, converted to the named server
// encoding (windows-1252 when the name is empty or unknown) or left as UTF-8
// when that encoding cannot hold it, then cut by whole characters to
// kChatByteLimit bytes.
[[nodiscard]] QByteArray PrepareChat(const QString& text, bool keepBreaks, const QString& encodingName);

// An already cleaned user name as the server gets it: Unicode spaces made
// plain, converted to the named server encoding, zero bytes shown as "!",
// cut by whole characters to kNameByteLimit bytes.
[[nodiscard]] QByteArray PrepareName(const QString& cleanedName, const QString& encodingName);

// A message whose whole body is one length byte and the bytes it counts;
// bytes past kLengthByteLimit are cut so that both lengths stay true.
[[nodiscard]] ByteBlock LengthPrefixedMessage(const ZivezaDudazi& socket, MessageCode code, QByteArrayView bytes);

// A message whose body is these 16-bit values, in order, from offset 12;
// each value is cut to its low 16 bits.
[[nodiscard]] ByteBlock ShortsMessage(const ZivezaDudazi& socket, MessageCode code,
                                      std::initializer_list<qint64> values, qint64 reference = 0);

// False, with a line in the debug log, when a body of this many bytes would
// exceed kMaxBodyLength; the caller then sends nothing.
[[nodiscard]] bool BodyFits(qint64 bodyLength, MessageCode code);

}  // namespace OutgoingText
