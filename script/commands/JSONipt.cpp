#include "script/commands/JSONipt.h"

#include "common/FastBuffer.h"
#include "common/FastJSON.h"
#include "common/RuntimeException.h"
#include "script/ArrayToken.h"
#include "script/HashToken.h"
#include "script/IntegerToken.h"
#include "script/IptError.h"
#include "script/IptLimits.h"
#include "script/IptText.h"
#include "script/StringToken.h"

#include <QLocale>
#include <QString>

#include <charconv>
#include <cmath>
#include <cstring>
#include <unordered_map>

namespace JSONipt {
namespace {

const QString kNotJson = QStringLiteral("Could not parse content as json.");

[[noreturn]] void fail(const QString& detail = {}) {
  throw IptError(detail.isEmpty() ? kNotJson : kNotJson + detail, -1);
}

QString byteText(char c) { return QString::fromLatin1(&c, 1); }

bool isDigit(char c) { return c >= '0' && c <= '9'; }

struct QByteArrayHash {
  std::size_t operator()(const QByteArray& bytes) const { return qHash(bytes); }
};

class Reader {
 public:
  explicit Reader(const QByteArray& text) : mText(text), mScratch(512) {}

  IptRef<HashToken> top() {
    skipWhiteSpace();
    return parseObject();
  }

 private:
  char getChar() { return mPos < mText.size() ? mText[mPos++] : '\0'; }
  [[nodiscard]] char peek() const { return mPos < mText.size() ? mText[mPos] : '\0'; }
  void stepBack() {
    if (mPos > 0) --mPos;
  }

  // The first byte that is no blank, or the 0 met at the end, is given back,
  // so at the end the cursor rests on the last byte.
  void skipWhiteSpace() {
    char c;
    do c = getChar();
    while (c == ' ' || c == '\t' || c == '\n' || c == '\r');
    stepBack();
  }

  // One more level of objects and arrays.
  struct Level {
    explicit Level(int& depth) : mDepth(++depth) {
      if (depth > kMaxDepth) fail();
    }
    ~Level() { --mDepth; }
    int& mDepth;
  };

  void checkCount(std::size_t count) {
    if (std::int64_t(count) >= IptLimits::kMaxArrayElements)
      throw IptError(QString::fromLatin1(IptLimits::kArrayTooLarge), -1);
  }

  // Null when the first byte is no "{" (only possible for the top object).
  IptRef<HashToken> parseObject() {
    const Level level(mDepth);
    const char open = getChar();
    skipWhiteSpace();
    if (open != '{') return {};
    auto hash = makeIpt<HashToken>(-1);
    skipWhiteSpace();
    if (peek() == '}') {
      ++mPos;
      return hash;
    }
    // The places of the names read so far, by their folding: finding a
    // repeated name must not cost a walk over every earlier member.
    std::unordered_map<QByteArray, std::size_t, QByteArrayHash> places;
    for (;;) {
      skipWhiteSpace();
      QByteArray name = parseString();
      skipWhiteSpace();
      if (getChar() != ':') fail(QStringLiteral(" Missing : character for the key:value pair."));
      skipWhiteSpace();
      IptRef<IptToken> value = parseValue();
      const auto [place, added] = places.try_emplace(IptText::foldCase(name), hash->entries.size());
      if (added) {
        checkCount(hash->entries.size());
        hash->appendNew(std::move(name), std::move(value));
      } else {
        hash->entries[place->second].second = std::move(value);
      }
      skipWhiteSpace();
      const char c = getChar();
      if (c == ',') continue;
      if (c == '}') return hash;
      fail(QStringLiteral(" Unexpected character: ") + byteText(c));
    }
  }

  IptRef<ArrayToken> parseArray() {
    const Level level(mDepth);
    const char open = getChar();
    if (open != '[') fail(QStringLiteral(" Unexpected character: ") + byteText(open));
    auto array = makeIpt<ArrayToken>();
    skipWhiteSpace();
    if (peek() == ']') {
      ++mPos;
      return array;
    }
    for (;;) {
      skipWhiteSpace();
      IptRef<IptToken> value = parseValue();
      checkCount(array->items().size());
      array->items().push_back(std::move(value));
      skipWhiteSpace();
      const char c = getChar();
      if (c == ',') continue;
      if (c == ']') return array;
      fail(QStringLiteral(" Expected , or ] but got ") + byteText(c) + QStringLiteral(" instead."));
    }
  }

