#include "net/TCPDNSSocket.h"

#include "net/AddressPolicy.h"
#include "net/DNS.h"
#include "net/HostResolver.h"
#include "net/SocketErrors.h"

#include <QDeadlineTimer>
#include <QHostAddress>
#include <QTcpSocket>
#include <QTimer>

namespace {

// A socket that is being dropped may still be sending its last bytes (a
// goodbye); it gets this long before it is cut off.
constexpr int kDrainMs = 2000;

}  // namespace

TCPDNSSocket::TCPDNSSocket(QObject* parent) : QObject(parent) {}

TCPDNSSocket::~TCPDNSSocket() {
  // The socket goes with this object; it must not call back into a half
  // destroyed one while it closes.
  if (mSocket) disconnect(mSocket, nullptr, this, nullptr);
}

void TCPDNSSocket::ConnectDNS(bool useCache, qint64 port) {
  Q_UNUSED(useCache);
  dropSocket();
  const quint64 attempt = ++mAttempt;
  mErrorRaised = false;
  mWasConnected = false;

  if (port != 0) Port = port;
  Address = Address.trimmed();
  if (Port < 1 || Port > 65535) {
    raiseErrorLater(SocketErrors::InvalidPort);
    return;
  }
  if (Address.isEmpty()) {
    raiseErrorLater(SocketErrors::NameLookupFailed);
    return;
  }
  if (DNS::isIpAddress(Address)) {
    const QHostAddress ip(Address);
    if (ip.protocol() != QAbstractSocket::IPv4Protocol || !AddressAllowed(ip)) {
      raiseErrorLater(SocketErrors::NameLookupFailed);
      return;
    }
    connectTo(ip, attempt);
    return;
  }
  nameAddress = Address;
  HostResolver::lookup(Address, this, [this, name = Address, attempt](const QList<QHostAddress>& found) {
    nameResolved(name, found, attempt);
  });
}

void TCPDNSSocket::nameResolved(const QString& name, const QList<QHostAddress>& addresses,
                                quint64 attempt) {
  if (attempt != mAttempt) return;  // a newer attempt replaced this one
  // Every address of the name is checked, so a name cannot hide the
  // machine itself behind a harmless first answer.
  const QHostAddress* chosen = nullptr;
  for (const QHostAddress& a : addresses) {
    if (!AddressAllowed(a)) {
      raiseError(SocketErrors::NameLookupFailed);
      return;
    }
    const QHostAddress c = AddressPolicy::canonical(a);
    if (!chosen && c.protocol() == QAbstractSocket::IPv4Protocol) chosen = &a;
  }
  if (!chosen) {
    raiseError(SocketErrors::NameLookupFailed);
    return;
  }
  const QHostAddress ip = AddressPolicy::canonical(*chosen);
  nameAddress = name;
  Address = ip.toString();
  connectTo(ip, attempt);
}

void TCPDNSSocket::connectTo(const QHostAddress& address, quint64 attempt) {
  mSocket = new QTcpSocket(this);
  QTcpSocket* s = mSocket;
  connect(s, &QTcpSocket::connected, this, [this, attempt] {
    if (attempt != mAttempt) return;
    mWasConnected = true;
    Event_Connected();
  });
  connect(s, &QTcpSocket::errorOccurred, this, [this, s, attempt](QAbstractSocket::SocketError e) {
    if (attempt != mAttempt) return;
    if (mInBoundedWait && e == QAbstractSocket::SocketTimeoutError) return;
    // A close by the peer is reported once, when the socket is disconnected.
    if (e == QAbstractSocket::RemoteHostClosedError) return;
    raiseError(SocketErrors::fromSocketError(e, s->state() == QAbstractSocket::ConnectedState ||
                                                    mWasConnected));
  });
  connect(s, &QTcpSocket::disconnected, this, [this, attempt] {
    if (attempt != mAttempt) return;
    raiseError(SocketErrors::ConnectionLost);
  });
  s->connectToHost(address, quint16(Port));
}

bool TCPDNSSocket::AddressAllowed(const QHostAddress& address) const {
  return !AddressPolicy::isOwnAddress(address);
}

bool TCPDNSSocket::IsConnected() const {
  return mSocket && mSocket->state() == QAbstractSocket::ConnectedState;
}

void TCPDNSSocket::Write(const QByteArray& bytes) {
  if (IsConnected()) mSocket->write(bytes);
}

void TCPDNSSocket::Flush() {
  if (mSocket) mSocket->flush();
}

bool TCPDNSSocket::WaitForBytesWritten(int ms) {
  if (!IsConnected()) return false;
  if (mSocket->bytesToWrite() == 0) return true;
  // The framework's wait returns after each chunk written; keep waiting
  // until everything is out or the time is up.
  const QDeadlineTimer deadline(ms);
  mInBoundedWait = true;
  while (mSocket && mSocket->bytesToWrite() > 0 && !deadline.hasExpired())
    if (!mSocket->waitForBytesWritten(int(deadline.remainingTime()))) break;
  mInBoundedWait = false;
  return mSocket && mSocket->bytesToWrite() == 0;
}

void TCPDNSSocket::Disconnect() {
  ++mAttempt;
  dropSocket();
}

void TCPDNSSocket::raiseErrorLater(qint64 code) {
  const quint64 attempt = mAttempt;
  QTimer::singleShot(0, this, [this, code, attempt] {
    if (attempt == mAttempt) raiseError(code);
  });
}

void TCPDNSSocket::raiseError(qint64 code) {
  if (mErrorRaised) return;
  mErrorRaised = true;
  LastErrorCode = code;
  Event_Error(code);
}

void TCPDNSSocket::dropSocket() {
  QTcpSocket* s = mSocket;
  if (!s) return;
  mSocket = nullptr;
  disconnect(s, nullptr, this, nullptr);
  s->disconnectFromHost();
  if (s->state() == QAbstractSocket::UnconnectedState) {
    s->deleteLater();
    return;
  }
  connect(s, &QTcpSocket::disconnected, s, &QObject::deleteLater);
  QTimer::singleShot(kDrainMs, s, [s] {
    s->abort();
    s->deleteLater();
  });
}
