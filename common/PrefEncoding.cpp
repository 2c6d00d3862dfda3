#include "common/PrefEncoding.h"

#include <QRegularExpression>

namespace Pref {
namespace {

TextEncoding orDefault(const std::optional<TextEncoding>& encoding) {
  return encoding ? *encoding : TextEncoding::Windows1252();
}

// Unicode space separators other than U+0020.
bool isOtherSpace(char32_t c) {
  switch (c) {
    case 0x00A0:
    case 0x1680:
    case 0x202F:
    case 0x205F:
    case 0x3000: return true;
    default: return c >= 0x2000 && c <= 0x200A;
  }
}

}  // namespace

QByteArray DefineOutEncoding(const QString& text, const std::optional<TextEncoding>& encoding) {
  if (encoding && encoding->isUTF8()) return text.toUtf8();
  QString spaced;
  spaced.reserve(text.size());
  for (char32_t c : text.toUcs4()) {
    if (isOtherSpace(c)) c = U' ';
    spaced.append(QString::fromUcs4(&c, 1));
  }
  return orDefault(encoding).encode(spaced);
}

QByteArray DefineChatOutEncoding(const QString& text, const std::optional<TextEncoding>& encoding) {
  const TextEncoding enc = orDefault(encoding);
  if (text.isEmpty()) return {};
  if (enc.isUTF8()) return text.toUtf8();
  bool lost = false;
  QByteArray converted = enc.encode(text, &lost);
  if (!lost && enc.decode(converted) == text) return converted;
  return text.toUtf8();
}

QString DefineUTF8(QByteArrayView bytes, const std::optional<TextEncoding>& encoding) {
  const TextEncoding enc = orDefault(encoding);
  if (enc.isUTF8()) return QString::fromUtf8(bytes);
  return enc.decode(bytes);
}

QString DefineChatUTF8(QByteArrayView bytes, const std::optional<TextEncoding>& encoding) {
  if (bytes.isEmpty()) return {};
  if (IsValidUTF8(bytes)) return QString::fromUtf8(bytes);
  return orDefault(encoding).decode(bytes);
}

bool IsValidUTF8(QByteArrayView bytes) {
  const auto n = bytes.size();
  qsizetype i = 0;
  while (i < n) {
    const auto lead = std::uint8_t(bytes[i]);
    int follow = 0;
    if (lead < 0x80)
      follow = 0;
    else if (lead < 0xC2)
      return false;
    else if (lead <= 0xDF)
      follow = 1;
    else if (lead <= 0xEF)
      follow = 2;
    else if (lead <= 0xF4)
      follow = 3;
    else
      return false;
    if (i + follow >= n && follow > 0) return false;
    for (int k = 1; k <= follow; ++k) {
      if ((std::uint8_t(bytes[i + k]) & 0xC0) != 0x80) return false;
    }
    i += follow + 1;
  }
  return true;
}

QString DecodeVideoTitleEntities(const QString& text) {
  if (!text.contains(QLatin1String("&#x"), Qt::CaseInsensitive)) return text;
  QString out = DefineChatUTF8(text.toUtf8());
  static const QRegularExpression ref(QStringLiteral("&#x([0-9A-Fa-f]{1,6});"),
                                      QRegularExpression::CaseInsensitiveOption);
  // Each pass removes at least the "&#x" of one reference, so the loop ends.
  for (;;) {
    const QRegularExpressionMatch m = ref.match(out);
    if (!m.hasMatch()) break;
    const uint code = m.captured(1).toUInt(nullptr, 16);
    QString replacement;
    // Surrogate code points would make a broken text; they vanish like 0.
    if (code >= 1 && code <= 0x10FFFF && !(code >= 0xD800 && code <= 0xDFFF)) {
      const char32_t c = code;
      replacement = QString::fromUcs4(&c, 1);
    }
    out.replace(m.captured(0), replacement);
  }
  return out;
}

TextEncoding GetEncodingByName(const QString& name) {
  if (auto found = TextEncoding::FromName(name)) return *found;
  return TextEncoding::UTF8();
}

}  // namespace Pref
