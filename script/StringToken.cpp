#include "script/StringToken.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <string>

namespace {

bool isDigit(char c) { return c >= '0' && c <= '9'; }

// Length of the number form at `start` (sign, digits, fraction, exponent),
// 0 when no digit stands where the form needs one.
qsizetype numberLength(const QByteArray& text, qsizetype start) {
  const qsizetype n = text.size();
  qsizetype i = start;
  if (i < n && (text[i] == '+' || text[i] == '-')) ++i;
  const qsizetype digitsStart = i;
  while (i < n && isDigit(text[i])) ++i;
  if (i == digitsStart) return 0;
  if (i + 1 < n && text[i] == '.' && isDigit(text[i + 1])) {
    ++i;
    while (i < n && isDigit(text[i])) ++i;
  }
  if (i < n && (text[i] == 'e' || text[i] == 'E')) {
    qsizetype j = i + 1;
    if (j < n && (text[j] == '+' || text[j] == '-')) ++j;
    if (j < n && isDigit(text[j])) {
      while (j < n && isDigit(text[j])) ++j;
      i = j;
    }
  }
  return i - start;
}

qsizetype skipBlanks(const QByteArray& text, qsizetype i) {
  while (i < text.size() && (text[i] == ' ' || text[i] == '\t')) ++i;
  return i;
}

}  // namespace

const StringToken::Reading& StringToken::reading() const {
  if (mReading.text != data.constData() || mReading.size != data.size()) {
    mReading = Reading{leadingInteger(data), isNumericText(data), data.constData(), data.size()};
  }
  return mReading;
}

double StringToken::leadingNumber(const QByteArray& text) {
  const qsizetype start = skipBlanks(text, 0);
  const qsizetype length = numberLength(text, start);
  if (length == 0) return 0.0;
  const char* first = text.constData() + start;
  if (*first == '+') ++first;  // from_chars takes no plus sign
  double value = 0.0;
  const auto result = std::from_chars(first, text.constData() + start + length, value);
  if (result.ec == std::errc::result_out_of_range) {
    // Out of range is either too large in size (infinite) or too small (0):
    // a negative exponent or no non-zero digit before the point means small.
    const std::string form(first, result.ptr);
    const auto e = form.find_first_of("eE");
    const bool smallByExponent = e != std::string::npos && e + 1 < form.size() && form[e + 1] == '-';
    const std::string whole = form.substr(0, std::min(form.find('.'), e));
    const bool largeWhole = whole.find_first_of("123456789") != std::string::npos;
    if (smallByExponent || (!largeWhole && e == std::string::npos)) return 0.0;
    return text[start] == '-' ? -std::numeric_limits<double>::infinity() : std::numeric_limits<double>::infinity();
  }
  return value;
}

std::int64_t StringToken::leadingInteger(const QByteArray& text) {
  const double value = leadingNumber(text);
  // 2^63 itself does not fit; NaN fails both comparisons.
  if (!(value > -9223372036854775808.0 && value < 9223372036854775808.0)) {
    return std::numeric_limits<std::int64_t>::min();
  }
  return std::int64_t(std::trunc(value));
}

bool StringToken::isNumericText(const QByteArray& text) {
  qsizetype start = 0;
  qsizetype end = text.size();
  auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; };
  while (start < end && blank(text[start])) ++start;
  while (end > start && blank(text[end - 1])) --end;
  if (start == end) return false;
  return numberLength(text, start) == end - start;
}
