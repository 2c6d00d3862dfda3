#pragma once
// String and byte helpers shared by the whole program.
//
// Wire side: integers as byte strings in either byte order, and the
// length-prefixed, fixed-width and zero-terminated strings of the Vivivu wire
// format and of the prop records. A byte string (QByteArray) carries no text
// encoding; its bytes are the data.
//
// Text side: accent folding, file-safe names, URL file names, the cleaning of
// user names and chat lines before they go to a server, the chat line-break
// mark, and thin wrappers around the regular-expression engine.
//
// Everything here runs on the main thread.
#include "common/ByteBlock.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringList>
#include <QStringView>

#include <cstdint>
#include <optional>

namespace StringUtils {

// ---- Wire integers and byte strings -------------------------------------

// The integers' 4-byte scratch block, made at start-up. The converters
// below keep their bytes in local storage instead, so none of them depends
// on this block having been made and no two calls share state.
inline std::optional<ByteBlock> AsciiConverter;

// Makes a new 4-byte AsciiConverter, replacing any earlier one.
void LoadAsciiConverter();

// The first 4 bytes read as a signed 32-bit integer in the given byte order
// (true: least significant byte first), sign-extended. Fewer than 4 bytes
// raise OutOfBoundsException; bytes past the fourth are ignored.
[[nodiscard]] std::int64_t Ascii2Long(QByteArrayView bytes, bool littleEndian);
// The first 2 bytes read as a signed 16-bit integer, sign-extended. Fewer
// than 2 bytes raise OutOfBoundsException.
[[nodiscard]] std::int64_t Ascii2Short(QByteArrayView bytes, bool littleEndian);
// Exactly 4 bytes: the low 32 bits of the value in the given byte order.
[[nodiscard]] QByteArray Long2Ascii(std::int64_t value, bool littleEndian);
// Exactly 2 bytes: the low 16 bits of the value in the given byte order.
[[nodiscard]] QByteArray Short2Ascii(std::int32_t value, bool littleEndian);

// The bytes and one zero byte.
[[nodiscard]] QByteArray makeCString(QByteArrayView text);
// One length byte, then the first at most 255 bytes (a multi-byte character
// at the cut is split; shorten with trunkUnicode first when that matters).
[[nodiscard]] QByteArray makePstring(QByteArrayView text);
// Exactly `width` bytes: a length byte, the first at most width − 1 bytes of
// the text (never more than a length byte can count, 255), zero bytes to the
// end. A width below 1 gives an empty byte string.
[[nodiscard]] QByteArray PstringPADDING(QByteArrayView text, std::int64_t width);
// A block holding the bytes with the given byte order; nothing for no bytes.
[[nodiscard]] std::optional<ByteBlock> str2block(QByteArrayView text, bool littleEndian);
// Two upper-case hexadecimal digits ("0A", "FF").
[[nodiscard]] QString Uint8toHex(std::uint8_t value);

// The text before / after the first occurrence of the separator, found
// without regard to letter case. With no separator in the text both return
// the text unchanged.
[[nodiscard]] QString hackoffdata(const QString& text, QStringView separator);
[[nodiscard]] QString hackoffdata1(const QString& text, QStringView separator);

// The text shortened to at most `byteLimit` UTF-8 bytes by dropping whole
// characters (code points, so a surrogate pair is never split) from its end.
[[nodiscard]] QString trunkUnicode(const QString& text, std::int64_t byteLimit);

// ---- Text filters and regular expressions -------------------------------

// The chat line-break mark: a line break inside a chat line travels to and
// from the server as this one character.
inline constexpr char16_t ChatBreak = 11;

// The accent table: 38 pairs, element 2k the replacement and element 2k+1
// the characters it replaces. Empty until LoadAccentFilters runs;
// FilterAccents loads it on first use.
inline QStringList AccentFilters;

// Builds AccentFilters, replacing any earlier list.
void LoadAccentFilters();
// Every character of the accent table replaced by its replacement; matching
// is case-sensitive (É folds to E, é to e). Other characters pass unchanged.
[[nodiscard]] QString FilterAccents(const QString& text);

// The nine characters that are unsafe in file names, in the order
// stringfilter replaces them: ? " / \ < > * | :
[[nodiscard]] const QStringList& FileNameFilterCharacters();
// Every occurrence of each of the characters (in list order) replaced by the
// prefix followed by the upper-case hexadecimal digits of its UTF-8 bytes.
[[nodiscard]] QString stringfilter(const QString& text, const QStringList& characters, const QString& prefix);
// A folder or file name made from a server or prop name: trailing white space
// removed, the nine unsafe characters hex-encoded, every "." dropped. The
// result can be empty and keeps control characters; callers that join it
// into a path substitute "_" for empty, drop control characters, cap the
// length and check it with FileNamePolicy.
[[nodiscard]] QString filterMediaName(const QString& text);

// True when the text starts with http:// or https://, in any letter case.
[[nodiscard]] bool isHTTPurl(const QString& text);

// The first match of the pattern: element 0 the whole match, element n
// group n (empty when that group took no part); the list's size is the
// count of numbered parts. Nothing when there is no match. Patterns match
// case-insensitively; an invalid pattern raises RegExSearchPatternException.
[[nodiscard]] std::optional<QStringList> RegExExtract(const QString& text, const QString& pattern);
// The text with the first match of the pattern removed, or every match when
// `all` is true.
[[nodiscard]] QString RegExReplace(const QString& text, const QString& pattern, bool all);
// Part n of the first match (0: the whole match); empty when nothing matches
// or the match has no part n.
[[nodiscard]] QString RegExSearch(const QString& text, const QString& pattern, std::int64_t n);

// The last path segment of a URL (after the last "/" or "\" followed by
// something other than "/", "?", "#" and white space), percent-decoded as
// UTF-8; the text unchanged when there is no such segment. The result names
// a local file, so anything that is not a safe single file-name component
// (a decoded "%2F", "..", NUL, ...) gives an empty text.
[[nodiscard]] QString urlfilename(const QString& url);

// The name without characters 0–31 and 127; empty when what remains is only
// blank or invisible characters.
[[nodiscard]] QString CleanUserName(const QString& name);
// Each CR LF, then each remaining CR, then each remaining LF turned into one
// chat line-break mark (keepBreaks) or one space; DEL removed. Other control
// characters stay.
[[nodiscard]] QString SanitizeChatLine(const QString& text, bool keepBreaks);
// Every chat line-break mark turned into a line feed.
[[nodiscard]] QString ChatBreakToLF(const QString& text);
// Every chat line-break mark turned into a space.
[[nodiscard]] QString ChatBreakToSpace(const QString& text);

}  // namespace StringUtils
