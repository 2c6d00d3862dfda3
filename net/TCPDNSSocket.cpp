#include "net/TCPDNSSocket.h"

#include "common/CrashRing.h"
#include "common/Pref.h"
#include "net/AddressPolicy.h"
#include "net/DNS.h"
#include "net/DNSBackground.h"
#include "net/DNSLookup.h"
#include "net/SocketErrors.h"

#include <QColor>
#include <QDeadlineTimer>
#include <QHostAddress>
#include <QSslSocket>
#include <QTcpSocket>
#include <QTimer>

#include <algorithm>
#include <utility>

namespace {

// A socket that is being dropped may still be sending its last bytes (a
// goodbye); it gets this long before it is cut off.
constexpr int kDrainMs = 2000;

void logNet(const QString& text) { Globals::DebugLogCat(Globals::DebugCat::NET, text, QColor(0x00, 0xFF, 0x00)); }

bool validPort(qint64 port) { return port >= 1 && port <= 65535; }

}  // namespace

TCPDNSSocket::TCPDNSSocket(QObject* parent) : QObject(parent) { DNS::init(); }

TCPDNSSocket::~TCPDNSSocket() {
  // The socket goes with this object; it must not call back into a half
  // destroyed one while it closes.
  if (mSocket) disconnect(mSocket, nullptr, this, nullptr);
}

quint64 TCPDNSSocket::newAttempt() {
  dropSocket();
  // A replaced attempt must not connect when its old lookup ends.
  closeDNS();
  mErrorRaised = false;
  mWasConnected = false;
  return ++mAttempt;
}

void TCPDNSSocket::ConnectDNS(bool useCache, qint64 port) {
  const quint64 attempt = newAttempt();

  Address = Address.trimmed();
  if (DNS::isIpAddress(Address)) {
    mDirectoryName.reset();
    cachedDNSused = false;
    // The caller's port applies to an address as to a name; a stale port
    // would reach some other service of the host.
    if (port != 0) Port = port;
    connectToLiteral(attempt);
    return;
  }

  nameAddress = Address;
  if (port != 0)
    mapThroughDirectory(port, useCache);
  else if (mDirectoryName && mDirectoryName->name != nameAddress)
    mDirectoryName.reset();  // the retry of a directory name keeps its check
  if (!validPort(Port)) {
    raiseErrorLater(SocketErrors::InvalidPort);
    return;
  }

  const std::optional<DNS::CacheEntry> entry = DNS::getCached(nameAddress);
  if (entry && std::holds_alternative<std::shared_ptr<DNSLookup>>(*entry))
    dnsThread = std::get<std::shared_ptr<DNSLookup>>(*entry);
  if (useCache && entry && std::holds_alternative<QString>(*entry)) {
    cachedDNSused = true;
    Address = std::get<QString>(*entry);
    const QHostAddress ip(Address);
    if (directoryNameRefused({ip})) {
      cachedDNSused = false;
      connectAsGiven();
      return;
    }
    if (!AddressAllowed(ip)) {
      cachedDNSused = false;
      raiseErrorLater(SocketErrors::NameLookupFailed);
      return;
    }
    connectTo(ip, attempt);
    return;
  }
  cachedDNSused = false;
  if (!dnsThread) {
    dnsThread = std::make_shared<DNSLookup>();
    DNS::setCached(nameAddress, dnsThread);
  }
  // Holds the lookup across the call: a failure inside it may close this
  // socket and let go of its reference.
  const std::shared_ptr<DNSLookup> lookup = dnsThread;
  lookup->Lookup(nameAddress, this);
}

void TCPDNSSocket::mapThroughDirectory(qint64 port, bool useCache) {
  mDirectoryName.reset();
  const QString key = nameAddress + u':' + QString::number(port);
  const QString mapped = Pref::pdns ? Pref::pdns->value(key, key) : key;
  Port = port;
  if (mapped == key) return;
  // The directory comes over plain HTTP: an entry is used only when it
  // names a host and a valid port, and does not point into this machine or
  // its network. A name is held to that once it has resolved.
  const qsizetype colon = mapped.lastIndexOf(u':');
  bool ok = false;
  const qint64 mappedPort = colon > 0 ? mapped.mid(colon + 1).toLongLong(&ok) : 0;
  const QString host = colon > 0 ? mapped.left(colon) : QString();
  const QHostAddress literal(host);
  const bool safeTarget = literal.isNull() || AddressPolicy::isPublicOrTestAllowed(literal);
  if (!ok || !validPort(mappedPort) || host.isEmpty() || !safeTarget) {
    logNet(QStringLiteral("dns: ignoring the directory entry for ") + key);
    return;
  }
  if (literal.isNull()) mDirectoryName = DirectoryName{nameAddress, port, useCache, host};
  nameAddress = host;
  Port = mappedPort;
}