  // The literal's remaining bytes follow the cursor.
  bool literalFollows(const char* rest) {
    const qsizetype n = qsizetype(std::strlen(rest));
    if (mText.size() - mPos < n || std::memcmp(mText.constData() + mPos, rest, std::size_t(n)) != 0) return false;
    mPos += n;
    return true;
  }

  // A value; null for the literal null (an empty entry).
  IptRef<IptToken> parseValue() {
    const char c = getChar();
    if (c == 't' && literalFollows("rue")) return makeIpt<StringToken>(QByteArrayLiteral("true"), -1);
    if (c == 'f' && literalFollows("alse")) return makeIpt<StringToken>(QByteArrayLiteral("false"), -1);
    if (c == 'n' && literalFollows("ull")) return {};
    stepBack();
    if (c == '-' || isDigit(c)) return makeIpt<StringToken>(parseNumber(), -1);
    if (c == '"') return makeIpt<StringToken>(parseString(), -1);
    if (c == '{') return parseObject();
    if (c == '[') return parseArray();
    // A zero byte: the caller's separator test then fails on it.
    if (c == '\0') return makeIpt<IntegerToken>(std::int64_t(0), -1);
    fail();
  }

  // Four hexadecimal digits after "\u".
  char32_t hexUnit() {
    if (mText.size() - mPos < 4) fail(QStringLiteral("  Invalid unicode hex string."));
    char32_t unit = 0;
    for (int i = 0; i < 4; ++i) {
      const char c = mText[mPos + i];
      int digit = -1;
      if (isDigit(c))
        digit = c - '0';
      else if (c >= 'a' && c <= 'f')
        digit = c - 'a' + 10;
      else if (c >= 'A' && c <= 'F')
        digit = c - 'A' + 10;
      if (digit < 0) fail(QStringLiteral("  Invalid unicode hex string."));
      unit = unit * 16 + char32_t(digit);
    }
    mPos += 4;
    return unit;
  }

  // The code point of a "\u" escape (the "u" read): a surrogate pair of two
  // escapes is one character; a surrogate alone stands for U+FFFD.
  char32_t escapedCodePoint() {
    const char32_t unit = hexUnit();
    if (unit >= 0xDC00 && unit <= 0xDFFF) return 0xFFFD;
    if (unit < 0xD800 || unit > 0xDBFF) return unit;
    if (mText.size() - mPos < 6 || mText[mPos] != '\\' || mText[mPos + 1] != 'u') return 0xFFFD;
    const qsizetype before = mPos;
    mPos += 2;
    const char32_t low = hexUnit();
    if (low < 0xDC00 || low > 0xDFFF) {
      mPos = before;  // the next escape is read on its own
      return 0xFFFD;
    }
    return 0x10000 + ((unit - 0xD800) << 10) + (low - 0xDC00);
  }

  QByteArray parseString() {
    mScratch.setBinaryLength(0);
    if (getChar() != '"') fail(QStringLiteral(" Missing \"\" character."));
    for (;;) {
      const char c = getChar();
      if (c == '"' || c == '\0') break;  // an unterminated string is what was read
      if (c != '\\') {
        mScratch.AppendByte(std::uint8_t(c));
        continue;
      }
      const char e = getChar();
      switch (e) {
        case '"':
        case '\\':
        case '/': mScratch.AppendByte(std::uint8_t(e)); break;
        case 'b': mScratch.AppendByte(8); break;
        case 'f': mScratch.AppendByte(12); break;
        case 'n': mScratch.AppendByte(10); break;
        case 'r': mScratch.AppendByte(13); break;
        case 't': mScratch.AppendByte(9); break;
        case 'u': {
          const char32_t point = escapedCodePoint();
          mScratch.AppendString(QString::fromUcs4(&point, 1).toUtf8());
          break;
        }
        default: fail();
      }
    }
    return mScratch.StringValue();
  }

  [[noreturn]] static void badNumber() { throw UnsupportedFormatException(QString()); }

  void collectDigits() {
    for (;;) {
      const char c = getChar();
      if (!isDigit(c)) {
        stepBack();
        return;
      }
      mScratch.AppendByte(std::uint8_t(c));
    }
  }

