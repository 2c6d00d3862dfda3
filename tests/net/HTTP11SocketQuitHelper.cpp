// A program that quits while the HTTP client has a request in flight, or
// right inside a request's last event, and then ends as the program does:
// the application object goes first, static storage after it. Run by
// HTTP11SocketQuitTest; built with the sanitizers, it reports anything of
// the client destroyed after the application. Prints "quit" once the event
// loop has ended.
//
//   pending        a plain request the server never answers
//   answered       a plain request that quits inside its page event
//   securePending  a request over the URL connection, never answered
//   urlPending     a URLRequestSocket request, never answered
#include "net/AddressPolicy.h"
#include "net/HTTP11Socket.h"
#include "net/URLRequestSocket.h"

#include <QApplication>
#include <QHostAddress>
#include <QTcpServer>
#include <QTcpSocket>

#include <cstdio>
#include <memory>

namespace {

// Every outcome ends the program, so an unexpected one shows as the wrong
// exit code rather than a hang.
class QuittingHttp final : public HTTP11Socket {
 protected:
  void PageReceived(const QString&, qint64, const Dictionary&, const QByteArray&, const TextEncoding&) override {
    QCoreApplication::quit();
  }
  void Error(qint64) override { QCoreApplication::exit(3); }
};

class QuittingUrl final : public URLRequestSocket {
 protected:
  void Event_PageReceived(const QString&, qint64, const Dictionary&, const QByteArray&) override {
    QCoreApplication::exit(3);
  }
  void Event_Error(qint64) override { QCoreApplication::exit(3); }
};

}  // namespace

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  const QString mode = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QString();
  const QHostAddress loopback(QStringLiteral("127.0.0.2"));
  AddressPolicy::setTestAllowList({loopback});

  // Quits once a whole request head has arrived, or answers it.
  QTcpServer server;
  if (!server.listen(loopback)) return 2;
  QObject::connect(&server, &QTcpServer::newConnection, [&] {
    QTcpSocket* c = server.nextPendingConnection();
    QObject::connect(c, &QTcpSocket::readyRead, c, [c, &mode] {
      if (!c->peek(c->bytesAvailable()).contains("\r\n\r\n")) return;
      if (mode == u"answered")
        c->write("HTTP/1.1 200 OK\r\nContent-Length: 2\r\n\r\nok");
      else
        QCoreApplication::quit();
    });
  });

  const QString address = QStringLiteral("127.0.0.2:") + QString::number(server.serverPort()) + u'/';
  if (mode == u"urlPending") {
    auto request = std::make_shared<QuittingUrl>();
    request->Get(QStringLiteral("http://") + address);
  } else if (mode == u"pending" || mode == u"answered" || mode == u"securePending") {
    // The URL connection speaks plain http to a test fixture.
    HTTP11Socket::sSecureScheme = QStringLiteral("http");
    auto request = std::make_shared<QuittingHttp>();
    request->Get((mode == u"securePending" ? QStringLiteral("https://") : QStringLiteral("http://")) + address);
  } else {
    return 2;
  }
  // Only the client's own hold keeps the request alive from here.
  const int code = QApplication::exec();
  std::printf("quit\n");
  return code;
}
