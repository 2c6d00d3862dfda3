#include "tests/support/TestTlsServer.h"

#include <QFile>
#include <QPointer>
#include <QSslKey>
#include <QSslSocket>
#include <QTcpServer>
#include <QTimer>

#include <optional>

namespace {

QByteArray readFile(const QString& path) {
  QFile f(path);
  if (!f.open(QIODevice::ReadOnly)) qFatal("test certificate missing: %s", qPrintable(path));
  return f.readAll();
}

// The length of the first whole request in `buffer` (head and body), or
// nothing while it is incomplete.
std::optional<qsizetype> requestLength(const QByteArray& buffer) {
  const qsizetype headEnd = buffer.indexOf("\r\n\r\n");
  if (headEnd < 0) return std::nullopt;
  const qsizetype bodyStart = headEnd + 4;
  qint64 contentLength = 0;
  bool chunked = false;
  for (const QByteArray& line : buffer.left(headEnd).split('\n').mid(1)) {
    const qsizetype colon = line.indexOf(':');
    if (colon < 0) continue;
    const QByteArray name = line.left(colon).trimmed().toLower();
    const QByteArray value = line.mid(colon + 1).trimmed();
    if (name == "content-length") contentLength = value.toLongLong();
    if (name == "transfer-encoding" && value.toLower().contains("chunked")) chunked = true;
  }
  if (!chunked) {
    if (buffer.size() - bodyStart < contentLength) return std::nullopt;
    return bodyStart + contentLength;
  }
  qsizetype at = bodyStart;
  for (;;) {
    const qsizetype lineEnd = buffer.indexOf("\r\n", at);
    if (lineEnd < 0) return std::nullopt;
    bool ok = false;
    const qint64 size = buffer.mid(at, lineEnd - at).split(';').first().trimmed().toLongLong(&ok, 16);
    if (!ok) return buffer.size();  // malformed: take everything as the request
    at = lineEnd + 2;
    if (size == 0) {
      // Trailers, up to the empty line.
      for (;;) {
        const qsizetype end = buffer.indexOf("\r\n", at);
        if (end < 0) return std::nullopt;
        const bool empty = end == at;
        at = end + 2;
        if (empty) return at;
      }
    }
    if (buffer.size() < at + size + 2) return std::nullopt;
    at += size + 2;
  }
}

}  // namespace

TestRawAnswer& TestRawAnswer::send(const QByteArray& bytes) {
  steps.append({Step::Send, bytes, 0});
  return *this;
}

TestRawAnswer& TestRawAnswer::wait(int ms) {
  steps.append({Step::Wait, {}, ms});
  return *this;
}

TestRawAnswer& TestRawAnswer::close() {
  steps.append({Step::Close, {}, 0});
  return *this;
}

TestRawAnswer TestRawAnswer::response(int status, const QByteArray& body,
                                      const QList<QPair<QByteArray, QByteArray>>& headers) {
  QByteArray r = "HTTP/1.1 " + QByteArray::number(status) + " Status\r\n";
  for (const auto& [name, value] : headers) r += name + ": " + value + "\r\n";
  r += "Content-Length: " + QByteArray::number(body.size()) + "\r\nConnection: close\r\n\r\n" + body;
  return TestRawAnswer().send(r).close();
}

class TestTlsServer::Listener final : public QTcpServer {
 public:
  explicit Listener(TestTlsServer* owner) : mOwner(owner) {}

 protected:
  void incomingConnection(qintptr descriptor) override { mOwner->incoming(descriptor); }

 private:
  TestTlsServer* mOwner;
};

struct TestTlsServer::Connection {
  QPointer<QTcpSocket> socket;
  QByteArray buffer;
  bool answering = false;
};

TestTlsServer::TestTlsServer(Identity identity, const QHostAddress& address)
    : mIdentity(identity),
      mAddress(address),
      mListener(std::make_unique<Listener>(this)),
      mDefault(TestRawAnswer::response(404, QByteArrayLiteral("not found"))) {}

TestTlsServer::~TestTlsServer() {
  // Connections are children of this object; the listener goes first so no
  // new one arrives while they go.
  mListener.reset();
}

bool TestTlsServer::listen() { return mListener->listen(mAddress, 0); }

quint16 TestTlsServer::port() const { return mListener->serverPort(); }

QString TestTlsServer::url(const QString& path, const QString& host) const {
  const QString scheme = mIdentity == Identity::Plain ? QStringLiteral("http") : QStringLiteral("https");
  return QStringLiteral("%1://%2:%3%4").arg(scheme, host.isEmpty() ? mAddress.toString() : host).arg(port()).arg(path);
}

