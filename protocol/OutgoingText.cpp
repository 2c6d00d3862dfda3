#include "protocol/OutgoingText.h"

#include <QColor>
#include <functional>
#include <optional>

#include "common/CrashRing.h"
#include "common/PrefEncoding.h"
#include "common/StringUtils.h"
#include "protocol/ZivezaDudazi.h"

namespace OutgoingText {
namespace {

// The bytes of the longest run of whole leading characters of `text` whose
// encoded bytes fit `limit`; `encodeOne` gives the bytes of one character.
// The encodings on offer keep no state between characters, so a text's
// bytes are the concatenation of its characters' bytes.
QByteArray FitWholeCharacters(const QString& text, qsizetype limit,
                              const std::function<QByteArray(const QString&)>& encodeOne) {
  QByteArray out;
  for (qsizetype i = 0; i < text.size();) {
    const qsizetype width =
        text.at(i).isHighSurrogate() && i + 1 < text.size() && text.at(i + 1).isLowSurrogate() ? 2 : 1;
    const QByteArray bytes = encodeOne(text.mid(i, width));
    if (out.size() + bytes.size() > limit) break;
    out += bytes;
    i += width;
  }
  return out;
}

}  // namespace

QByteArray PrepareChat(const QString& text, bool keepBreaks, const QString& encodingName) {
  const QString folded = StringUtils::SanitizeChatLine(text, keepBreaks);
  const std::optional<TextEncoding> encoding = TextEncoding::FromName(encodingName);
  const QByteArray bytes = Pref::DefineChatOutEncoding(folded, encoding);
  if (bytes.size() <= kChatByteLimit) return bytes;
  const QByteArray utf8 = folded.toUtf8();
  if (bytes == utf8) return StringUtils::trunkUnicode(folded, kChatByteLimit).toUtf8();
  // The server's encoding holds the whole text, so it holds every prefix.
  const TextEncoding target = encoding.value_or(TextEncoding::Windows1252());
  return FitWholeCharacters(folded, kChatByteLimit, [&](const QString& c) { return target.encode(c); });
}

QByteArray PrepareName(const QString& cleanedName, const QString& encodingName) {
  const std::optional<TextEncoding> encoding = TextEncoding::FromName(encodingName);
  const auto encodeOne = [&](const QString& c) {
    QByteArray bytes = Pref::DefineOutEncoding(c, encoding);
    bytes.replace('\0', '!');
    return bytes;
  };
  return FitWholeCharacters(cleanedName, kNameByteLimit, encodeOne);
}

ByteBlock LengthPrefixedMessage(const ZivezaDudazi& socket, MessageCode code, QByteArrayView bytes) {
  const QByteArray field = StringUtils::makePstring(bytes);
  ByteBlock message = socket.NewMessage(code, 12 + field.size());
  message.setStringValue(12, field);
  return message;
}

ByteBlock ShortsMessage(const ZivezaDudazi& socket, MessageCode code, std::initializer_list<qint64> values,
                        qint64 reference) {
  ByteBlock message = socket.NewMessage(code, 12 + 2 * qsizetype(values.size()), reference);
  qsizetype offset = 12;
  for (const qint64 value : values) {
    message.setInt16Value(offset, qint16(value));
    offset += 2;
  }
  return message;
}

bool BodyFits(qint64 bodyLength, MessageCode code) {
  if (bodyLength <= kMaxBodyLength) return true;
  const MessageCodeRow* row = FindMessageCode(quint32(code));
  Globals::DebugLogCat(Globals::DebugCat::NET,
                       QStringLiteral("%1 not sent: body of %2 bytes exceeds the %3-byte message limit")
                           .arg(QLatin1String(row ? row->letters : "?"))
                           .arg(bodyLength)
                           .arg(kMaxBodyLength),
                       QColor(0x00, 0xFF, 0x00));
  return false;
}

}  // namespace OutgoingText
