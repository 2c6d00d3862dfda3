#include "protocol/LogonMessage.h"

#include "common/PrefEncoding.h"
#include "common/StringUtils.h"
#include "common/TextEncoding.h"
#include "protocol/MessageCodes.h"
#include "protocol/OutgoingText.h"

namespace LogonMessage {
namespace {

constexpr quint32 kFlags = 0x80000007;
constexpr qint32 kLimit = 72000;
constexpr quint32 kCapabilities = 337;
// The capability bit a repeated logon leaves out.
constexpr quint32 kFirstLogonBit = 0x40;

}  // namespace

ByteBlock Build(const Fields& f) {
  ByteBlock m(kSize);
  m.LittleEndian = f.littleEndian;
  m.setUInt32Value(0, quint32(MessageCode::Registration));
  m.setInt32Value(4, qint32(kSize - 12));
  m.setUInt32Value(12, f.clientIdA[0]);
  m.setUInt32Value(16, f.clientIdA[1]);
  const QByteArray name = f.name.left(kMaxNameBytes);
  m.setUInt8Value(20, quint8(name.size()));
  m.setStringValue(21, name);
  m.setUInt32Value(84, kFlags);
  m.setUInt32Value(88, f.clientIdB[0]);
  m.setUInt32Value(92, f.clientIdB[1]);
  m.setInt32Value(96, kLimit);
  m.setInt32Value(100, kLimit);
  m.setInt32Value(104, kLimit);
  m.setInt16Value(108, OutgoingText::Low16(f.roomId));
  m.setStringValue(110, (QByteArrayLiteral("QH") + QByteArray::number(f.version)).left(6));
  m.setInt32Value(116, qint32(f.version));
  m.setUInt32Value(120, 65);
  m.setUInt32Value(124, f.retry ? kCapabilities & ~kFirstLogonBit : kCapabilities);
  m.setUInt32Value(128, 1);
  m.setUInt32Value(132, 1);
  return m;
}

QByteArray NameBytes(const QString& name, const QString& encodingName) {
  QString clean = StringUtils::CleanUserName(name);
  if (clean.isEmpty()) clean = QStringLiteral("Guest");
  const std::optional<TextEncoding> encoding = TextEncoding::FromName(encodingName);
  // Every character takes at least one byte in the offered encodings, so
  // characters past the limit's count can never be sent.
  QList<uint> codePoints = clean.toUcs4();
  if (codePoints.size() > kMaxNameBytes) codePoints.resize(kMaxNameBytes);
  for (;;) {
    const QByteArray bytes = Pref::DefineOutEncoding(
        QString::fromUcs4(reinterpret_cast<const char32_t*>(codePoints.constData()), codePoints.size()), encoding);
    if (bytes.size() <= kMaxNameBytes || codePoints.isEmpty()) return bytes;
    codePoints.removeLast();
  }
}

}  // namespace LogonMessage
