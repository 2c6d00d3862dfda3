#include "tests/support/TestVivivuServer.h"

#include <QTcpSocket>

TestVivivuServer::TestVivivuServer(const QHostAddress& address) : mAddress(address) {
  connect(&mServer, &QTcpServer::newConnection, this, &TestVivivuServer::accept);
}

TestVivivuServer::~TestVivivuServer() {
  for (auto& c : mConnections)
    if (c.socket) {
      c.socket->disconnect(this);
      c.socket->abort();
    }
}

bool TestVivivuServer::listen() { return mServer.listen(mAddress, 0); }

void TestVivivuServer::accept() {
  while (QTcpSocket* socket = mServer.nextPendingConnection()) {
    const size_t index = mConnections.size();
    mConnections.push_back({socket, {}, true});
    socket->setParent(this);
    connect(socket, &QTcpSocket::readyRead, this, [this, socket, index] {
      mConnections[index].bytes += socket->readAll();
    });
    connect(socket, &QTcpSocket::disconnected, this, [this, socket, index] {
      mConnections[index].bytes += socket->readAll();
      mConnections[index].open = false;
    });
    if (!mGreeting.isEmpty()) socket->write(mGreeting);
  }
}

void TestVivivuServer::closeConnection(int i) {
  Connection& c = mConnections.at(size_t(i));
  if (c.socket) c.socket->disconnectFromHost();
}
