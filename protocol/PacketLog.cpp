#include "protocol/PacketLog.h"

#include "common/StringUtils.h"
#include "protocol/MessageCodes.h"

namespace PacketLog {
namespace {

Sink& sink() {
  static Sink s;
  return s;
}

qint64 fieldAt(QByteArrayView message, qsizetype offset, bool littleEndian) {
  if (message.size() < offset + 4) return 0;
  return StringUtils::Ascii2Long(message.sliced(offset), littleEndian);
}

}  // namespace

bool IsSecret(quint32 code) {
  const MessageCodeRow* row = FindMessageCode(code);
  return row && row->secret;
}

Entry Describe(QByteArrayView message, bool littleEndian, bool withholdBody) {
  Entry e;
  for (const char c : message.first(std::min<qsizetype>(4, message.size())))
    if (c != 0) e.label += QChar(uchar(c));
  e.label += QStringLiteral("[") + QString::number(fieldAt(message, 4, littleEndian)) + QStringLiteral("][") +
             QString::number(fieldAt(message, 8, littleEndian)) + u']';

  e.text = QStringLiteral("\r\n");
  if (withholdBody) {
    e.text += QStringLiteral("(withheld)");
    return e;
  }
  const QByteArrayView body = message.size() > 12 ? message.sliced(12) : QByteArrayView();
  e.text.reserve(e.text.size() + 2 + body.size() * 4);
  e.text += QStringLiteral("\\x");
  for (qsizetype i = 0; i < body.size(); ++i) {
    if (i > 0) e.text += QStringLiteral("\\x");
    e.text += StringUtils::Uint8toHex(std::uint8_t(body[i]));
  }
  return e;
}

void SetSink(Sink s) { sink() = std::move(s); }

void Add(const QString& label, quint32 colour, const QString& text) {
  if (sink()) sink()(label, colour, text);
}

}  // namespace PacketLog
