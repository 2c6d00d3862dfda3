#pragma once
// The HTTP/1.1 client socket of the program's web requests.
//
// One socket runs one request at a time. Every address it fetches passes the
// address policy: http or https only, no user name in the URL, and the host's
// every address public (or an allow-listed test fixture); the request then
// goes to the very address that was checked, and each redirect is checked
// again. Outcomes arrive later through Event_PageReceived (any HTTP status,
// errors statuses included) or Event_Error (a socket error code), never
// before the call that started the request has returned.
#include "common/LiveCounter.h"

#include <QList>
#include <QObject>
#include <QPair>
#include <QPointer>
#include <QString>
#include <QUrl>

#include <memory>
#include <vector>

class QHostAddress;
class QNetworkReply;

class HTTP11Socket : public QObject, public LiveCounter<HTTP11Socket> {
  Q_OBJECT
 public:
  explicit HTTP11Socket(QObject* parent = nullptr);
  // A request still running is handed to the linger list, so the framework
  // never deletes it in the middle of one of its own callbacks.
  ~HTTP11Socket() override;

  // The number of HTTP socket objects alive.
  [[nodiscard]] static qint64 LiveCount() { return Live(); }

  // Sockets that nobody else owns are kept here while their request runs.
  static inline std::vector<std::shared_ptr<HTTP11Socket>> InFlight;
  // The number of sockets in InFlight.
  [[nodiscard]] static qint64 HeldCount() { return qint64(InFlight.size()); }

  // Sets a header of the next request, replacing one of the same name. A
  // name or value holding CR, LF or NUL is refused and nothing is set.
  void SetRequestHeader(const QString& name, const QString& value);

  // Starts a GET of the URL; the page is kept in memory. Any request still
  // running on this socket is dropped without an event.
  void Get(const QString& url);

  // How long a request may go without receiving anything.
  static constexpr int TransferTimeoutMs = 30000;
  // Redirects followed for one request.
  static constexpr int MaxRedirects = 20;

 protected:
  virtual void Event_PageReceived(const QString& url, qint64 status, const QByteArray& content) {
    Q_UNUSED(url);
    Q_UNUSED(status);
    Q_UNUSED(content);
  }
  virtual void Event_Error(qint64 code) { Q_UNUSED(code); }

 private:
  void startHop(const QUrl& url, quint64 attempt, bool firstHop);
  void issue(const QUrl& url, const QHostAddress& address, quint64 attempt);
  void replyFinished(QNetworkReply* reply, quint64 attempt);
  void failLater(qint64 code, quint64 attempt);
  void dropReply();

  QList<QPair<QString, QString>> mHeaders;
  QUrl mUrl;            // the URL of the current hop, as named (not pinned)
  QPointer<QNetworkReply> mReply;
  quint64 mAttempt = 0;
  int mHops = 0;
};
