#include "tests/support/TestHttpServer.h"

#include <QTcpSocket>

TestHttpServer::TestHttpServer(const QHostAddress& address) : mAddress(address) {
  connect(&mServer, &QTcpServer::newConnection, this, &TestHttpServer::accept);
}

TestHttpServer::~TestHttpServer() = default;

bool TestHttpServer::listen() { return mServer.listen(mAddress, 0); }

QString TestHttpServer::url(const QString& path) const {
  return QStringLiteral("http://%1:%2%3").arg(mAddress.toString()).arg(port()).arg(path);
}

void TestHttpServer::route(const QString& path, int status, const QByteArray& body,
                           const QList<QPair<QByteArray, QByteArray>>& headers) {
  QByteArray r = "HTTP/1.1 " + QByteArray::number(status) + " Status\r\n";
  for (const auto& [name, value] : headers) r += name + ": " + value + "\r\n";
  r += "Content-Length: " + QByteArray::number(body.size()) + "\r\nConnection: close\r\n\r\n" + body;
  mRoutes[path] = {false, r};
}

void TestHttpServer::silence(const QString& path) { mRoutes[path] = {true, {}}; }

bool TestHttpServer::requested(const QString& path) const {
  for (const QByteArray& r : mRequests)
    if (r.startsWith("GET " + path.toUtf8() + " ")) return true;
  return false;
}

void TestHttpServer::accept() {
  while (QTcpSocket* socket = mServer.nextPendingConnection()) {
    socket->setParent(this);
    connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
    auto buffer = std::make_shared<QByteArray>();
    connect(socket, &QTcpSocket::readyRead, this, [this, socket, buffer] {
      *buffer += socket->readAll();
      const qsizetype end = buffer->indexOf("\r\n\r\n");
      if (end < 0) return;
      const QByteArray head = buffer->left(end + 4);
      buffer->clear();
      mRequests.append(head);
      const QByteArray target = head.split(' ').value(1);
      const auto it = mRoutes.constFind(QString::fromUtf8(target));
      if (it != mRoutes.constEnd() && it->silent) return;
      socket->write(
          it != mRoutes.constEnd()
              ? it->response
              : QByteArrayLiteral("HTTP/1.1 404 Not Found\r\nContent-Length: 9\r\nConnection: close\r\n\r\nnot found"));
      socket->disconnectFromHost();
    });
  }
}
