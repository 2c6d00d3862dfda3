// The chat, whisper and message sends of the session socket, and the
// packet-log withholding they use.
#include <optional>

#include "protocol/OutgoingText.h"
#include "protocol/RivuroRovar.h"
#include "protocol/ZivezaDudazi.h"

namespace {

// The layout of talk, gmsg, rmsg and smsg: the text and a closing zero byte.
QByteArray PlainTextMessage(const ZivezaDudazi& socket, MessageCode code, qint64 reference, const QByteArray& text) {
  ByteBlock message = socket.NewMessage(code, 13 + text.size(), reference);
  message.setCString(12, text);
  return message.Bytes();
}

// An enciphered text behind the optional target id: a 16-bit count of
// itself, the bytes and the closing zero byte, then those bytes. A prepared
// text is never longer than the cipher's limit, so enciphering cannot fail.
QByteArray EncipheredTextMessage(const ZivezaDudazi& socket, MessageCode code, qint64 reference,
                                 std::optional<qint64> target, const QString& text) {
  QByteArray bytes = OutgoingText::PrepareChat(text, true, socket.serverTextEncoding);
  RivuroRovar::EncryptString(bytes);
  const qsizetype offset = target ? 16 : 12;
  ByteBlock message = socket.NewMessage(code, offset + 3 + bytes.size(), reference);
  if (target) message.setInt32Value(12, qint32(*target));
  message.setUInt16Value(offset, quint16(bytes.size() + 3));
  message.setStringValue(offset + 2, bytes);
  return message.Bytes();
}

}  // namespace

void ZivezaDudazi::sendTalk(qint64 reference, const QString& text, bool withhold) {
  const QByteArray message =
      PlainTextMessage(*this, MessageCode::Talk, reference, OutgoingText::PrepareChat(text, true, serverTextEncoding));
  if (withhold) {
    WriteWithheld(message);
  } else {
    Write(message);
  }
}

void ZivezaDudazi::sendXtlk(const QString& text, qint64 reference) {
  SENDTOSERVER(EncipheredTextMessage(*this, MessageCode::EncipheredTalk, reference, std::nullopt, text));
}

void ZivezaDudazi::sendWhisper(qint64 reference, qint64 target, const QString& text) {
  Write(EncipheredTextMessage(*this, MessageCode::EncipheredWhisper, reference, target, text));
}

void ZivezaDudazi::sendGlobalMsg(const QString& text) {
  SENDTOSERVER(PlainTextMessage(*this, MessageCode::GlobalMessage, 0,
                                OutgoingText::PrepareChat(text, true, serverTextEncoding)));
}

void ZivezaDudazi::sendRoomMsg(const QString& text) {
  SENDTOSERVER(
      PlainTextMessage(*this, MessageCode::RoomMessage, 0, OutgoingText::PrepareChat(text, false, serverTextEncoding)));
}

void ZivezaDudazi::sendSusrMsg(const QString& text) {
  Write(PlainTextMessage(*this, MessageCode::OperatorsMessage, 0,
                         OutgoingText::PrepareChat(text, true, serverTextEncoding)));
}

void ZivezaDudazi::sendSignalMsg(const QByteArray& text, qint64 target) {
  if (!OutgoingText::BodyFits(qint64(text.size()) + 5, MessageCode::ScriptSignal)) return;
  ByteBlock message = NewMessage(MessageCode::ScriptSignal, 17 + text.size());
  message.setInt32Value(12, qint32(target));
  message.setCString(16, text);
  SENDTOSERVER(message.Bytes());
}
