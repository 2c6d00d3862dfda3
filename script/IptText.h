#pragma once
// Text helpers of the operators and value commands. Texts are UTF-8 bytes;
// commands that measure or cut them count characters (code points), and an
// invalid byte counts as one character, so every byte string has a length.
// Plain comparison and search ignore letter case through one folding, so for
// any two texts exactly one of "<", "==" and ">" holds.
#include <QByteArray>

#include <cstdint>

namespace IptText {

// Three-way comparison ignoring letter case: negative, 0 or positive.
[[nodiscard]] int compareFolded(const QByteArray& left, const QByteArray& right);
// The text with each character case-folded: two texts compare equal
// ignoring case when their foldings are the same bytes.
[[nodiscard]] QByteArray foldCase(const QByteArray& text);
// The character position of the first occurrence of `part` in `text`,
// letter case ignored; -1 when there is none.
[[nodiscard]] std::int64_t indexOfFolded(const QByteArray& text, const QByteArray& part);
// The text with the first occurrence of `part` (or every one, left to
// right, without overlaps) replaced by `replacement`, letter case ignored.
// An empty part leaves the text as it is. Raises "Text too long." before
// building a result past the text limit.
[[nodiscard]] QByteArray replaceFolded(const QByteArray& text, const QByteArray& part, const QByteArray& replacement,
                                       bool all);
// The number of characters.
[[nodiscard]] std::int64_t characterCount(const QByteArray& text);
// The characters from `first` on, at most `count` of them (both not negative).
[[nodiscard]] QByteArray characters(const QByteArray& text, std::int64_t first, std::int64_t count);
// Upper or lower case without regard to any locale.
[[nodiscard]] QByteArray toUpper(const QByteArray& text);
[[nodiscard]] QByteArray toLower(const QByteArray& text);
// The two texts joined; raises "Text too long." past the text limit.
[[nodiscard]] QByteArray join(const QByteArray& left, const QByteArray& right);
// Raises "Text too long." when the text is past the text limit.
void checkLength(std::int64_t bytes);

}  // namespace IptText
