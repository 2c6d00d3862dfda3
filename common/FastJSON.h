#pragma once
// Reads JSON texts from servers and web services into dictionaries and lists,
// and escapes text for JSON strings (the writers build the rest of their JSON
// by concatenation).
//
// Values: an object is a `Dictionary` (common/Dictionary.h), an array a
// QVariantList whose elements are numbered from 1 through jsonItem(), a string
// a QByteArray of its bytes with the escapes resolved (no text encoding is
// declared on it: a caller that shows it reads it as UTF-8), an integer an
// int when it fits 32 bits and a qint64 otherwise, read exactly, a number
// with a fraction or an exponent a double, true and false a bool, and null an
// invalid QVariant.
#include "common/Dictionary.h"

#include <QByteArray>
#include <QString>
#include <QVariant>

#include <optional>

namespace FastJSON {

// Objects and arrays nested deeper than this are refused as malformed: the
// reader recurses once per level and must not run out of stack.
inline constexpr int kMaxDepth = 512;

// Nothing for an empty text. Otherwise the top-level object; a text whose
// first byte after white space is not "{" (an array at top level, or only
// white space) gives an empty dictionary. Bytes after the top-level object
// are not read. Malformed JSON raises UnsupportedFormatException.
[[nodiscard]] std::optional<Dictionary> parse(const QByteArray& text);

// The element at 1-based `position` of an array; OutOfBoundsException
// outside 1..count.
[[nodiscard]] QVariant jsonItem(const QVariantList& list, qsizetype position);

// `text` ready to stand between the double quotes of a JSON string: backslash,
// slash and double quote get a backslash before them; backspace, form feed,
// line feed, carriage return and tab become \b \f \n \r \t; the other bytes
// below 32 become \u00XX. Byte 127 and every non-ASCII byte pass unchanged.
[[nodiscard]] QByteArray escapeJsonString(const QByteArray& text);
[[nodiscard]] QString escapeJsonString(const QString& text);

}  // namespace FastJSON
