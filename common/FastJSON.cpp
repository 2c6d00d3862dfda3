#include "common/FastJSON.h"

#include "common/FastBuffer.h"
#include "common/RuntimeException.h"

#include <charconv>
#include <cstdint>
#include <cstring>
#include <limits>

namespace FastJSON {
namespace {

// Malformed JSON: the first error ends the parse, with no partial result.
[[noreturn]] void formatError() { throw UnsupportedFormatException(); }

constexpr bool isDigit(std::uint8_t c) { return c >= '0' && c <= '9'; }

int hexValue(std::uint8_t c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// The state of one parse: the bytes, one cursor over them and one scratch
// buffer in which every string and number is collected, so the text is never
// cut into substrings. It lives on the stack of parse(), so a failed parse
// leaves nothing behind and one parse cannot disturb another.
class Reader {
 public:
  explicit Reader(const QByteArray& text) : mText(text), resultString(512) {
    // A zero byte reads like the end of the text.
    const void* zero = std::memchr(text.constData(), 0, size_t(text.size()));
    mLength = zero ? static_cast<const char*>(zero) - text.constData() : text.size();
  }

  [[nodiscard]] std::uint8_t peek() const { return pointer < mLength ? std::uint8_t(mText[pointer]) : 0; }

  // The next byte, or 0 at the end (where the cursor then stays).
  std::uint8_t getChar() {
    if (pointer >= mLength) return 0;
    return std::uint8_t(mText[pointer++]);
  }

  void skipWhiteSpace() {
    while (pointer < mLength) {
      const char c = mText[pointer];
      if (c != ' ' && c != '\t' && c != '\n' && c != '\r') return;
      ++pointer;
    }
  }

  QVariant parseValue(int depth) {
    switch (peek()) {
      case 't': expectWord("true"); return QVariant(true);
      case 'f': expectWord("false"); return QVariant(false);
      case 'n': expectWord("null"); return QVariant();
      case '"': return QVariant(parseString());
      case '{': return QVariant::fromValue(parseObject(depth + 1));
      case '[': return QVariant(parseArray(depth + 1));
      default: break;
    }
    const std::uint8_t c = peek();
    if (c == '-' || isDigit(c)) return parseNumber();
    formatError();
  }

  Dictionary parseObject(int depth) {
    if (depth > kMaxDepth) formatError();
    if (getChar() != '{') formatError();
    Dictionary members;
    skipWhiteSpace();
    if (peek() == '}') {
      ++pointer;
      return members;
    }
    for (;;) {
      skipWhiteSpace();
      const QByteArray name = parseString();
      skipWhiteSpace();
      if (getChar() != ':') formatError();
      skipWhiteSpace();
      members.setValue(name, parseValue(depth));
      skipWhiteSpace();
      const std::uint8_t c = getChar();
      if (c == ',') continue;
      // A "]" closes an object as well as "}".
      if (c == '}' || c == ']') return members;
      formatError();
    }
  }

  QVariantList parseArray(int depth) {
    if (depth > kMaxDepth) formatError();
    if (getChar() != '[') formatError();
    QVariantList elements;
    skipWhiteSpace();
    if (peek() == ']') {
      ++pointer;
      return elements;
    }
    for (;;) {
      skipWhiteSpace();
      elements.append(parseValue(depth));
      skipWhiteSpace();
      const std::uint8_t c = getChar();
      if (c == ',') continue;
      if (c == ']') return elements;
      formatError();
    }
  }

  // The bytes between the quotes with the escapes resolved. The end of the
  // text ends the string; the enclosing object then fails on its next byte.
  QByteArray parseString() {
    if (getChar() != '"') formatError();
    resultString.setBinaryLength(0);
    // A \u escape of a high surrogate waits here for the low surrogate that
    // must follow it directly; a surrogate left without its partner stands
    // for U+FFFD, so the string stays valid UTF-8.
    std::uint32_t pendingHigh = 0;
    const auto flushPending = [&] {
      if (pendingHigh != 0) {
        appendUtf8(0xFFFD);
        pendingHigh = 0;
      }
    };
    for (;;) {
      const std::uint8_t c = getChar();
      if (c == 0 || c == '"') break;
      if (c != '\\') {
        flushPending();
        resultString.AppendByte(c);
        continue;
      }
      const std::uint8_t e = getChar();
      if (e == 0) break;
      if (e == 'u') {
        const std::uint32_t cp = readHex4();
        if (pendingHigh != 0) {
          if (cp >= 0xDC00 && cp <= 0xDFFF) {
            appendUtf8(0x10000 + ((pendingHigh - 0xD800) << 10) + (cp - 0xDC00));
            pendingHigh = 0;
            continue;
          }
          flushPending();
        }
        if (cp >= 0xD800 && cp <= 0xDBFF) {
          pendingHigh = cp;
        } else if (cp >= 0xDC00 && cp <= 0xDFFF) {
          appendUtf8(0xFFFD);
        } else {
          appendUtf8(cp);
        }
        continue;
      }
      flushPending();
      switch (e) {
        case '"':
        case '\\':
        case '/': resultString.AppendByte(e); break;
        case 'b': resultString.AppendByte(std::uint8_t(8)); break;
        case 'f': resultString.AppendByte(std::uint8_t(12)); break;
        case 'n': resultString.AppendByte(std::uint8_t(10)); break;
        case 'r': resultString.AppendByte(std::uint8_t(13)); break;
        case 't': resultString.AppendByte(std::uint8_t(9)); break;
        default: break;  // an unknown escape contributes nothing
      }
    }
    flushPending();
    return resultString.StringValue();
  }

  QVariant parseNumber() {
    resultString.setBinaryLength(0);
    if (peek() == '-') resultString.AppendByte(getChar());
    if (peek() == '0') {
      // Nothing more belongs to the integer part after a leading zero.
      resultString.AppendByte(getChar());
    } else if (isDigit(peek())) {
      while (isDigit(peek())) resultString.AppendByte(getChar());
    } else {
      formatError();
    }
    bool integer = true;
    if (peek() == '.') {
      integer = false;
      resultString.AppendByte(getChar());
      if (!isDigit(peek())) formatError();
      while (isDigit(peek())) resultString.AppendByte(getChar());
    }
    if (peek() == 'e' || peek() == 'E') {
      integer = false;
      resultString.AppendByte(getChar());
      if (peek() == '+' || peek() == '-') resultString.AppendByte(getChar());
      if (!isDigit(peek())) formatError();
      while (isDigit(peek())) resultString.AppendByte(getChar());
    }

    const char* first = resultString.data().constData();
    const char* last = first + resultString.LenB();
    if (integer) {
      // Integers are read exactly: ids beyond 2^53 must not be rounded.
      std::int64_t value = 0;
      const auto [end, error] = std::from_chars(first, last, value);
      if (error == std::errc() && end == last) {
        if (value >= std::numeric_limits<std::int32_t>::min() && value <= std::numeric_limits<std::int32_t>::max()) {
          return QVariant(std::int32_t(value));
        }
        return QVariant(qint64(value));
      }
      // Beyond 64 bits only a double can hold the magnitude.
    }
    return QVariant(toDouble(first, last));
  }

 private:
  void expectWord(const char* word) {
    const auto n = qint64(std::strlen(word));
    if (mLength - pointer < n || std::memcmp(mText.constData() + pointer, word, size_t(n)) != 0) {
      formatError();
    }
    pointer += n;
  }

  std::uint32_t readHex4() {
    if (mLength - pointer < 4) formatError();
    std::uint32_t cp = 0;
    for (int i = 0; i < 4; ++i) {
      const int digit = hexValue(std::uint8_t(mText[pointer++]));
      if (digit < 0) formatError();
      cp = (cp << 4) | std::uint32_t(digit);
    }
    return cp;
  }

  void appendUtf8(std::uint32_t cp) {
    if (cp < 0x80) {
      resultString.AppendByte(std::uint8_t(cp));
    } else if (cp < 0x800) {
      resultString.AppendByte(std::uint8_t(0xC0 | (cp >> 6)));
      resultString.AppendByte(std::uint8_t(0x80 | (cp & 0x3F)));
    } else if (cp < 0x10000) {
      resultString.AppendByte(std::uint8_t(0xE0 | (cp >> 12)));
      resultString.AppendByte(std::uint8_t(0x80 | ((cp >> 6) & 0x3F)));
      resultString.AppendByte(std::uint8_t(0x80 | (cp & 0x3F)));
    } else {
      resultString.AppendByte(std::uint8_t(0xF0 | (cp >> 18)));
      resultString.AppendByte(std::uint8_t(0x80 | ((cp >> 12) & 0x3F)));
      resultString.AppendByte(std::uint8_t(0x80 | ((cp >> 6) & 0x3F)));
      resultString.AppendByte(std::uint8_t(0x80 | (cp & 0x3F)));
    }
  }

  // Decimal with "." as the decimal point whatever the user's locale; a
  // magnitude too large for a double is infinite, one too small is zero.
  static double toDouble(const char* first, const char* last) {
    double value = 0;
    const auto [end, error] = std::from_chars(first, last, value);
    if (error == std::errc::result_out_of_range) {
      const bool negative = *first == '-';
      const char* exponent = first;
      while (exponent != last && *exponent != 'e' && *exponent != 'E') ++exponent;
      const bool tiny = exponent != last && exponent + 1 != last && exponent[1] == '-';
      if (tiny) return negative ? -0.0 : 0.0;
      return negative ? -std::numeric_limits<double>::infinity() : std::numeric_limits<double>::infinity();
    }
    return value;
  }

  const QByteArray& mText;
  qint64 mLength = 0;
  qint64 pointer = 0;
  FastBuffer resultString;
};

}  // namespace

std::optional<Dictionary> parse(const QByteArray& text) {
  if (text.isEmpty()) return std::nullopt;
  Reader reader(text);
  reader.skipWhiteSpace();
  if (reader.peek() != '{') return Dictionary();
  return reader.parseObject(1);
}

QVariant jsonItem(const QVariantList& list, qsizetype position) {
  if (position < 1 || position > list.size()) {
    throw OutOfBoundsException(QStringLiteral("JSON array item %1 of %2").arg(position).arg(list.size()));
  }
  return list.at(position - 1);
}

namespace {

// The escape for an ASCII byte, or nullptr when it passes unchanged.
const char* escapeFor(unsigned c, char (&scratch)[7]) {
  switch (c) {
    case '\\': return "\\\\";
    case '/': return "\\/";
    case '"': return "\\\"";
    case 8: return "\\b";
    case 12: return "\\f";
    case 10: return "\\n";
    case 13: return "\\r";
    case 9: return "\\t";
    default: break;
  }
  if (c >= 32) return nullptr;
  static constexpr char kHex[] = "0123456789abcdef";
  scratch[0] = '\\';
  scratch[1] = 'u';
  scratch[2] = '0';
  scratch[3] = '0';
  scratch[4] = kHex[c >> 4];
  scratch[5] = kHex[c & 0xF];
  scratch[6] = '\0';
  return scratch;
}

}  // namespace

QByteArray escapeJsonString(const QByteArray& text) {
  QByteArray out;
  out.reserve(text.size() + text.size() / 8 + 8);
  char scratch[7];
  for (const char ch : text) {
    const auto c = static_cast<unsigned char>(ch);
    const char* escape = c < 0x80 ? escapeFor(c, scratch) : nullptr;
    if (escape) {
      out.append(escape);
    } else {
      out.append(ch);
    }
  }
  return out;
}

QString escapeJsonString(const QString& text) {
  QString out;
  out.reserve(text.size() + text.size() / 8 + 8);
  char scratch[7];
  for (const QChar ch : text) {
    const char16_t c = ch.unicode();
    const char* escape = c < 0x80 ? escapeFor(c, scratch) : nullptr;
    if (escape) {
      out.append(QLatin1StringView(escape));
    } else {
      out.append(ch);
    }
  }
  return out;
}

}  // namespace FastJSON
