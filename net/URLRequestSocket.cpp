#include "net/URLRequestSocket.h"

#include "common/CrashRing.h"
#include "common/RuntimeException.h"
#include "net/Linger.h"
#include "net/ReleaseAtQuit.h"
#include "net/WebFetch.h"

#include <QHostAddress>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QTimer>

#include <climits>
#include <vector>

namespace {

void logFailure(const QString& text) { Globals::DebugLogCat(Globals::DebugCat::NET, text, QColor(0xCC, 0x66, 0x00)); }

// Replies whose error only restates an HTTP status: the response arrived
// whole and is a page like any other.
bool isStatusError(QNetworkReply::NetworkError e) {
  return e == QNetworkReply::NoError ||
         (e >= QNetworkReply::ContentAccessDenied && e <= QNetworkReply::UnknownContentError) ||
         (e >= QNetworkReply::InternalServerError && e <= QNetworkReply::UnknownServerError) ||
         e == QNetworkReply::ProtocolInvalidOperationError || e == QNetworkReply::ProxyAuthenticationRequiredError;
}

bool isRedirect(int status) {
  return status == 301 || status == 302 || status == 303 || status == 307 || status == 308;
}

// Framework messages may quote the URL; its query stays out of the logs.
QString withoutQuery(QString message, const QUrl& url) {
  for (const auto format : {QUrl::FullyEncoded, QUrl::PrettyDecoded, QUrl::FullyDecoded}) {
    const QString q = url.query(format);
    if (q.isEmpty()) continue;
    message.replace(u'?' + q, QString());
    message.replace(q, QString());
  }
  return message;
}

// The objects whose running requests keep them alive.
std::vector<URLRequestSocket*>& selfHeld() {
  static std::vector<URLRequestSocket*> list;
  return list;
}

}  // namespace

URLRequestSocket::URLRequestSocket(QObject* parent) : QObject(parent) {}

URLRequestSocket::~URLRequestSocket() {
  std::erase(selfHeld(), this);
  if (mConn) {
    disconnect(mConn, nullptr, this, nullptr);
    Globals::LingerURLConnection(mConn);
  }
}

QNetworkReply* URLRequestSocket::Connection() const { return mConn; }

void URLRequestSocket::SetRequestHeader(const QString& name, const QString& value) {
  if (!WebFetch::isSafeHeaderText(name) || !WebFetch::isSafeHeaderText(value)) {
    logFailure(QStringLiteral("[url] refused a header holding a line break or NUL"));
    return;
  }
  if (!mHeaders) mHeaders.emplace();
  mHeaders->setValue(name.toUtf8(), value);
}

void URLRequestSocket::SetPostContent(const QByteArray& content, const QString& type, bool gzip) {
  if (gzip) throw RuntimeException(QStringLiteral("URLRequestSocket has no gzip request bodies"));
  mBody = content;
  mBodyType = type;
}

void URLRequestSocket::Post(const QString& url) { BeginRequest(QByteArrayLiteral("POST"), url); }

void URLRequestSocket::Get(const QString& url, const FolderItem* file) {
  if (file) throw RuntimeException(QStringLiteral("URLRequestSocket cannot stream a response to a file"));
  BeginRequest(QByteArrayLiteral("GET"), url);
}

void URLRequestSocket::Close() {
  // Held to the end of this call: Cleanup lets go of the self reference.
  const auto keep = std::move(mSelf);
  if (mConn) {
    disconnect(mConn, nullptr, this, nullptr);
    mConn->abort();
  }
  Cleanup();
}

void URLRequestSocket::BeginRequest(const QByteArray& method, const QString& url) {
  if (mStarted) return;
  mStarted = true;
  mBound = true;
  mMethod = method;
  mSelf = weak_from_this().lock();
  if (mSelf) {
    selfHeld().push_back(this);
    ReleaseAtQuit::install(&URLRequestSocket::ReleaseAll);
  }
  startHop(QUrl(url));
}

void URLRequestSocket::startHop(const QUrl& url) {
  mUrl = url;
  // A verdict given before check returns is a send that failed at once; its
  // error follows from the failure timer, never from inside the call.
  auto answeredAtOnce = std::make_shared<bool>(true);
  WebFetch::check(url, this, [this, url, answeredAtOnce](const WebFetch::Checked& c) {
    if (!mBound) return;
    if (c.verdict == WebFetch::Verdict::Allowed) {
      send(url, c.address);
      return;
    }
    const QString why = c.verdict == WebFetch::Verdict::NotFound ? QStringLiteral("host not found")
                                                                 : QStringLiteral("address not allowed");
    if (*answeredAtOnce) {
      logFailure(QStringLiteral("[url] Send threw for ") + WebFetch::forLog(url) + QStringLiteral(": ") + why);
      FailLater();
    } else {
      HandleError(why + QStringLiteral(" for ") + WebFetch::forLog(url));
    }
  });
  *answeredAtOnce = false;
}

