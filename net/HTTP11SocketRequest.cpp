// The request side: preparing a request, splitting its URL, connecting, and
// the request text written when the connection opens.
#include "net/HTTP11Socket.h"

#include "media/zlib.h"
#include "net/HTTPAuth.h"
#include "net/HTTPLog.h"
#include "net/SocketErrors.h"
#include "net/WebFetch.h"

#include <QRegularExpression>
#include <QTimer>

namespace {

constexpr int kSendBufferBytes = 32768;

}  // namespace

void HTTP11Socket::Get(const QString& url, const std::optional<FolderItem>& file) {
  ShutDown(false);
  f = file;
  method = QStringLiteral("GET");
  _executeRequest(url);
}

void HTTP11Socket::Post(const QString& url) {
  ShutDown(true);
  method = QStringLiteral("POST");
  _executeRequest(url);
}

void HTTP11Socket::SendRequest(const QString& m, const QString& url, const std::optional<FolderItem>& file) {
  ShutDown(true);
  method = m;
  f = file;
  _executeRequest(url);
}

void HTTP11Socket::SetPostContent(const QByteArray& content, const QString& contentType, bool gzip) {
  if (gzip) {
    postContent = zlib::zlibCompress(content);
    SetRequestHeader(QStringLiteral("Content-Encoding"), QStringLiteral("gzip"));
  } else {
    postContent = content;
  }
  postContentType = contentType;
}

void HTTP11Socket::SetRequestHeader(const QString& name, const QString& value) {
  if (name.isEmpty() || !WebFetch::isSafeHeaderText(name) || !WebFetch::isSafeHeaderText(value) ||
      name.contains(u':')) {
    HTTPLog::green(QStringLiteral("http: refused a request header with a line break: ") +
                   name.left(40).toHtmlEscaped());
    return;
  }
  requestHeaders.setValue(name.toUtf8(), value);
  mStoredDefaults.removeAll(name.toUtf8().toLower());
}

bool HTTP11Socket::_parseURL(const QString& url) {
  processingURL = url;
  static const QRegularExpression pattern(
      QStringLiteral("^http(s)?://([\\w\\.-]+)\\s*(:(\\d+))?(/.*)?$"),
      QRegularExpression::CaseInsensitiveOption | QRegularExpression::DotMatchesEverythingOption);
  const auto m = pattern.match(url.trimmed());
  if (!m.hasMatch()) return false;
  Secure = m.captured(1).compare(QLatin1String("s"), Qt::CaseInsensitive) == 0;
  defaultPort = Secure ? 443 : 80;
  httpPort = defaultPort;
  hostAddress = m.captured(2);
  Address = hostAddress;
  if (m.hasCaptured(4)) {
    bool ok = false;
    httpPort = m.captured(4).toLongLong(&ok);
    if (!ok) httpPort = -1;  // too many digits: refused as a port
  }
  path = m.hasCaptured(5) ? _encodePath(m.captured(5)) : QStringLiteral("/");
  Port = httpPort;
  return true;
}

QString HTTP11Socket::_encodePath(const QString& p) {
  static const QByteArray kept("!*'();:@&=+$,/?#[]~%.");
  QString out;
  for (const char c : p.toUtf8()) {
    const auto b = static_cast<unsigned char>(c);
    const bool plain = (b >= 'A' && b <= 'Z') || (b >= 'a' && b <= 'z') || (b >= '0' && b <= '9') || b == '-' ||
                       b == '_' || (b < 0x80 && kept.contains(c));
    if (plain)
      out += QLatin1Char(c);
    else
      out += u'%' + QStringLiteral("%1").arg(uint(b), 2, 16, QLatin1Char('0')).toUpper();
  }
  return out;
}

void HTTP11Socket::failLater(qint64 code) {
  const quint64 epoch = mEpoch;
  QTimer::singleShot(0, this, [this, code, epoch] {
    if (current(epoch)) _doError(code);
  });
}

