#pragma once
// A small web request over the URL connection alone, with the calls of the
// HTTP socket: set headers and a body, Post or Get once, and receive the
// whole page (any HTTP status, error statuses included) through
// Event_PageReceived or a failure through Event_Error, always with -1. One
// object serves one request: a second Post or Get sends nothing.
//
// The address the URL names passes the address policy (net/WebFetch.h)
// before anything is sent, and again at every redirect, which is followed
// here, not by the framework, so each hop goes to its checked address.
//
// An object owned through a std::shared_ptr keeps itself alive while its
// request runs, even when its owner lets go, until the application is
// about to quit: then every such request is closed. Destroying an object
// whose request still runs hands the connection to the linger list
// (net/Linger.h) and raises no event.
#include "common/Dictionary.h"

#include <QByteArray>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QUrl>

#include <memory>
#include <optional>

class FolderItem;
class QHostAddress;
class QNetworkReply;
class QTimer;

class URLRequestSocket : public QObject, public std::enable_shared_from_this<URLRequestSocket> {
  Q_OBJECT
 public:
  explicit URLRequestSocket(QObject* parent = nullptr);
  ~URLRequestSocket() override;

  // The longest the connection may go without receiving anything, in
  // seconds (0: no limit).
  qint64 Timeout = 30;
  // Redirects followed for the request.
  static constexpr int MaxRedirects = 20;
  // The largest page kept in memory; a longer one is a failure.
  static inline qint64 MaxPageBytes = 64 * 1024 * 1024;

  // Stores a request header, replacing an earlier value for the name (in any
  // letter case). A name or value holding CR, LF or NUL is refused and
  // logged; nothing is stored for it.
  virtual void SetRequestHeader(const QString& name, const QString& value);
  // Stores the request body and its MIME type (which may be empty). There
  // are no compressed request bodies: gzip true throws and changes nothing.
  virtual void SetPostContent(const QByteArray& content, const QString& type, bool gzip = false);
  virtual void Post(const QString& url);
  // There are no downloads to a file: a file given throws and sends nothing.
  virtual void Get(const QString& url, const FolderItem* file = nullptr);
  // Stops the request without an event.
  virtual void Close();

 protected:
  // The whole response. `headers` is always a new empty dictionary.
  virtual void Event_PageReceived(const QString& url, qint64 status, const Dictionary& headers,
                                  const QByteArray& content) {
    Q_UNUSED(url);
    Q_UNUSED(status);
    Q_UNUSED(headers);
    Q_UNUSED(content);
  }
  // The request failed; `code` is always -1.
  virtual void Event_Error(qint64 code) { Q_UNUSED(code); }

  // The connection of the current (or last) hop of the request.
  [[nodiscard]] QNetworkReply* Connection() const;

 private:
  void BeginRequest(const QByteArray& method, const QString& url);
  // Checks the hop's URL, then sends it to the checked address.
  void startHop(const QUrl& url);
  void send(const QUrl& url, const QHostAddress& address);
  void FailLater();
  void HandleFailTimer();
  void HandleFinished(QNetworkReply* reply);
  void HandleError(const QString& message);
  // Follows a redirect; false when the response is no redirect to follow.
  bool followRedirect(QNetworkReply* reply, int status);
  void Cleanup();
  // Closes every request that keeps its object alive.
  static void ReleaseAll();

  QByteArray mBody;
  QString mBodyType;
  std::optional<Dictionary> mHeaders;
  QPointer<QNetworkReply> mConn;
  QTimer* mFailTimer = nullptr;

  bool mStarted = false;  // a request was begun; the object sends no other
  bool mBound = false;    // between the start and Cleanup
  QByteArray mMethod;
  QUrl mUrl;  // the current hop, as named (not pinned)
  int mHops = 0;
  // Held while the request runs, when the object is owned by a shared_ptr.
  std::shared_ptr<URLRequestSocket> mSelf;
};
