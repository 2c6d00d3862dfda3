#include "net/HTTP11Socket.h"

#include "net/AddressPolicy.h"
#include "net/HostResolver.h"
#include "net/Linger.h"
#include "net/SocketErrors.h"

#include <QCoreApplication>
#include <QHostAddress>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QTimer>

namespace {

QNetworkAccessManager* manager() {
  static QPointer<QNetworkAccessManager> nam;
  if (!nam) nam = new QNetworkAccessManager(QCoreApplication::instance());
  return nam;
}

bool isSafeHeaderText(const QString& text) {
  return !text.contains(u'\r') && !text.contains(u'\n') && !text.contains(QChar(0));
}

// Headers that must not follow a redirect to another origin.
bool isCredentialHeader(const QString& name) {
  for (const char* h : {"authorization", "userkey", "cookie", "x-vivivu-token"})
    if (name.compare(QLatin1String(h), Qt::CaseInsensitive) == 0) return true;
  return false;
}

bool sameOrigin(const QUrl& a, const QUrl& b) {
  return a.scheme().compare(b.scheme(), Qt::CaseInsensitive) == 0 &&
         a.host().compare(b.host(), Qt::CaseInsensitive) == 0 &&
         a.port(a.scheme() == u"https" ? 443 : 80) == b.port(b.scheme() == u"https" ? 443 : 80);
}

// A request past the redirect limit fails with this code.
constexpr qint64 kTooManyRedirects = 2;

}  // namespace

HTTP11Socket::HTTP11Socket(QObject* parent) : QObject(parent) {}

HTTP11Socket::~HTTP11Socket() { dropReply(); }

void HTTP11Socket::SetRequestHeader(const QString& name, const QString& value) {
  if (name.isEmpty() || !isSafeHeaderText(name) || !isSafeHeaderText(value)) return;
  for (auto& h : mHeaders)
    if (h.first.compare(name, Qt::CaseInsensitive) == 0) {
      h.second = value;
      return;
    }
  mHeaders.append({name, value});
}

void HTTP11Socket::Get(const QString& url) {
  dropReply();
  const quint64 attempt = ++mAttempt;
  mHops = 0;
  startHop(QUrl(url), attempt, true);
}

void HTTP11Socket::startHop(const QUrl& url, quint64 attempt, bool firstHop) {
  // A first address that may not be fetched reads as "not found"; a
  // redirect to one ends the request as closed.
  const qint64 refused = firstHop ? SocketErrors::NameLookupFailed : SocketErrors::ConnectionLost;
  if (!AddressPolicy::isFetchableUrl(url)) {
    failLater(refused, attempt);
    return;
  }
  mUrl = url;
  const QHostAddress literal(url.host());
  if (!literal.isNull()) {
    if (!AddressPolicy::isPublicOrTestAllowed(literal)) {
      failLater(refused, attempt);
      return;
    }
    const quint64 a = attempt;
    QTimer::singleShot(0, this, [this, url, literal, a] {
      if (a == mAttempt) issue(url, literal, a);
    });
    return;
  }
  HostResolver::lookup(url.host(), this, [this, url, attempt, refused](const QList<QHostAddress>& found) {
    if (attempt != mAttempt) return;
    if (found.isEmpty()) {
      Event_Error(SocketErrors::NameLookupFailed);
      return;
    }
    for (const QHostAddress& a : found)
      if (!AddressPolicy::isPublicOrTestAllowed(a)) {
        Event_Error(refused);
        return;
      }
    issue(url, AddressPolicy::canonical(found.first()), attempt);
  });
}

void HTTP11Socket::issue(const QUrl& url, const QHostAddress& address, quint64 attempt) {
  // The request names the checked address, so the framework cannot resolve
  // the host again to somewhere else; the server still sees its own name.
  QUrl pinned(url);
  pinned.setHost(address.toString());
  QNetworkRequest request(pinned);
  for (const auto& [name, value] : mHeaders) request.setRawHeader(name.toUtf8(), value.toUtf8());
  request.setRawHeader("Host", url.authority(QUrl::FullyEncoded).toUtf8());
  if (url.scheme().compare(QLatin1String("https"), Qt::CaseInsensitive) == 0)
    request.setPeerVerifyName(url.host());
  request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::ManualRedirectPolicy);
  request.setAttribute(QNetworkRequest::CookieLoadControlAttribute, QNetworkRequest::Manual);
  request.setAttribute(QNetworkRequest::CookieSaveControlAttribute, QNetworkRequest::Manual);
  request.setAttribute(QNetworkRequest::AuthenticationReuseAttribute, QNetworkRequest::Manual);
  request.setAttribute(QNetworkRequest::Http2AllowedAttribute, false);
  request.setTransferTimeout(TransferTimeoutMs);
  QNetworkReply* reply = manager()->get(request);
  mReply = reply;
  connect(reply, &QNetworkReply::finished, this, [this, reply, attempt] { replyFinished(reply, attempt); });
}

void HTTP11Socket::replyFinished(QNetworkReply* reply, quint64 attempt) {
  reply->deleteLater();
  if (reply != mReply || attempt != mAttempt) return;
  mReply = nullptr;
  const QVariant statusAttribute = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute);
  const int status = statusAttribute.isValid() ? statusAttribute.toInt() : 0;
  if (status <= 0) {
    Event_Error(SocketErrors::fromReplyError(reply->error()));
    return;
  }
  const QByteArray location = reply->rawHeader("Location");
  if ((status == 301 || status == 302) && !location.isEmpty()) {
    const QUrl target = mUrl.resolved(QUrl::fromEncoded(location));
    if (++mHops > MaxRedirects) {
      Event_Error(kTooManyRedirects);
      return;
    }
    if (mUrl.scheme().compare(QLatin1String("https"), Qt::CaseInsensitive) == 0 &&
        target.scheme().compare(QLatin1String("https"), Qt::CaseInsensitive) != 0) {
      Event_Error(SocketErrors::ConnectionLost);
      return;
    }
    if (!sameOrigin(mUrl, target))
      mHeaders.removeIf([](const QPair<QString, QString>& h) { return isCredentialHeader(h.first); });
    startHop(target, attempt, false);
    return;
  }
  Event_PageReceived(mUrl.toString(), status, reply->readAll());
}

void HTTP11Socket::failLater(qint64 code, quint64 attempt) {
  QTimer::singleShot(0, this, [this, code, attempt] {
    if (attempt == mAttempt) Event_Error(code);
  });
}

void HTTP11Socket::dropReply() {
  QNetworkReply* reply = mReply;
  mReply = nullptr;
  if (!reply) return;
  disconnect(reply, nullptr, this, nullptr);
  Globals::LingerURLConnection(reply);
}
