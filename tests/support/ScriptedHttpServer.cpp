#include "tests/support/ScriptedHttpServer.h"

#include <QRegularExpression>
#include <QTimer>

QByteArray ScriptedHttpServer::response(int status, const QByteArray& body,
                                        const QList<QPair<QByteArray, QByteArray>>& headers, bool withLength) {
  QByteArray r = "HTTP/1.1 " + QByteArray::number(status) + " Status\r\n";
  for (const auto& [name, value] : headers) r += name + ": " + value + "\r\n";
  if (withLength) r += "Content-Length: " + QByteArray::number(body.size()) + "\r\n";
  return r + "\r\n" + body;
}

ScriptedHttpServer::Script ScriptedHttpServer::reply(int status, const QByteArray& body,
                                                     const QList<QPair<QByteArray, QByteArray>>& headers) {
  return {send(response(status, body, headers)), close()};
}

ScriptedHttpServer::ScriptedHttpServer(const QHostAddress& address) : mAddress(address) {
  connect(&mServer, &QTcpServer::newConnection, this, &ScriptedHttpServer::accept);
}

ScriptedHttpServer::~ScriptedHttpServer() {
  for (const auto& c : std::as_const(mConnections))
    if (c->socket) c->socket->disconnect(this);
}

bool ScriptedHttpServer::listen() { return mServer.listen(mAddress, 0); }

QString ScriptedHttpServer::url(const QString& path) const {
  return QStringLiteral("http://%1:%2%3").arg(mAddress.toString()).arg(port()).arg(path);
}

QByteArray ScriptedHttpServer::head(int n) const {
  const QByteArray b = received(n);
  const qsizetype end = b.indexOf("\r\n\r\n");
  return end < 0 ? b : b.left(end + 4);
}

QByteArray ScriptedHttpServer::body(int n) const { return received(n).mid(head(n).size()); }

void ScriptedHttpServer::accept() {
  while (QTcpSocket* socket = mServer.nextPendingConnection()) {
    socket->setParent(this);
    auto c = std::make_shared<Connection>();
    c->socket = socket;
    c->script = mScripts.isEmpty() ? Script{} : mScripts.value(mConnections.size(), mScripts.last());
    mConnections.append(c);
    connect(socket, &QTcpSocket::readyRead, this, [this, c] { readFrom(c); });
    connect(socket, &QTcpSocket::disconnected, this, [c] {
      c->closed = true;
      if (c->socket) c->socket->deleteLater();
    });
  }
}

void ScriptedHttpServer::readFrom(const std::shared_ptr<Connection>& c) {
  c->bytes += c->socket->readAll();
  if (c->started) return;
  const qsizetype end = c->bytes.indexOf("\r\n\r\n");
  if (end < 0) return;
  static const QRegularExpression length(QStringLiteral("\\r\\nContent-Length:\\s*(\\d+)"),
                                         QRegularExpression::CaseInsensitiveOption);
  const auto m = length.match(QString::fromLatin1(c->bytes.left(end + 2)));
  const qsizetype expected = m.hasMatch() ? m.captured(1).toLongLong() : 0;
  if (c->bytes.size() - (end + 4) < expected) return;
  c->started = true;
  play(c, 0);
}

void ScriptedHttpServer::play(const std::shared_ptr<Connection>& c, qsizetype step) {
  for (; step < c->script.size(); ++step) {
    if (!c->socket || c->closed) return;
    const Step& s = c->script.at(step);
    if (s.kind == Step::Send) {
      c->socket->write(s.bytes);
      c->socket->flush();
    } else if (s.kind == Step::Pause) {
      QTimer::singleShot(s.ms, this, [this, c, step] { play(c, step + 1); });
      return;
    } else {
      c->closed = true;
      c->socket->disconnectFromHost();
      return;
    }
  }
}