bool TCPDNSSocket::directoryNameRefused(const QList<QHostAddress>& addresses) const {
  if (!mDirectoryName) return false;
  for (const QHostAddress& a : addresses)
    if (!AddressPolicy::isPublicOrTestAllowed(a)) return true;
  return false;
}

void TCPDNSSocket::connectAsGiven() {
  const DirectoryName entry = *std::exchange(mDirectoryName, std::nullopt);
  logNet(QStringLiteral("dns: ignoring the directory entry for ") + entry.givenHost + u':' +
         QString::number(entry.givenPort) + QStringLiteral(": ") + entry.name +
         QStringLiteral(" is not a public address"));
  Address = entry.givenHost;
  Port = entry.givenPort;
  ConnectDNS(entry.useCache, 0);
}

void TCPDNSSocket::connectResolved(const QString& address, const QList<QHostAddress>& all) {
  if (directoryNameRefused(all)) {
    connectAsGiven();
    return;
  }
  // Every address of the name is checked, so a name cannot hide the
  // machine itself behind a harmless first answer.
  for (const QHostAddress& a : all) {
    if (!AddressAllowed(a)) {
      raiseError(SocketErrors::NameLookupFailed);
      return;
    }
  }
  const QHostAddress ip(address);
  if (ip.protocol() != QAbstractSocket::IPv4Protocol || !AddressAllowed(ip)) {
    raiseError(SocketErrors::NameLookupFailed);
    return;
  }
  logNet(QStringLiteral("dns: ") + nameAddress + QStringLiteral(" -> ") + address);
  Address = address;
  connectTo(ip, mAttempt);
}

void TCPDNSSocket::DoError(qint64 code) {
  // A connection that was made clears cachedDNSused, so this is a failure
  // to connect, a refusal included.
  if (cachedDNSused && nameAddress != Address) {
    // The remembered address no longer works: forget it and let one fresh
    // lookup decide, without troubling the owner.
    DNS::removeCached(nameAddress);
    closeDNS();
    Address = nameAddress;
    cachedDNSused = false;
    ConnectDNS(false, 0);
    return;
  }
  raiseError(code);
}

void TCPDNSSocket::closeDNS() {
  dnsThread.reset();
  mLookupWaiting = false;
}

void TCPDNSSocket::StartNameLookup(const QString& name, qint64 tag) {
  ++mLookupTicket;
  mLookupWaiting = true;
  DNS::ResolveAsync(name, this, tag, mLookupTicket);
}

void TCPDNSSocket::NameResolved(const QString& name, const QString& address, qint64 tag, qint64 ticket) {
  if (!mLookupWaiting || ticket != mLookupTicket) return;
  mLookupWaiting = false;
  if (tag != 0) {
    NameResolvedFor(tag, name, address);
    return;
  }
  if (address.isEmpty()) {
    logNet(QStringLiteral("dns: FAILED to resolve ") + name);
    DoError(SocketErrors::NameLookupFailed);
    return;
  }
  const quint64 attempt = newAttempt();
  cachedDNSused = false;
  logNet(QStringLiteral("dns: ") + name + QStringLiteral(" -> ") + address);
  nameAddress = name;
  Address = address;
  connectToLiteral(attempt);
}

void TCPDNSSocket::connectToLiteral(quint64 attempt) {
  if (!validPort(Port)) {
    raiseErrorLater(SocketErrors::InvalidPort);
    return;
  }
  const QHostAddress ip(Address);
  if (ip.protocol() != QAbstractSocket::IPv4Protocol || !AddressAllowed(ip)) {
    raiseErrorLater(SocketErrors::NameLookupFailed);
    return;
  }
  connectTo(ip, attempt);
}

void TCPDNSSocket::Close() {
  closeDNS();
  ++mAttempt;
  dropSocket();
}