void URLRequestSocket::send(const QUrl& url, const QHostAddress& address) {
  QNetworkRequest request = WebFetch::pinnedRequest(url, address);
  const QByteArray host = request.rawHeader("Host");
  if (mHeaders) {
    const QList<QByteArray> names = mHeaders->Keys();
    for (const QByteArray& name : names) {
      // A null value would remove the header; an empty one is sent.
      const QByteArray value = mHeaders->Lookup(name).toString().toUtf8();
      request.setRawHeader(name, value.isNull() ? QByteArray("") : value);
    }
  }
  // The pin needs the server to see the host the URL names.
  request.setRawHeader("Host", host);
  if (!mBody.isEmpty() && !mBodyType.isEmpty()) request.setHeader(QNetworkRequest::ContentTypeHeader, mBodyType);
  request.setTransferTimeout(int(qBound(qint64(0), Timeout, qint64(INT_MAX / 1000)) * 1000));

  QNetworkReply* reply = mBody.isEmpty() ? WebFetch::manager()->sendCustomRequest(request, mMethod)
                                         : WebFetch::manager()->sendCustomRequest(request, mMethod, mBody);
  mConn = reply;
  connect(reply, &QNetworkReply::finished, this, [this, reply] { HandleFinished(reply); });
  connect(reply, &QNetworkReply::downloadProgress, this, [this, reply](qint64 received, qint64 total) {
    if (received <= MaxPageBytes && total <= MaxPageBytes) return;
    disconnect(reply, nullptr, this, nullptr);
    reply->abort();
    HandleError(QStringLiteral("page larger than ") + QString::number(MaxPageBytes) + QStringLiteral(" bytes"));
  });
}

void URLRequestSocket::FailLater() {
  if (mFailTimer) return;
  mFailTimer = new QTimer(this);
  mFailTimer->setSingleShot(true);
  mFailTimer->setInterval(1);
  connect(mFailTimer, &QTimer::timeout, this, &URLRequestSocket::HandleFailTimer);
  mFailTimer->start();
}

void URLRequestSocket::HandleFailTimer() {
  const auto keep = std::move(mSelf);
  Cleanup();
  Event_Error(-1);
}

void URLRequestSocket::HandleFinished(QNetworkReply* reply) {
  if (reply != mConn || !mBound) return;
  const QVariant statusAttribute = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute);
  const int status = statusAttribute.isValid() ? statusAttribute.toInt() : 0;
  if (status <= 0 || !isStatusError(reply->error())) {
    HandleError(withoutQuery(reply->errorString(), mUrl));
    return;
  }
  if (followRedirect(reply, status)) return;
  const QByteArray content = reply->readAll();
  const auto keep = std::move(mSelf);
  Cleanup();
  Event_PageReceived(mUrl.toString(), status, Dictionary(), content);
}

bool URLRequestSocket::followRedirect(QNetworkReply* reply, int status) {
  const QByteArray location = reply->rawHeader("Location");
  if (!isRedirect(status) || location.isEmpty()) return false;
  const QUrl target = mUrl.resolved(QUrl::fromEncoded(location));
  if (++mHops > MaxRedirects) {
    HandleError(QStringLiteral("too many redirects"));
    return true;
  }
  const auto isHttps = [](const QUrl& u) {
    return u.scheme().compare(QLatin1String("https"), Qt::CaseInsensitive) == 0;
  };
  if (isHttps(mUrl) && !isHttps(target)) {
    HandleError(QStringLiteral("redirect from https to ") + WebFetch::forLog(target) + QStringLiteral(" refused"));
    return true;
  }
  if (mHeaders && !WebFetch::sameOrigin(mUrl, target)) {
    Dictionary kept;
    const QList<QByteArray> names = mHeaders->Keys();
    for (const QByteArray& name : names)
      if (!WebFetch::isCredentialHeader(QString::fromUtf8(name))) kept.setValue(name, mHeaders->Lookup(name));
    mHeaders = kept;
  }
  // As browsers do: a 303, or a 301/302 after a POST, continues as a GET
  // without the body.
  if (status == 303 || ((status == 301 || status == 302) && mMethod == "POST")) {
    mMethod = QByteArrayLiteral("GET");
    mBody.clear();
  }
  disconnect(reply, nullptr, this, nullptr);
  reply->deleteLater();
  mConn = nullptr;
  startHop(target);
  return true;
}

void URLRequestSocket::HandleError(const QString& message) {
  logFailure(QStringLiteral("[url] error: ") + (message.isEmpty() ? QStringLiteral("(no message)") : message));
  const auto keep = std::move(mSelf);
  Cleanup();
  Event_Error(-1);
}

void URLRequestSocket::ReleaseAll() {
  // Closing lets go of the self reference, which may destroy the object.
  std::vector<QPointer<URLRequestSocket>> running(selfHeld().begin(), selfHeld().end());
  for (const QPointer<URLRequestSocket>& s : running)
    if (s) s->Close();
}

void URLRequestSocket::Cleanup() {
  std::erase(selfHeld(), this);
  if (mConn) disconnect(mConn, nullptr, this, nullptr);
  mBound = false;
  if (mFailTimer) {
    mFailTimer->stop();
    disconnect(mFailTimer, nullptr, this, nullptr);
    mFailTimer->deleteLater();
    mFailTimer = nullptr;
  }
}