void TestTlsServer::answer(const QString& target, const TestRawAnswer& answer) { mAnswers[target] = answer; }

void TestTlsServer::setDefaultAnswer(const TestRawAnswer& answer) { mDefault = answer; }

QString TestTlsServer::certificatePath(const QString& fileName) {
  return QStringLiteral(QH_TEST_CERTS_DIR "/") + fileName;
}

QSslCertificate TestTlsServer::fixtureCa() {
  return QSslCertificate(readFile(certificatePath(QStringLiteral("fixture-ca.pem"))), QSsl::Pem);
}

QSslConfiguration TestTlsServer::trustingConfiguration() {
  QSslConfiguration c = QSslConfiguration::defaultConfiguration();
  c.addCaCertificate(fixtureCa());
  return c;
}

void TestTlsServer::incoming(qintptr descriptor) {
  auto c = std::make_shared<Connection>();
  ++mConnections;
  if (mIdentity == Identity::Plain) {
    c->socket = new QTcpSocket(this);
    if (!c->socket->setSocketDescriptor(descriptor)) {
      delete c->socket;
      return;
    }
    ++mSecured;
  } else {
    auto* ssl = new QSslSocket(this);
    c->socket = ssl;
    if (!ssl->setSocketDescriptor(descriptor)) {
      delete ssl;
      return;
    }
    const QString name =
        mIdentity == Identity::FixtureSigned ? QStringLiteral("server") : QStringLiteral("self-signed");
    ssl->setLocalCertificate(QSslCertificate(readFile(certificatePath(name + QStringLiteral(".pem"))), QSsl::Pem));
    ssl->setPrivateKey(QSslKey(readFile(certificatePath(name + QStringLiteral(".key"))), QSsl::Rsa, QSsl::Pem));
    // The server asks nothing of the client.
    ssl->setPeerVerifyMode(QSslSocket::VerifyNone);
    connect(ssl, &QSslSocket::encrypted, this, [this] { ++mSecured; });
    ssl->startServerEncryption();
  }
  QTcpSocket* s = c->socket;
  connect(s, &QTcpSocket::disconnected, s, &QObject::deleteLater);
  connect(s, &QIODevice::readyRead, this, [this, c] { readRequests(c); });
}

void TestTlsServer::readRequests(const std::shared_ptr<Connection>& c) {
  if (!c->socket) return;
  c->buffer += c->socket->readAll();
  if (c->answering) return;
  const std::optional<qsizetype> length = requestLength(c->buffer);
  if (!length) return;
  const QByteArray request = c->buffer.left(*length);
  c->buffer.remove(0, *length);
  mRequests.append(request);
  c->answering = true;
  runSteps(c, answerFor(request).steps, 0);
}

const TestRawAnswer& TestTlsServer::answerFor(const QByteArray& head) const {
  const QString target = QString::fromUtf8(head.left(head.indexOf("\r\n")).split(' ').value(1));
  if (const auto it = mAnswers.constFind(target); it != mAnswers.constEnd()) return *it;
  const QString path = target.left(target.indexOf(u'?'));
  if (const auto it = mAnswers.constFind(path); it != mAnswers.constEnd()) return *it;
  return mDefault;
}

void TestTlsServer::runSteps(const std::shared_ptr<Connection>& c, const QList<TestRawAnswer::Step>& steps, int from) {
  for (int i = from; i < steps.size(); ++i) {
    if (!c->socket) return;
    const TestRawAnswer::Step& step = steps[i];
    switch (step.kind) {
      case TestRawAnswer::Step::Send:
        c->socket->write(step.bytes);
        c->socket->flush();
        break;
      case TestRawAnswer::Step::Wait:
        QTimer::singleShot(step.ms, this, [this, c, steps, i] { runSteps(c, steps, i + 1); });
        return;
      case TestRawAnswer::Step::Close: c->socket->disconnectFromHost(); return;
    }
  }
  // An empty answer never ends; any other leaves the connection open for
  // the next request.
  if (steps.isEmpty()) return;
  c->answering = false;
  if (!c->buffer.isEmpty()) readRequests(c);
}

TrustFixtureCa::TrustFixtureCa() : mPrevious(QSslConfiguration::defaultConfiguration()) {
  QSslConfiguration::setDefaultConfiguration(TestTlsServer::trustingConfiguration());
}

TrustFixtureCa::~TrustFixtureCa() { QSslConfiguration::setDefaultConfiguration(mPrevious); }