  // After "." or "e"/"E": the rest of a number with a fraction or exponent.
  void collectFraction(char c) {
    if (c == '.') {
      mScratch.AppendByte('.');
      const char first = getChar();
      if (!isDigit(first)) badNumber();
      mScratch.AppendByte(std::uint8_t(first));
      collectDigits();
      c = getChar();
      if (c != 'e' && c != 'E') {
        stepBack();
        return;
      }
    }
    mScratch.AppendByte(std::uint8_t(c));
    const char sign = getChar();
    if (sign == '+' || sign == '-')
      mScratch.AppendByte(std::uint8_t(sign));
    else
      stepBack();
    collectDigits();
  }

  QByteArray parseNumber() {
    mScratch.setBinaryLength(0);
    char c = getChar();
    if (c == '-') {
      mScratch.AppendByte('-');
      c = getChar();
    }
    if (!isDigit(c)) badNumber();
    mScratch.AppendByte(std::uint8_t(c));
    // A leading zero ends the integer part.
    if (c != '0') collectDigits();
    c = getChar();
    bool fraction = false;
    if (c == '.' || c == 'e' || c == 'E') {
      fraction = true;
      collectFraction(c);
    } else {
      stepBack();
    }
    return numberText(mScratch.StringValue(), fraction);
  }

  // The decimal text of the number's value.
  static QByteArray numberText(const QByteArray& digits, bool fraction) {
    double value = 0;
    std::from_chars(digits.constData(), digits.constData() + digits.size(), value);
    if (!fraction && std::isfinite(value)) {
      if (value >= -2147483648.0 && value <= 2147483647.0) return QByteArray::number(qint64(std::int32_t(value)));
      if (value >= -9223372036854775808.0 && value < 9223372036854775808.0)
        return QByteArray::number(qint64(std::int64_t(value)));
    }
    return QByteArray::number(value, 'g', QLocale::FloatingPointShortest);
  }

  const QByteArray& mText;
  qsizetype mPos = 0;
  FastBuffer mScratch;
  int mDepth = 0;
};

class Writer {
 public:
  QByteArray write(const IptToken* token) {
    serialise(token);
    return mOut.StringValue();
  }

 private:
  void append(const QByteArray& bytes) {
    IptText::checkLength(mOut.LenB() + bytes.size());
    mOut.AppendString(bytes);
  }

  void appendText(const QByteArray& text) {
    append(QByteArrayLiteral("\""));
    append(FastJSON::escapeJsonString(text));
    append(QByteArrayLiteral("\""));
  }

  void serialise(const IptToken* token) {
    if (!token) {
      append(QByteArrayLiteral("null"));
      return;
    }
    switch (token->tokenType()) {
      case IptConstants::Integer: append(token->toString()); return;
      case IptConstants::String: appendText(token->toString()); return;
      case IptConstants::Hash: {
        const Level level(mDepth);
        append(QByteArrayLiteral("{"));
        bool first = true;
        for (const auto& [key, value] : static_cast<const HashToken&>(*token).entries) {
          if (!first) append(QByteArrayLiteral(","));
          first = false;
          appendText(key.typeId() == QMetaType::QByteArray ? key.toByteArray() : QByteArray::number(key.toLongLong()));
          append(QByteArrayLiteral(":"));
          serialise(value.get());
        }
        append(QByteArrayLiteral("}"));
        return;
      }
      case IptConstants::Array: {
        const Level level(mDepth);
        append(QByteArrayLiteral("["));
        bool first = true;
        for (const auto& element : static_cast<const ArrayToken&>(*token).items()) {
          if (!first) append(QByteArrayLiteral(","));
          first = false;
          serialise(element.get());
        }
        append(QByteArrayLiteral("]"));
        return;
      }
      default: throw IptError(QStringLiteral("Cannot pa"), -1);
    }
  }

  // Hashes and arrays are held by reference and may hold themselves.
  struct Level {
    explicit Level(int& depth) : mDepth(++depth) {
      if (depth > kMaxDepth)
        throw StackOverflowException(QStringLiteral("Nesting deeper than %1 levels.").arg(kMaxDepth));
    }
    ~Level() { --mDepth; }
    int& mDepth;
  };

  FastBuffer mOut{255};
  int mDepth = 0;
};

}  // namespace

IptRef<HashToken> parseIpt(const QByteArray& text) {
  if (text.isEmpty()) return {};
  return Reader(text).top();
}

QByteArray serialise(const IptToken* token) {
  if (!token) return {};
  return Writer().write(token);
}

}  // namespace JSONipt
