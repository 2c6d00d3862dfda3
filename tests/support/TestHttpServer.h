#pragma once
// A small HTTP/1.1 server for tests, on a loopback address other than
// 127.0.0.1 (127.0.0.2 by default). Each path answers with a fixed status,
// headers and body, then closes the connection; a path can also be made to
// accept and never answer. Unknown paths answer 404. The head of every
// request is recorded.
//
// Fetches refuse loopback addresses, so tests put the server's address on the
// test allow-list (TestNetwork.h).
#include <QByteArray>
#include <QHostAddress>
#include <QList>
#include <QMap>
#include <QObject>
#include <QPair>
#include <QTcpServer>

class TestHttpServer final : public QObject {
  Q_OBJECT
 public:
  explicit TestHttpServer(const QHostAddress& address = QHostAddress(QStringLiteral("127.0.0.2")));
  ~TestHttpServer() override;

  [[nodiscard]] bool listen();
  [[nodiscard]] quint16 port() const { return mServer.serverPort(); }
  // "http://" address ":" port and the path.
  [[nodiscard]] QString url(const QString& path) const;

  void route(const QString& path, int status, const QByteArray& body,
             const QList<QPair<QByteArray, QByteArray>>& headers = {});
  // Requests for the path are read and never answered.
  void silence(const QString& path);

  [[nodiscard]] int requestCount() const { return int(mRequests.size()); }
  // The request line and headers of request `i`, as received.
  [[nodiscard]] QByteArray request(int i) const { return mRequests.at(i); }
  // Whether a request for the path was received.
  [[nodiscard]] bool requested(const QString& path) const;

 private:
  void accept();
  struct Answer {
    bool silent = false;
    QByteArray response;
  };
  QHostAddress mAddress;
  QTcpServer mServer;
  QMap<QString, Answer> mRoutes;
  QList<QByteArray> mRequests;
};
