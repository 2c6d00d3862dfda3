#include "net/POSIXSocket.h"

#include "common/RuntimeException.h"

#include <QStringList>
#include <QTimer>

#include <utility>

POSIXSocket::POSIXSocket() : mPump(std::make_unique<QTimer>()) {
  mPump->setInterval(5);
  QObject::connect(mPump.get(), &QTimer::timeout, mPump.get(), [this] { PumpAction(); });
}

POSIXSocket::~POSIXSocket() {
  if (mFd >= 0) Close();
  if (mPump) {
    mPump->stop();
    QObject::disconnect(mPump.get(), nullptr, nullptr, nullptr);
    mPump.reset();
  }
}

void POSIXSocket::Connect(const QString& address, qint64 port) {
  Q_UNUSED(address);
  Q_UNUSED(port);
  throw RuntimeException();
}

void POSIXSocket::Close() {
  ++mCloseCount;
  if (mFd >= 0) DoClose();
  if (mPump) mPump->stop();
  mIsConnected = false;
}

void POSIXSocket::Write(const QByteArray& data) {
  if (!data.isEmpty()) mSendBuffer.append(data);
}

QByteArray POSIXSocket::Read(qint64 count) {
  if (mRecvBuffer.isEmpty() || count <= 0) return {};
  const QByteArray taken = mRecvBuffer.left(count);
  mRecvBuffer.remove(0, taken.size());
  return taken;
}

QByteArray POSIXSocket::ReadAll() { return std::exchange(mRecvBuffer, QByteArray()); }

QByteArray POSIXSocket::Lookahead() const { return mRecvBuffer; }

qint64 POSIXSocket::BytesAvailable() const { return mRecvBuffer.size(); }

bool POSIXSocket::IsConnected() const { return mIsConnected; }

qint64 POSIXSocket::LastErrorCode() const { return mLastError; }

QString POSIXSocket::Address() const { return mAddress; }

qint64 POSIXSocket::Port() const { return mPort; }

quint32 POSIXSocket::ParseIPv4(const QString& text) {
  const QStringList parts = text.split(u'.');
  if (parts.size() != 4) return 0;
  quint32 value = 0;
  for (const QString& part : parts) {
    // The leading run of digits, as a number reading stops at the first
    // character that is not one.
    quint32 n = 0;
    for (const QChar c : part) {
      if (c < u'0' || c > u'9') break;
      n = n * 10 + quint32(c.unicode() - u'0');
    }
    value = (value << 8) | n;
  }
  return value;
}

void POSIXSocket::DoClose() {
  if (mFd < 0) return;
  SysClose(mFd);
  mFd = -1;
}

void POSIXSocket::PumpAction() {
  // Nothing to drive without a transport.
}

qint32 POSIXSocket::SysClose(qint32) { return -1; }
