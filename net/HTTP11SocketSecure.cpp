// HTTPS requests over the framework's URL connection. Its notifications are
// turned back into the inputs of the socket path, so parsing, storage and the
// events are the same on both paths. Sockets with a request in flight hold
// themselves; detached connections are parked for a while and let go only
// when no URL-connection notification is running.
#include "net/HTTP11Socket.h"

#include "common/Clock.h"
#include "net/AddressPolicy.h"
#include "net/HTTPAuth.h"
#include "net/HTTPLog.h"
#include "net/HostResolver.h"
#include "net/SocketErrors.h"
#include "net/WebFetch.h"

#include <QHostAddress>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QTimer>

namespace {

constexpr int kReapPeriodMs = 1000;
constexpr int kFlushRetryMs = 50;

bool skippedOnConnection(const QByteArray& name) {
  const QByteArray n = name.toLower();
  return n == "host" || n == "connection" || n == "accept-encoding" || n == "content-length" || n == "content-type";
}

void letGo(QNetworkReply* conn) {
  conn->disconnect();
  conn->abort();
  conn->deleteLater();
}

}  // namespace

void HTTP11Socket::SecureRequest() {
  mSecureFed = 0;
  mSecureEncoding.clear();
  mSecurePending = true;
  SecureHold(true);
  const qint64 gen = mRequestGen;
  const bool redirected = redirectCount > 0;
  // Resolved after the call has returned, so no outcome comes from inside it.
  QTimer::singleShot(0, this, [this, gen, redirected] {
    if (gen != mRequestGen || !mSecurePending) return;
    auto proceed = [this, gen, redirected](const QList<QHostAddress>& found) {
      if (gen != mRequestGen || !mSecurePending) return;
      mSecurePending = false;
      bool allowed = !found.isEmpty();
      for (const QHostAddress& a : found) allowed = allowed && AddressPolicy::isPublicOrTestAllowed(a);
      if (!allowed) {
        _doError(redirected ? SocketErrors::ConnectionLost : SocketErrors::NameLookupFailed);
        return;
      }
      secureSend(AddressPolicy::canonical(found.first()));
    };
    const QHostAddress literal(hostAddress);
    if (!literal.isNull())
      proceed({literal});
    else
      HostResolver::lookup(hostAddress, this, proceed);
  });
}

void HTTP11Socket::secureSend(const QHostAddress& address) {
  // The request names the checked address, so the framework cannot resolve
  // the host again elsewhere; the server still sees its own name, and the
  // certificate is verified against it.
  const QString host =
      address.protocol() == QAbstractSocket::IPv6Protocol ? u'[' + address.toString() + u']' : address.toString();
  const QString target = path.section(u'#', 0, 0);
  // Plain http stands in for TLS only towards a test fixture's address.
  const QString scheme = AddressPolicy::isTestAllowed(address) ? sSecureScheme : QStringLiteral("https");
  QNetworkRequest request(
      QUrl::fromEncoded((scheme + QStringLiteral("://") + host + u':' + QString::number(httpPort) + target).toUtf8()));
  request.setPeerVerifyName(hostAddress);
  const QList<QByteArray> names = requestHeaders.Keys();
  const QVariantList values = requestHeaders.Values();
  for (qsizetype i = 0; i < names.size(); ++i) {
    const QString value = values.at(i).toString();
    if (!skippedOnConnection(names.at(i)) && !value.isEmpty()) request.setRawHeader(names.at(i), value.toUtf8());
  }
  request.setRawHeader(
      "Host", (httpPort != defaultPort ? hostAddress + u':' + QString::number(httpPort) : hostAddress).toUtf8());
  // Compressed bodies come as sent and are inflated here, under this
  // client's own size cap.
  request.setRawHeader("Accept-Encoding", "gzip");
  if (const auto auth = authentications->value(location())) {
    auth->uri = path;
    auth->method = method;
    const QString credentials = auth->credentials();
    if (!credentials.isEmpty()) request.setRawHeader("Authorization", credentials.toUtf8());
  }
  // Redirects are followed by this client, which checks every hop.
  request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::ManualRedirectPolicy);
  request.setAttribute(QNetworkRequest::CookieLoadControlAttribute, QNetworkRequest::Manual);
  request.setAttribute(QNetworkRequest::CookieSaveControlAttribute, QNetworkRequest::Manual);
  request.setAttribute(QNetworkRequest::AuthenticationReuseAttribute, QNetworkRequest::Manual);
  request.setAttribute(QNetworkRequest::Http2AllowedAttribute, false);
  request.setTransferTimeout(SecureTimeoutMs);
  QNetworkReply* conn = nullptr;
  if (!postContent.isEmpty() || !postContentType.isEmpty()) {
    request.setHeader(QNetworkRequest::ContentTypeHeader, postContentType.isEmpty()
                                                              ? QStringLiteral("application/x-www-form-urlencoded")
                                                              : postContentType);
    conn = WebFetch::manager()->sendCustomRequest(request, method.toUtf8(), postContent);
  } else {
    conn = WebFetch::manager()->sendCustomRequest(request, method.toUtf8());
  }
  mSecureConn = conn;
  connect(conn, &QNetworkReply::metaDataChanged, this,
          [this, conn] { secureEvent(conn, [&] { SecureOnHeaders(conn); }); });
  connect(conn, &QIODevice::readyRead, this, [this, conn] { secureEvent(conn, [&] { SecureOnProgress(conn); }); });
  connect(conn, &QNetworkReply::finished, this, [this, conn] {
    const bool answered = conn->attribute(QNetworkRequest::HttpStatusCodeAttribute).isValid();
    secureEvent(conn, [&] { answered ? SecureOnContent(conn) : SecureOnError(conn); });
  });
}

