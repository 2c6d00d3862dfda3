#include "protocol/MessageCutter.h"

#include "common/ByteBlock.h"
#include "common/RuntimeException.h"
#include "common/StringUtils.h"
#include "protocol/MessageCodes.h"

#include <QtEndian>

namespace {

// The scratch buffer is kept between messages up to this size.
constexpr qsizetype kKeptScratch = 64 * 1024;

// Both kinds of server write the same code in their own byte order, so the
// greeting's letters stand forwards on the wire from a little-endian server
// and backwards from a big-endian one.
enum class Greeting { Unknown, BigEndian, LittleEndian, NotAGreeting };

Greeting greetingOf(QByteArrayView head) {
  if (head.size() < 4) return Greeting::Unknown;
  constexpr quint32 greeting = quint32(MessageCode::Greeting);
  if (qFromBigEndian<quint32>(head.data()) == greeting) return Greeting::LittleEndian;
  if (qFromLittleEndian<quint32>(head.data()) == greeting) return Greeting::BigEndian;
  return Greeting::NotAGreeting;
}

// Clears the re-entry flag however the cut ends.
class CuttingScope final {
 public:
  explicit CuttingScope(bool& flag) : mFlag(flag) { mFlag = true; }
  ~CuttingScope() { mFlag = false; }
  CuttingScope(const CuttingScope&) = delete;
  CuttingScope& operator=(const CuttingScope&) = delete;

 private:
  bool& mFlag;
};

// A 32-bit header field as it stands on the wire in the connection's order.
quint32 wireUInt32(const char* at, bool littleEndian) {
  return littleEndian ? qFromLittleEndian<quint32>(at) : qFromBigEndian<quint32>(at);
}

using Result = MessageCutter::Result;
using Outcome = MessageCutter::Outcome;

Result refused(const QString& reason) { return {Outcome::Refused, reason}; }

// Runs one delivery; an error it raises becomes the reason of the result.
bool deliverOne(const MessageCutter::Deliver& deliver, quint32 code, const ByteBlock& message, QString& failure) {
  if (!deliver) return true;
  try {
    deliver(code, message);
    return true;
  } catch (const RuntimeException& e) {
    failure = e.Type() + QStringLiteral(": ") + e.Message;
  } catch (const std::exception& e) {
    failure = QString::fromLocal8Bit(e.what());
  } catch (...) {
    failure = QStringLiteral("unknown error");
  }
  return false;
}

}  // namespace

MessageCutter::Result MessageCutter::Cut(MessageSource& source, ByteOrder order, const Deliver& deliver) {
  if (mCutting) return {Outcome::Busy, {}};
  const CuttingScope scope(mCutting);
  QString failure;
  // The header is peeked into this, so cutting allocates only the messages.
  char header[kHeaderSize];

  for (;;) {
    const qint64 available = source.BytesAvailable();

    if (!order.greeted) {
      const QByteArrayView head(header, source.Peek(header, kHeaderSize));
      const Greeting greeting = greetingOf(head);
      if (greeting == Greeting::NotAGreeting) {
        // Not a server that speaks this protocol, or not yet: the bytes stay
        // until a greeting could no longer be behind them.
        if (available >= kMaxBeforeGreeting)
          return refused(QStringLiteral("no greeting in the first %1 bytes").arg(available));
        return {};
      }
      if (head.size() < kHeaderSize) return {};
      const bool littleEndian = greeting == Greeting::LittleEndian;
      const qint64 length = StringUtils::Ascii2Long(head.sliced(4), littleEndian);
      if (length < 0 || kHeaderSize + length > kMaxBeforeGreeting)
        return refused(QStringLiteral("greeting announces a body of %1 bytes").arg(length));
      const qint64 total = kHeaderSize + length;
      if (available < total) return {};
      if (!take(source, total)) return {};

      order.littleEndian = littleEndian;
      order.greeted = true;
      // The greeting's own reference and body are not passed on.
      ByteBlock greetingMessage(kHeaderSize);
      greetingMessage.LittleEndian = littleEndian;
      if (!deliverOne(deliver, quint32(MessageCode::Greeting), greetingMessage, failure))
        return {Outcome::HandlerFailed, failure};
      continue;
    }

    if (available < 8) return {};
    if (source.Peek(header, 8) < 8) return {};
    const qint64 length = qint32(wireUInt32(header + 4, order.littleEndian));
    if (length < 0 || length > kMaxBody)
      return refused(QStringLiteral("message announces a body of %1 bytes").arg(length));
    const qint64 total = kHeaderSize + length;
    if (available < total) return {};
    if (!take(source, total)) return {};

    // The buffer moves into the message and back, so handing it out costs
    // no reference counting.
    ByteBlock message(std::move(mScratch), order.littleEndian);
    const bool delivered = deliverOne(deliver, wireUInt32(header, order.littleEndian), message, failure);
    mScratch = std::move(message).TakeBytes();
    // A rare large message does not keep its memory for the small ones.
    if (mScratch.capacity() > kKeptScratch) mScratch = QByteArray();
    if (!delivered) return {Outcome::HandlerFailed, failure};
  }
}

bool MessageCutter::take(MessageSource& source, qint64 total) {
  // Resizing a buffer that a handler still shares gives this cutter a fresh
  // one and leaves the handler's message as it was.
  mScratch.resize(total);
  return source.Read(mScratch.data(), total) == total;
}
