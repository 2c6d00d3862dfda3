#include "net/WebFetch.h"

#include "net/AddressPolicy.h"
#include "net/HostResolver.h"
#include "net/ReleaseAtQuit.h"

#include <QCoreApplication>
#include <QNetworkAccessManager>
#include <QNetworkRequest>
#include <QPointer>
#include <QUrl>

namespace WebFetch {

namespace {

QPointer<QNetworkAccessManager>& theManager() {
  static QPointer<QNetworkAccessManager> nam;
  return nam;
}

// A manager destroyed with the application, after its event loop is gone,
// leaves the framework's state of its unfinished requests behind; it goes
// while the application still stands.
void releaseManager() { delete theManager().data(); }

}  // namespace

QNetworkAccessManager* manager() {
  QPointer<QNetworkAccessManager>& nam = theManager();
  if (!nam) {
    nam = new QNetworkAccessManager(QCoreApplication::instance());
    ReleaseAtQuit::install(&releaseManager);
  }
  return nam;
}

void check(const QUrl& url, QObject* context, std::function<void(const Checked&)> done) {
  if (!AddressPolicy::isFetchableUrl(url)) {
    done({Verdict::Refused, {}});
    return;
  }
  const QHostAddress literal(url.host());
  if (!literal.isNull()) {
    if (AddressPolicy::isPublicOrTestAllowed(literal))
      done({Verdict::Allowed, AddressPolicy::canonical(literal)});
    else
      done({Verdict::Refused, {}});
    return;
  }
  HostResolver::lookup(url.host(), context, [done = std::move(done)](const QList<QHostAddress>& found) {
    if (found.isEmpty()) {
      done({Verdict::NotFound, {}});
      return;
    }
    // One refused address refuses the name: the framework or a later
    // lookup could pick any of them.
    for (const QHostAddress& a : found)
      if (!AddressPolicy::isPublicOrTestAllowed(a)) {
        done({Verdict::Refused, {}});
        return;
      }
    done({Verdict::Allowed, AddressPolicy::canonical(found.first())});
  });
}

QNetworkRequest pinnedRequest(const QUrl& url, const QHostAddress& address) {
  QUrl pinned(url);
  pinned.setHost(address.toString());
  QNetworkRequest request(pinned);
  request.setRawHeader("Host", url.authority(QUrl::FullyEncoded | QUrl::RemoveUserInfo).toUtf8());
  if (url.scheme().compare(QLatin1String("https"), Qt::CaseInsensitive) == 0) request.setPeerVerifyName(url.host());
  request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::ManualRedirectPolicy);
  request.setAttribute(QNetworkRequest::CookieLoadControlAttribute, QNetworkRequest::Manual);
  request.setAttribute(QNetworkRequest::CookieSaveControlAttribute, QNetworkRequest::Manual);
  request.setAttribute(QNetworkRequest::AuthenticationReuseAttribute, QNetworkRequest::Manual);
  request.setAttribute(QNetworkRequest::Http2AllowedAttribute, false);
  return request;
}

bool isSafeHeaderText(const QString& text) {
  return !text.contains(u'\r') && !text.contains(u'\n') && !text.contains(QChar(0));
}

bool isCredentialHeader(const QString& name) {
  for (const char* h : {"authorization", "userkey", "cookie", "x-vivivu-token"})
    if (name.compare(QLatin1String(h), Qt::CaseInsensitive) == 0) return true;
  return false;
}

bool sameOrigin(const QUrl& a, const QUrl& b) {
  const auto defaultPort = [](const QUrl& u) {
    return u.scheme().compare(QLatin1String("https"), Qt::CaseInsensitive) == 0 ? 443 : 80;
  };
  return a.scheme().compare(b.scheme(), Qt::CaseInsensitive) == 0 &&
         a.host().compare(b.host(), Qt::CaseInsensitive) == 0 && a.port(defaultPort(a)) == b.port(defaultPort(b));
}

QString forLog(const QUrl& url) {
  return url.toString(QUrl::RemoveUserInfo | QUrl::RemoveQuery | QUrl::RemoveFragment);
}

}  // namespace WebFetch
