// Wire integers and byte strings of the StringUtils module.
#include "common/StringUtils.h"

#include "common/RuntimeException.h"

#include <QtEndian>

#include <algorithm>
#include <array>

namespace StringUtils {

namespace {

[[noreturn]] void raiseShortInput(const char* who, qsizetype needed, qsizetype got) {
  throw OutOfBoundsException(
      QStringLiteral("%1 needs %2 bytes, got %3").arg(QLatin1StringView(who)).arg(needed).arg(got));
}

}  // namespace

void LoadAsciiConverter() { AsciiConverter.emplace(qsizetype(4)); }

std::int64_t Ascii2Long(QByteArrayView bytes, bool littleEndian) {
  // A short input must not be padded with whatever an earlier call left
  // behind, nor read past its end.
  if (bytes.size() < 4) raiseShortInput("Ascii2Long", 4, bytes.size());
  const char* at = bytes.data();
  return littleEndian ? qFromLittleEndian<std::int32_t>(at) : qFromBigEndian<std::int32_t>(at);
}

std::int64_t Ascii2Short(QByteArrayView bytes, bool littleEndian) {
  if (bytes.size() < 2) raiseShortInput("Ascii2Short", 2, bytes.size());
  const char* at = bytes.data();
  return littleEndian ? qFromLittleEndian<std::int16_t>(at) : qFromBigEndian<std::int16_t>(at);
}

QByteArray Long2Ascii(std::int64_t value, bool littleEndian) {
  // The conversion to unsigned keeps the low 32 bits, for negative values too.
  const auto low = static_cast<std::uint32_t>(value);
  QByteArray out(4, Qt::Uninitialized);
  if (littleEndian) {
    qToLittleEndian(low, out.data());
  } else {
    qToBigEndian(low, out.data());
  }
  return out;
}

QByteArray Short2Ascii(std::int32_t value, bool littleEndian) {
  const auto low = static_cast<std::uint16_t>(value);
  QByteArray out(2, Qt::Uninitialized);
  if (littleEndian) {
    qToLittleEndian(low, out.data());
  } else {
    qToBigEndian(low, out.data());
  }
  return out;
}

QByteArray makeCString(QByteArrayView text) {
  QByteArray out;
  out.reserve(text.size() + 1);
  out.append(text);
  out.append('\0');
  return out;
}

QByteArray makePstring(QByteArrayView text) {
  const qsizetype n = std::min<qsizetype>(text.size(), 255);
  QByteArray out;
  out.reserve(n + 1);
  out.append(char(n));
  out.append(text.first(n));
  return out;
}

QByteArray PstringPADDING(QByteArrayView text, std::int64_t width) {
  if (width < 1) return {};
  // A wider field still has a one-byte length, so it never counts (or holds)
  // more than 255 text bytes; the length always matches the bytes.
  const qsizetype n = qsizetype(std::min<std::int64_t>({std::int64_t(text.size()), width - 1, 255}));
  QByteArray out(qsizetype(width), '\0');
  out[0] = char(n);
  std::copy_n(text.data(), n, out.data() + 1);
  return out;
}

std::optional<ByteBlock> str2block(QByteArrayView text, bool littleEndian) {
  if (text.isEmpty()) return std::nullopt;
  return ByteBlock(text.toByteArray(), littleEndian);
}

QString Uint8toHex(std::uint8_t value) {
  static constexpr char16_t kDigits[] = u"0123456789ABCDEF";
  const std::array<QChar, 2> digits{QChar(kDigits[value >> 4]), QChar(kDigits[value & 0x0F])};
  return QString(digits.data(), 2);
}

QString hackoffdata(const QString& text, QStringView separator) {
  if (separator.isEmpty()) return text;
  const qsizetype at = text.indexOf(separator, 0, Qt::CaseInsensitive);
  return at < 0 ? text : text.left(at);
}

QString hackoffdata1(const QString& text, QStringView separator) {
  if (separator.isEmpty()) return text;
  const qsizetype at = text.indexOf(separator, 0, Qt::CaseInsensitive);
  return at < 0 ? text : text.mid(at + separator.size());
}

QString trunkUnicode(const QString& text, std::int64_t byteLimit) {
  if (byteLimit <= 0) return {};
  // Walk forward by code points, counting UTF-8 bytes, and cut before the
  // first character that would pass the limit: the same result as dropping
  // whole characters from the end until the text fits.
  std::int64_t bytes = 0;
  const qsizetype len = text.size();
  for (qsizetype i = 0; i < len;) {
    const char16_t c = text.at(i).unicode();
    qsizetype units = 1;
    int width;
    if (c < 0x80) {
      width = 1;
    } else if (c < 0x800) {
      width = 2;
    } else if (QChar::isHighSurrogate(c) && i + 1 < len && QChar::isLowSurrogate(text.at(i + 1).unicode())) {
      width = 4;
      units = 2;
    } else if (QChar::isSurrogate(c)) {
      // A lone surrogate: count what the UTF-8 encoder writes in its place.
      width = int(QString(text.at(i)).toUtf8().size());
    } else {
      width = 3;
    }
    if (bytes + width > byteLimit) return text.left(i);
    bytes += width;
    i += units;
  }
  return text;
}

}  // namespace StringUtils
