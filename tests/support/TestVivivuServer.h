#pragma once
// A scripted Vivivu server for tests, listening on a loopback address other
// than 127.0.0.1 (127.0.0.2 by default) on a free port. It accepts every
// connection, can greet each one with fixed bytes, and records what each
// client sends and whether the client is still connected.
//
// The program refuses connections to the machine itself, so a test that
// connects to it puts its address on the test allow-list (TestNetwork.h).
#include <QHostAddress>
#include <QObject>
#include <QPointer>
#include <QTcpServer>

#include <vector>

class QTcpSocket;

class TestVivivuServer final : public QObject {
  Q_OBJECT
 public:
  explicit TestVivivuServer(const QHostAddress& address = QHostAddress(QStringLiteral("127.0.0.2")));
  ~TestVivivuServer() override;

  // Starts listening; false when the address cannot be bound.
  [[nodiscard]] bool listen();
  [[nodiscard]] QHostAddress address() const { return mAddress; }
  [[nodiscard]] quint16 port() const { return mServer.serverPort(); }

  // Bytes sent to every connection as soon as it is accepted.
  void setGreeting(const QByteArray& bytes) { mGreeting = bytes; }

  // Connections accepted so far, in order.
  [[nodiscard]] int connectionCount() const { return int(mConnections.size()); }
  // Everything connection `i` has sent so far.
  [[nodiscard]] QByteArray received(int i) const { return mConnections.at(size_t(i)).bytes; }
  // False once the client of connection `i` has closed it.
  [[nodiscard]] bool isOpen(int i) const { return mConnections.at(size_t(i)).open; }
  // Closes connection `i` from the server's side.
  void closeConnection(int i);

 private:
  void accept();

  struct Connection {
    QPointer<QTcpSocket> socket;
    QByteArray bytes;
    bool open = true;
  };
  QHostAddress mAddress;
  QTcpServer mServer;
  QByteArray mGreeting;
  std::vector<Connection> mConnections;
};
