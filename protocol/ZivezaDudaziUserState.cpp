// The user state sends of the session socket: face, colour, name, position,
// worn props and outfits, and blow-throughs to other clients.
#include "common/StringUtils.h"
#include "protocol/OutgoingText.h"
#include "protocol/ZivezaDudazi.h"

namespace {

// Each entry: the prop id's low 32 bits, then a checksum that is always 0.
void WritePropList(ByteBlock& message, qsizetype offset, const QList<qint64>& props) {
  message.setInt32Value(offset, qint32(props.size()));
  for (qsizetype i = 0; i < props.size(); ++i) message.setInt32Value(offset + 4 + 8 * i, qint32(props[i]));
}

}  // namespace

void ZivezaDudazi::sendFace(qint64 face) {
  SENDTOSERVER(OutgoingText::ShortsMessage(*this, MessageCode::UserFace, {face}).Bytes());
}

void ZivezaDudazi::sendFaceColor(qint64 colour) {
  SENDTOSERVER(OutgoingText::ShortsMessage(*this, MessageCode::UserColour, {colour}).Bytes());
}

void ZivezaDudazi::sendUserName(const QString& name, bool remember) {
  const QString cleaned = StringUtils::CleanUserName(name);
  if (cleaned.isEmpty()) return;
  if (remember) sessionNick = cleaned;
  Write(OutgoingText::LengthPrefixedMessage(*this, MessageCode::UserName,
                                            OutgoingText::PrepareName(cleaned, serverTextEncoding))
            .Bytes());
}

void ZivezaDudazi::sendUserLocation(qint64 x, qint64 y) {
  SENDTOSERVER(OutgoingText::ShortsMessage(*this, MessageCode::UserLocation, {y, x}).Bytes());
}

void ZivezaDudazi::sendPropDress(const QList<qint64>& props) {
  ByteBlock message = NewMessage(MessageCode::UserProps, 16 + 8 * props.size());
  WritePropList(message, 12, props);
  SENDTOSERVER(message.Bytes());
}

void ZivezaDudazi::sendMacroDress(const QList<qint64>& props, qint64 face, qint64 colour) {
  ByteBlock message = NewMessage(MessageCode::UserOutfit, 20 + 8 * props.size());
  message.setInt16Value(12, qint16(face));
  message.setInt16Value(14, qint16(colour));
  WritePropList(message, 16, props);
  SENDTOSERVER(message.Bytes());
}

void ZivezaDudazi::sendBlow(qint64 flags, bool allUsers, qint64 reference, const QByteArray& targets, quint32 subCode,
                            const QByteArray& data) {
  const qint64 f = targets.size();
  const qint64 g = data.size();
  if (!OutgoingText::BodyFits(f + g + 13, MessageCode::BlowThrough)) return;
  ByteBlock message = NewMessage(MessageCode::BlowThrough, 25 + f + g, reference);
  message.setInt32Value(12, qint32(flags));
  message.setInt32Value(16, allUsers ? -1 : qint32(f / 4));
  message.setStringValue(20, targets);
  message.setUInt32Value(20 + f, subCode);
  message.setCString(24 + f, data);
  Write(message.Bytes());
}