void TCPDNSSocket::connectTo(const QHostAddress& address, quint64 attempt) {
  QTcpSocket* s = nullptr;
  auto connected = [this, attempt] {
    if (attempt != mAttempt) return;
    mWasConnected = true;
    // The remembered address worked; a later failure is no reason to look
    // the name up again.
    cachedDNSused = false;
    Event_Connected();
  };
  if (Secure) {
    auto* ssl = new QSslSocket(this);
    // Verification stays on: a certificate that does not verify ends the
    // connection as a lost one.
    connect(ssl, &QSslSocket::sslErrors, this, [](const QList<QSslError>& errors) {
      for (const QSslError& e : errors) logNet(QStringLiteral("tls: ") + e.errorString());
    });
    connect(ssl, &QSslSocket::encrypted, this, connected);
    s = ssl;
  } else {
    s = new QTcpSocket(this);
    connect(s, &QTcpSocket::connected, this, connected);
  }
  mSocket = s;
  connect(s, &QIODevice::readyRead, this, [this, attempt] {
    if (attempt == mAttempt) Event_DataAvailable();
  });
  connect(s, &QIODevice::bytesWritten, this, [this, s, attempt](qint64 sent) {
    if (attempt == mAttempt) Event_SendProgress(sent, s->bytesToWrite());
  });
  connect(s, &QTcpSocket::errorOccurred, this, [this, s, attempt](QAbstractSocket::SocketError e) {
    if (attempt != mAttempt) return;
    if (mInBoundedWait && e == QAbstractSocket::SocketTimeoutError) return;
    // A close by the peer is reported once, when the socket is disconnected.
    if (e == QAbstractSocket::RemoteHostClosedError) return;
    const qint64 code =
        SocketErrors::fromSocketError(e, s->state() == QAbstractSocket::ConnectedState || mWasConnected);
    logNet(QStringLiteral("socket error code=") + QString::number(code));
    // A failed lookup of the framework's own is final; anything else may
    // be a stale cached address.
    if (code == SocketErrors::NameLookupFailed)
      raiseError(code);
    else
      DoError(code);
  });
  connect(s, &QTcpSocket::disconnected, this, [this, attempt] {
    if (attempt != mAttempt) return;
    logNet(QStringLiteral("socket error code=102"));
    DoError(SocketErrors::ConnectionLost);
  });
  logNet(QStringLiteral("tcp: calling connect(") + address.toString() + u':' + QString::number(Port) +
         QStringLiteral(") Secure=") + (Secure ? QStringLiteral("True") : QStringLiteral("False")));
  if (Secure) {
    // Connects to the checked address while verifying the certificate
    // against the host name.
    const QString peerName = nameAddress.isEmpty() ? address.toString() : nameAddress;
    static_cast<QSslSocket*>(s)->connectToHostEncrypted(address.toString(), quint16(Port), peerName);
  } else {
    s->connectToHost(address, quint16(Port));
  }
}

bool TCPDNSSocket::AddressAllowed(const QHostAddress& address) const { return !AddressPolicy::isOwnAddress(address); }

void TCPDNSSocket::SetSendBufferSize(int bytes) {
  if (mSocket) mSocket->setSocketOption(QAbstractSocket::SendBufferSizeSocketOption, bytes);
}

bool TCPDNSSocket::IsConnected() const { return mSocket && mSocket->state() == QAbstractSocket::ConnectedState; }

void TCPDNSSocket::Write(const QByteArray& bytes) {
  if (IsConnected()) mSocket->write(bytes);
}

qint64 TCPDNSSocket::BytesAvailable() const { return mSocket ? mSocket->bytesAvailable() : 0; }

QByteArray TCPDNSSocket::Lookahead() const { return mSocket ? mSocket->peek(mSocket->bytesAvailable()) : QByteArray(); }

qint64 TCPDNSSocket::Lookahead(char* into, qint64 count) const {
  if (!mSocket || count <= 0) return 0;
  return std::max<qint64>(mSocket->peek(into, std::min(count, mSocket->bytesAvailable())), 0);
}

QByteArray TCPDNSSocket::Read(qint64 count) { return mSocket && count > 0 ? mSocket->read(count) : QByteArray(); }

qint64 TCPDNSSocket::Read(char* into, qint64 count) {
  if (!mSocket || count <= 0) return 0;
  return std::max<qint64>(0, mSocket->read(into, count));
}

QByteArray TCPDNSSocket::ReadAll() { return mSocket ? mSocket->readAll() : QByteArray(); }

void TCPDNSSocket::Purge() {
  if (mSocket) mSocket->skip(mSocket->bytesAvailable());
}

QString TCPDNSSocket::RemoteAddress() const { return IsConnected() ? mSocket->peerAddress().toString() : QString(); }

qint64 TCPDNSSocket::RemotePort() const { return IsConnected() ? mSocket->peerPort() : 0; }

qint64 TCPDNSSocket::BytesLeftToSend() const { return mSocket ? mSocket->bytesToWrite() : 0; }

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

void TCPDNSSocket::Disconnect() { Close(); }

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