template <class Handler>
void HTTP11Socket::secureEvent(QNetworkReply* conn, Handler handler) {
  Q_UNUSED(conn);
  ++sSecureInEvent;
  try {
    handler();
  } catch (...) {
    --sSecureInEvent;
    throw;
  }
  --sSecureInEvent;
}

void HTTP11Socket::SecureOnHeaders(QNetworkReply* conn) {
  const QVariant status = conn->attribute(QNetworkRequest::HttpStatusCodeAttribute);
  if (conn != mSecureConn || mResponseTerminated || pageHeaders || !status.isValid()) return;
  Connected();
  if (conn != mSecureConn) return;
  QByteArray block = "HTTP/1.1 " + QByteArray::number(status.toInt()) + " -";
  mSecureEncoding.clear();
  for (const auto& [name, value] : conn->rawHeaderPairs()) {
    if (name.compare("content-encoding", Qt::CaseInsensitive) == 0) {
      mSecureEncoding = QString::fromLatin1(value).trimmed().toLower();
      continue;
    }
    block += "\r\n" + name + ": " + value;
  }
  ++mDispatching;
  try {
    _parseHeaders(block);
  } catch (...) {
    --mDispatching;
    throw;
  }
  --mDispatching;
  // A coded body's length is that of the coded bytes: it ends with the
  // content, not at a count.
  if (conn == mSecureConn && !mResponseTerminated && !mSecureEncoding.isEmpty() && mSecureEncoding != u"identity") {
    totalLength = 0;
    mHasLength = false;
  }
}

void HTTP11Socket::SecureOnProgress(QNetworkReply* conn) {
  // Bytes that come before the headers wait in the connection.
  if (conn != mSecureConn || mResponseTerminated || !pageHeaders) return;
  const QByteArray data = conn->readAll();
  mSecureFed += data.size();
  _addToBuffer(data);
}

void HTTP11Socket::SecureOnContent(QNetworkReply* conn) {
  if (conn != mSecureConn || mResponseTerminated) return;
  if (!pageHeaders) {
    SecureOnHeaders(conn);
    if (conn != mSecureConn || mResponseTerminated) return;
  }
  const QByteArray tail = conn->readAll();
  mSecureFed += tail.size();
  _addToBuffer(tail);
  if (conn == mSecureConn && !mResponseTerminated) SecureFinish();
}

