#include "tests/support/TestVivivuServer.h"

#include <QTcpSocket>
#include <QTimer>
#include <QtEndian>

namespace {

// Milliseconds between the pieces of a playback.
constexpr int kPieceGapMs = 5;

QByteArray int32(quint32 value, bool littleEndian) {
  QByteArray out(4, '\0');
  if (littleEndian)
    qToLittleEndian(value, out.data());
  else
    qToBigEndian(value, out.data());
  return out;
}

quint32 readInt32(const QByteArray& bytes, qsizetype offset, bool littleEndian) {
  const char* p = bytes.constData() + offset;
  return littleEndian ? qFromLittleEndian<quint32>(p) : qFromBigEndian<quint32>(p);
}

}  // namespace

TestVivivuServer::TestVivivuServer(const QHostAddress& address) : mAddress(address) {
  connect(&mServer, &QTcpServer::newConnection, this, &TestVivivuServer::accept);
  mPlayTimer.setInterval(kPieceGapMs);
  connect(&mPlayTimer, &QTimer::timeout, this, [this] {
    if (mQueue.empty()) {
      mPlayTimer.stop();
      return;
    }
    const auto [i, piece] = mQueue.front();
    mQueue.pop_front();
    send(i, piece);
  });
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
    connect(socket, &QTcpSocket::readyRead, this,
            [this, socket, index] { mConnections[index].bytes += socket->readAll(); });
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

void TestVivivuServer::speak(bool littleEndian, quint32 greetingReference) {
  mLittleEndian = littleEndian;
  mGreeting = frame(kServerGreeting, greetingReference, {}, littleEndian);
}

QByteArray TestVivivuServer::frame(quint32 code, quint32 reference, const QByteArray& body, bool littleEndian) {
  return int32(code, littleEndian) + int32(quint32(body.size()), littleEndian) + int32(reference, littleEndian) + body;
}

std::vector<TestVivivuServer::Frame> TestVivivuServer::frames(int i) const {
  const QByteArray& bytes = mConnections.at(size_t(i)).bytes;
  std::vector<Frame> out;
  qsizetype at = 0;
  while (bytes.size() - at >= 12) {
    Frame f;
    f.code = readInt32(bytes, at, mLittleEndian);
    f.length = qint32(readInt32(bytes, at + 4, mLittleEndian));
    f.reference = readInt32(bytes, at + 8, mLittleEndian);
    if (f.length < 0 || bytes.size() - at - 12 < f.length) break;
    f.body = bytes.mid(at + 12, f.length);
    f.bytes = bytes.mid(at, 12 + f.length);
    at += 12 + f.length;
    out.push_back(std::move(f));
  }
  return out;
}

void TestVivivuServer::send(int i, const QByteArray& bytes) {
  Connection& c = mConnections.at(size_t(i));
  if (!c.socket) return;
  c.socket->write(bytes);
  c.socket->flush();
}

void TestVivivuServer::play(int i, const QList<QByteArray>& pieces) {
  for (const QByteArray& piece : pieces) mQueue.emplace_back(i, piece);
  if (!mPlayTimer.isActive()) mPlayTimer.start();
}

QList<QByteArray> TestVivivuServer::pieces(const QByteArray& bytes, qsizetype size) {
  QList<QByteArray> out;
  for (qsizetype at = 0; at < bytes.size(); at += size) out << bytes.mid(at, size);
  return out;
}