void HTTP11Socket::_executeRequest(const QString& url) {
  const bool parsed = _parseURL(url);
  mResponseTerminated = false;
  requestHeaders.Remove("Range");
  dropStaleDefaults();
  SecureDrop(true);
  // A new request on this socket: the final steps of the one before see it
  // and keep their hands off the holds.
  ++mRequestGen;
  if (!parsed || httpPort < 1 || httpPort > 65535) {
    HoldWhileInFlight(true);
    failLater(parsed ? SocketErrors::InvalidPort : SocketErrors::NameLookupFailed);
    return;
  }
  HTTPLog::green(QStringLiteral("http: ") + method + u' ' + HTTPLog::safeUrl(processingURL));
  if (Secure && postPartName.empty()) {
    // The URL connection keeps its own time.
    disarmTimeouts();
    HoldWhileInFlight(false);
    SecureRequest();
    return;
  }
  SecureHold(false);
  HoldWhileInFlight(true);
  mRunning = true;
  armTimeouts();
  ConnectDNS(true, httpPort);
}

void HTTP11Socket::dropStaleDefaults() {
  // What the defaults stored for the last request (its body's type and
  // length, its credentials) must not follow a request without them.
  for (const QByteArray& name : std::as_const(mStoredDefaults)) requestHeaders.Remove(name);
  mStoredDefaults.clear();
}

void HTTP11Socket::storeDefaultHeader(const QByteArray& name, const QString& value) {
  requestHeaders.setValue(name, value);
  if (!mStoredDefaults.contains(name.toLower())) mStoredDefaults.append(name.toLower());
}

QByteArray HTTP11Socket::_generateRequestHeaders() {
  dropStaleDefaults();
  requestHeaders.setValue("Host",
                          httpPort != defaultPort ? hostAddress + u':' + QString::number(httpPort) : hostAddress);
  if (!requestHeaders.HasKey("Connection")) requestHeaders.setValue("Connection", QStringLiteral("close"));
  // Only a coding whose inflation is held to the page cap is offered.
  requestHeaders.setValue("Accept-Encoding", QStringLiteral("deflate"));
  if (const auto auth = authentications->value(location())) {
    // Each credential is computed for the resource actually requested.
    auth->uri = path;
    auth->method = method;
    const QString credentials = auth->credentials();
    if (!credentials.isEmpty()) storeDefaultHeader("Authorization", credentials);
  }
  if (!postContentType.isEmpty()) {
    storeDefaultHeader("Content-Type", postContentType);
    storeDefaultHeader("Content-Length", QString::number(postContent.size()));
  }
  if (!postPartName.empty()) {
    storeDefaultHeader("Content-Type",
                       QStringLiteral("multipart/form-data; charset=UTF-8; boundary=") + _generateBoundary());
    totalLength = _calculateMultiPartLength();
    bytesLeftSend = totalLength;
    storeDefaultHeader("Content-Length", QString::number(totalLength));
  }
  QByteArray text = method.toUtf8() + ' ' + path.toUtf8() + " HTTP/1.1\r\n";
  const QList<QByteArray> names = requestHeaders.Keys();
  const QVariantList values = requestHeaders.Values();
  for (qsizetype i = 0; i < names.size(); ++i) {
    const QString value = values.at(i).toString();
    if (value.isEmpty() || !WebFetch::isSafeHeaderText(value)) continue;
    text += names.at(i) + ": " + value.toUtf8() + "\r\n";
  }
  text += "\r\n";
  bytesLeftSend += quint64(text.size());
  return text;
}

void HTTP11Socket::Event_Connected() {
  SetSendBufferSize(kSendBufferBytes);
  mNextPart = 0;
  mUploadStream.reset();
  const QByteArray head = _generateRequestHeaders();
  Write(postContentType.isEmpty() ? head : head + postContent);
  Connected();
}

void HTTP11Socket::uploadProgress(qint64 sent, qint64 remaining) {
  const quint64 epoch = mEpoch;
  if (remaining == 0) _sendMultiPartPostData();
  if (epoch != mEpoch) return;
  if (postContentType.isEmpty()) {
    bytesLeftSend = bytesLeftSend > quint64(sent) ? bytesLeftSend - quint64(sent) : 0;
    PostProgress(bytesLeftSend <= totalLength ? qint64(totalLength - bytesLeftSend) : 0, bytesLeftSend);
  } else {
    SendProgress(sent, remaining);
  }
}