void HTTP11Socket::SecureFinish() {
  if (mResponseTerminated) return;
  _closeDataStream();
  if (!f && mSecureEncoding == u"gzip" && pageBuffer && pageBuffer->startsWith("\x1f\x8b"))
    pageHeaders->setValue("Content-Encoding", QStringLiteral("gzip"));
  endBody(false);
}

void HTTP11Socket::SecureOnError(QNetworkReply* conn) {
  if (conn != mSecureConn || mResponseTerminated) return;
  QString message = conn->errorString();
  if (message.isEmpty()) message = QStringLiteral("QNetworkReply");
  HTTPLog::orange(QStringLiteral("https: ") + HTTPLog::safeUrl(processingURL) + QStringLiteral(" failed: ") + message +
                  QStringLiteral(" (") + QString::number(int(conn->error())) + u')');
  _doError(SocketErrors::ConnectionLost);
}

void HTTP11Socket::SecureDrop(bool cancel) {
  mSecurePending = mSecurePending && !cancel;
  QNetworkReply* conn = mSecureConn;
  if (!conn) return;
  mSecureConn = nullptr;
  disconnect(conn, nullptr, this, nullptr);
  if (cancel) conn->abort();
  // Often detached inside one of its own notifications: only the reaper
  // lets go of it, outside every notification.
  sSecureDropped.emplace_back(conn);
  sSecureDroppedAt.push_back(Clock::Microseconds());
  if (!sSecureReapArmed) {
    sSecureReapArmed = true;
    QTimer::singleShot(kReapPeriodMs, [] { SecureReap(); });
  }
}

void HTTP11Socket::SecureReap() {
  sSecureReapArmed = false;
  if (sSecureInEvent == 0) {
    const double cutoff = Clock::Microseconds() - SecureParkMicros;
    for (size_t n = sSecureDropped.size(); n-- > 0;) {
      if (sSecureDroppedAt[n] >= cutoff) continue;
      if (QNetworkReply* conn = sSecureDropped[n]) letGo(conn);
      sSecureDropped.erase(sSecureDropped.begin() + qsizetype(n));
      sSecureDroppedAt.erase(sSecureDroppedAt.begin() + qsizetype(n));
    }
  }
  if (!sSecureDropped.empty()) {
    sSecureReapArmed = true;
    QTimer::singleShot(kReapPeriodMs, [] { SecureReap(); });
  }
}

void HTTP11Socket::SecureLetGoAll() {
  // Deleted later, not at once: a connection deleted right after its abort
  // leaves the framework's own request state behind. Once the event loop
  // has ended it goes with the manager that owns it.
  std::vector<QPointer<QNetworkReply>> dropped;
  dropped.swap(sSecureDropped);
  sSecureDroppedAt.clear();
  for (const QPointer<QNetworkReply>& conn : dropped)
    if (conn) letGo(conn);
}

void HTTP11Socket::SecureHold(bool hold) {
  if (hold) {
    for (size_t n = sSecureHeld.size(); n-- > 0;) {
      HTTP11Socket* s = sSecureHeld[n].socket;
      const bool idle = (s && s->mSecureConn.isNull() && !s->mSecurePending) || (s && s->mResponseTerminated);
      if (s && s != this && idle && s->mDispatching == 0 && !s->mAwaitingCredentials) s->SecureHold(false);
    }
    if (mSecureHeld) return;
    mSecureHeld = true;
    sSecureHeld.push_back(heldEntry());
    return;
  }
  if (!mSecureHeld) return;
  SecureDrop(false);
  mSecureHeld = false;
  release(sSecureHeld, sSecureReleasing, this);
  if (sSecureReleasing.size() == 1) QTimer::singleShot(0, [] { SecureFlush(); });
}

void HTTP11Socket::SecureFlush() {
  if (sSecureInEvent > 0) {
    QTimer::singleShot(kFlushRetryMs, [] { SecureFlush(); });
    return;
  }
  std::vector<Held> doomed;
  doomed.swap(sSecureReleasing);
  doomed.clear();
}
