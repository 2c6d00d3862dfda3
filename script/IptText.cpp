#include "script/IptText.h"

#include "script/IptError.h"
#include "script/IptLimits.h"

#include <QString>

#include <utility>
#include <vector>

namespace IptText {
namespace {

bool isAscii(const QByteArray& text) {
  for (char c : text) {
    if (uchar(c) >= 0x80) return false;
  }
  return true;
}

char asciiLower(char c) { return (c >= 'A' && c <= 'Z') ? char(c + ('a' - 'A')) : c; }

// The byte length of the character starting at `at`: a well-formed UTF-8
// sequence as a whole, anything else one byte.
int characterLength(const QByteArray& text, qsizetype at) {
  const uchar lead = uchar(text[at]);
  int length = 1;
  if (lead >= 0xC2 && lead <= 0xDF)
    length = 2;
  else if (lead >= 0xE0 && lead <= 0xEF)
    length = 3;
  else if (lead >= 0xF0 && lead <= 0xF4)
    length = 4;
  if (at + length > text.size()) return 1;
  for (int i = 1; i < length; ++i) {
    if ((uchar(text[at + i]) & 0xC0) != 0x80) return 1;
  }
  return length;
}

// Where `part` first occurs in `text`, comparing units through `fold`; -1
// when it does not. Knuth-Morris-Pratt: each unit of the text is looked at a
// bounded number of times, whatever the two hold.
template <class Unit, class Fold>
qsizetype firstOccurrence(const Unit* text, qsizetype n, const Unit* part, qsizetype m, Fold fold) {
  if (m == 0) return 0;
  if (m > n) return -1;
  // border[i]: the length of the longest proper prefix of part[0..i] that
  // is also its suffix.
  std::vector<qsizetype> border(std::size_t(m), 0);
  for (qsizetype i = 1, k = 0; i < m; ++i) {
    while (k > 0 && fold(part[i]) != fold(part[k])) k = border[std::size_t(k - 1)];
    if (fold(part[i]) == fold(part[k])) ++k;
    border[std::size_t(i)] = k;
  }
  for (qsizetype i = 0, k = 0; i < n; ++i) {
    while (k > 0 && fold(text[i]) != fold(part[k])) k = border[std::size_t(k - 1)];
    if (fold(text[i]) == fold(part[k])) ++k;
    if (k == m) return i - m + 1;
  }
  return -1;
}

// The text with each character replaced by its case folding, as the
// framework's comparison ignoring case folds them. A folding keeps the
// number of UTF-16 units, so positions stay.
QString folded(QString text) {
  QChar* units = text.data();
  for (qsizetype i = 0; i < text.size(); ++i) {
    if (units[i].isHighSurrogate() && i + 1 < text.size() && units[i + 1].isLowSurrogate()) {
      const char32_t folding = QChar::toCaseFolded(QChar::surrogateToUcs4(units[i], units[i + 1]));
      units[i] = QChar(QChar::highSurrogate(folding));
      units[i + 1] = QChar(QChar::lowSurrogate(folding));
      ++i;
    } else {
      units[i] = QChar(char16_t(QChar::toCaseFolded(char32_t(units[i].unicode()))));
    }
  }
  return text;
}

// The byte position of character `index`, or the text's size past the end.
qsizetype bytePosition(const QByteArray& text, std::int64_t index) {
  qsizetype at = 0;
  for (std::int64_t n = 0; n < index && at < text.size(); ++n) at += characterLength(text, at);
  return at;
}

}  // namespace

int compareFolded(const QByteArray& left, const QByteArray& right) {
  if (isAscii(left) && isAscii(right)) {
    const qsizetype n = std::min(left.size(), right.size());
    for (qsizetype i = 0; i < n; ++i) {
      const char a = asciiLower(left[i]);
      const char b = asciiLower(right[i]);
      if (a != b) return uchar(a) < uchar(b) ? -1 : 1;
    }
    return left.size() == right.size() ? 0 : (left.size() < right.size() ? -1 : 1);
  }
  const int c = QString::fromUtf8(left).compare(QString::fromUtf8(right), Qt::CaseInsensitive);
  return c < 0 ? -1 : (c > 0 ? 1 : 0);
}

QByteArray foldCase(const QByteArray& text) {
  if (isAscii(text)) return text.toLower();
  return folded(QString::fromUtf8(text)).toUtf8();
}

std::int64_t indexOfFolded(const QByteArray& text, const QByteArray& part) {
  if (isAscii(text) && isAscii(part))
    return firstOccurrence(text.constData(), text.size(), part.constData(), part.size(), asciiLower);
  const QString wide = folded(QString::fromUtf8(text));
  const QString needle = folded(QString::fromUtf8(part));
  const qsizetype unit =
      firstOccurrence(wide.constData(), wide.size(), needle.constData(), needle.size(), [](QChar c) { return c; });
  if (unit < 0) return -1;
  // Units before the match, less the second halves of surrogate pairs.
  std::int64_t count = 0;
  for (qsizetype i = 0; i < unit; ++i) {
    if (!wide[i].isLowSurrogate()) ++count;
  }
  return count;
}

namespace {

// Where each occurrence of `part` lies in `text` (first unit and length in
// units), left to right and not overlapping; only the first unless `all`.
template <class Unit, class Fold>
std::vector<std::pair<qsizetype, qsizetype>> occurrences(const Unit* text, qsizetype n, const Unit* part, qsizetype m,
                                                         bool all, Fold fold) {
  std::vector<std::pair<qsizetype, qsizetype>> found;
  qsizetype from = 0;
  while (from <= n) {
    const qsizetype at = firstOccurrence(text + from, n - from, part, m, fold);
    if (at < 0) break;
    found.emplace_back(from + at, m);
    if (!all) break;
    from += at + m;
  }
  return found;
}

// `text` with the spans replaced; `bytesOf` gives the byte length of a span,
// so the result's length is known (and checked) before it is built.
template <class Text, class BytesOf>
Text replaceSpans(const Text& text, const std::vector<std::pair<qsizetype, qsizetype>>& spans, const Text& replacement,
                  std::int64_t textBytes, std::int64_t replacementBytes, BytesOf bytesOf) {
  std::int64_t bytes = textBytes;
  for (const auto& span : spans) bytes += replacementBytes - bytesOf(span);
  checkLength(bytes);
  Text result;
  qsizetype from = 0;
  for (const auto& span : spans) {
    result += text.mid(from, span.first - from);
    result += replacement;
    from = span.first + span.second;
  }
  result += text.mid(from);
  return result;
}

}  // namespace

QByteArray replaceFolded(const QByteArray& text, const QByteArray& part, const QByteArray& replacement, bool all) {
  if (part.isEmpty()) return text;
  if (isAscii(text) && isAscii(part)) {
    const auto spans = occurrences(text.constData(), text.size(), part.constData(), part.size(), all, asciiLower);
    if (spans.empty()) return text;
    return replaceSpans(text, spans, replacement, text.size(), replacement.size(),
                        [](const std::pair<qsizetype, qsizetype>& span) { return std::int64_t(span.second); });
  }
  // A case folding keeps the number of UTF-16 units, so a span found in the
  // folded text is the same span of the text itself.
  const QString wide = QString::fromUtf8(text);
  const QString foldedText = folded(wide);
  const QString foldedPart = folded(QString::fromUtf8(part));
  const auto spans = occurrences(foldedText.constData(), foldedText.size(), foldedPart.constData(), foldedPart.size(),
                                 all, [](QChar c) { return c; });
  if (spans.empty()) return text;
  return replaceSpans(wide, spans, QString::fromUtf8(replacement), text.size(), replacement.size(),
                      [&wide](const std::pair<qsizetype, qsizetype>& span) {
                        return std::int64_t(QStringView(wide).mid(span.first, span.second).toUtf8().size());
                      })
      .toUtf8();
}

std::int64_t characterCount(const QByteArray& text) {
  std::int64_t count = 0;
  for (qsizetype at = 0; at < text.size(); at += characterLength(text, at)) ++count;
  return count;
}

QByteArray characters(const QByteArray& text, std::int64_t first, std::int64_t count) {
  const qsizetype begin = bytePosition(text, first);
  qsizetype end = begin;
  for (std::int64_t n = 0; n < count && end < text.size(); ++n) end += characterLength(text, end);
  return text.mid(begin, end - begin);
}

QByteArray toUpper(const QByteArray& text) {
  if (isAscii(text)) return text.toUpper();
  return QString::fromUtf8(text).toUpper().toUtf8();
}

QByteArray toLower(const QByteArray& text) {
  if (isAscii(text)) return text.toLower();
  return QString::fromUtf8(text).toLower().toUtf8();
}

void checkLength(std::int64_t bytes) {
  if (bytes > IptLimits::kMaxTextBytes) throw IptError(QString::fromLatin1(IptLimits::kTextTooLong), -1);
}

QByteArray join(const QByteArray& left, const QByteArray& right) {
  checkLength(std::int64_t(left.size()) + right.size());
  return left + right;
}

}  // namespace IptText
