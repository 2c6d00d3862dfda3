#pragma once
// What every web request over the URL connection obeys when its address
// comes from outside (a server, a room, a script, a service reply): the
// address policy applied to every address the host resolves to, the request
// pinned to the checked address so the framework cannot resolve the name
// again to somewhere else, no cookies, no automatic authentication or
// redirects, no header text that could split the request, credentials kept
// from other origins, and URLs logged without their query.
#include <QHostAddress>
#include <QString>

#include <functional>

class QNetworkAccessManager;
class QNetworkRequest;
class QObject;
class QUrl;

namespace WebFetch {

// The process's URL-connection manager, created on first use on the main
// thread and destroyed, with its unfinished requests, when the application
// is about to quit.
[[nodiscard]] QNetworkAccessManager* manager();

enum class Verdict {
  Allowed,   // `address` holds the checked address to connect to
  Refused,   // not http(s), user info, or an address the policy refuses
  NotFound,  // the host name did not resolve
};
struct Checked {
  Verdict verdict = Verdict::Refused;
  QHostAddress address;
};

// Checks the URL against the address policy: a URL that is no fetchable
// URL, or whose literal address is refused, is answered before the call
// returns; a host name is resolved and answered later, and never when
// `context` is gone by then.
void check(const QUrl& url, QObject* context, std::function<void(const Checked&)> done);

// A request for the URL that goes to the checked address: the URL names the
// address, the Host header and (for https) the certificate check name the
// URL's own host. Cookies, automatic authentication, redirects and HTTP/2
// are off.
[[nodiscard]] QNetworkRequest pinnedRequest(const QUrl& url, const QHostAddress& address);

// Whether a header name or value may be sent: no CR, LF or NUL in it.
[[nodiscard]] bool isSafeHeaderText(const QString& text);
// Headers that carry credentials, which never follow a redirect to another
// origin.
[[nodiscard]] bool isCredentialHeader(const QString& name);
// Same scheme, host and port (default ports filled in).
[[nodiscard]] bool sameOrigin(const QUrl& a, const QUrl& b);
// scheme://host[:port]/path, without user info, query or fragment: the form
// of a URL that goes to the logs.
[[nodiscard]] QString forLog(const QUrl& url);

}  // namespace WebFetch
