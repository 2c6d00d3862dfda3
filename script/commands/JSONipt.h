#pragma once
// JSON text to script values and back, for JSONTOHASH and HASHTOJSON.
//
// Reading: the top object becomes a HashToken (member names as text keys,
// a repeated name keeping its first place and spelling and taking the last
// value), arrays ArrayTokens, strings, numbers and true/false StringTokens
// (numbers as the decimal text of their value), null an empty entry. The
// reader goes byte by byte with one byte of look-back; where it stops on an
// error decides the byte the message names. Objects and arrays nest at most
// kMaxDepth deep.
//
// Writing: compact JSON of integers, texts, hashes (in their key order),
// arrays and empty entries (null); any other token has no JSON form.
#include "script/IptObject.h"

#include <QByteArray>

class HashToken;
class IptToken;

namespace JSONipt {

inline constexpr int kMaxDepth = 256;

// The hash of the top object; null for an empty text or one whose first
// byte after blanks is not "{". Bytes after the top object are not read.
// Malformed JSON raises IptError ("Could not parse content as json." ...);
// a malformed number raises UnsupportedFormatException with no message.
[[nodiscard]] IptRef<HashToken> parseIpt(const QByteArray& text);

// The JSON of the token; the empty text for none. Raises IptError "Cannot
// pa" for a token with no JSON form, StackOverflowException past kMaxDepth
// levels (a hash or array that holds itself), and "Text too long." past the
// text limit.
[[nodiscard]] QByteArray serialise(const IptToken* token);

}  // namespace JSONipt
