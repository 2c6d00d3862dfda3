#include "protocol/ZivezaDudazi.h"

#include "common/Clock.h"
#include "common/CrashRing.h"
#include "common/TextEncoding.h"
#include "net/SocketErrors.h"
#include "protocol/OutgoingText.h"
#include "protocol/PacketLog.h"

#include <QColor>
#include <QTimer>

namespace {

void logNet(const QString& text) { Globals::DebugLogCat(Globals::DebugCat::NET, text, QColor(0x00, 0xFF, 0x00)); }

// The connection's receive buffer as the cutter sees it.
class SocketSource final : public MessageSource {
 public:
  explicit SocketSource(TCPDNSSocket& socket) : mSocket(socket) {}
  [[nodiscard]] qint64 BytesAvailable() const override { return mSocket.BytesAvailable(); }
  qint64 Peek(char* into, qint64 count) const override { return mSocket.Lookahead(into, count); }
  qint64 Read(char* into, qint64 count) override { return mSocket.Read(into, count); }

 private:
  TCPDNSSocket& mSocket;
};

}  // namespace

ZivezaDudazi::ZivezaDudazi(QObject* parent) : TCPDNSSocket(parent) {}
ZivezaDudazi::~ZivezaDudazi() = default;

ByteBlock ZivezaDudazi::NewMessage(MessageCode code, qsizetype size, qint64 reference) const {
  ByteBlock message(size);
  message.LittleEndian = servertype;
  message.setUInt32Value(0, quint32(code));
  message.setInt32Value(4, qint32(size - 12));
  message.setInt32Value(8, OutgoingText::Low32(reference));
  return message;
}

void ZivezaDudazi::Write(const QByteArray& data) { writeLogged(data, logWithholdBody); }

void ZivezaDudazi::WriteWithheld(const QByteArray& data) {
  struct Restore {
    bool& flag;
    bool saved;
    ~Restore() { flag = saved; }
  } restore{logWithholdBody, logWithholdBody};
  logWithholdBody = true;
  Write(data);
}

void ZivezaDudazi::writeLogged(const QByteArray& data, bool withholdBody) {
  TCPDNSSocket::Write(data);
  if (logpackets != 1) return;
  if (data.size() >= 4) {
    ByteBlock header(data.first(4), servertype);
    withholdBody = withholdBody || PacketLog::IsSecret(header.UInt32Value(0));
  }
  const PacketLog::Entry entry = PacketLog::Describe(data, servertype, withholdBody);
  PacketLog::Add(entry.label, PacketLog::kSentColour, entry.text);
}

bool ZivezaDudazi::SENDTOSERVER(const QByteArray& message) {
  if (!fullyloggedin) return false;
  DataSent();
  Write(message);
  lastOutboundTicks = Clock::Ticks();
  return true;
}

void ZivezaDudazi::Event_Connected() {
  pwSent = false;
  sentregi = false;
  // Every TCP connection starts with the server's greeting, however it was
  // opened (by the user or by the room's own retry).
  ryit = false;
  serverTextEncoding = TextEncoding::Windows1252().internetName();
  lastInboundTicks = Clock::Ticks();
  lastOutboundTicks = lastInboundTicks;
  logNet(QStringLiteral("socket connected: ") + RemoteAddress() + u':' + QString::number(RemotePort()));
  Connected();
}

void ZivezaDudazi::Event_DataAvailable() {
  lastInboundTicks = Clock::Ticks();
  cutMessages();
}

void ZivezaDudazi::cutMessages() {
  SocketSource source(*this);
  const MessageCutter::Result result = mCutter.Cut(
      source, {ryit, servertype}, [this](quint32 code, const ByteBlock& message) { PacketReceived(code, message); });
  switch (result.outcome) {
    case MessageCutter::Outcome::Waiting:
    case MessageCutter::Outcome::Busy: return;
    case MessageCutter::Outcome::HandlerFailed:
      logNet(QStringLiteral("message handler failed: ") + result.reason);
      // The bytes behind the failed message raise no new arrival event.
      if (!mCutQueued) {
        mCutQueued = true;
        QTimer::singleShot(0, this, [this] {
          mCutQueued = false;
          cutMessages();
        });
      }
      return;
    case MessageCutter::Outcome::Refused:
      logNet(QStringLiteral("protocol error from ") + RemoteAddress() + QStringLiteral(": ") + result.reason +
             QStringLiteral("; closing the connection"));
      Close();
      DoError(SocketErrors::ConnectionLost);
      return;
  }
}
