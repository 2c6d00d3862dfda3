#pragma once
// A byte-stream socket meant to sit directly on the operating system's socket
// calls, shaped like the framework's TCP socket. No connection path uses it:
// it has no working transport, Connect refuses, and its system-call wrappers
// answer fixed values without calling the system. What works is its
// bookkeeping (buffers, close counter, pump timer, live count), which the
// HTTP client's routing and the memory line rely on.
#include "common/LiveCounter.h"

#include <QByteArray>
#include <QString>

#include <functional>
#include <memory>

class QTimer;

class POSIXSocket : public LiveCounter<POSIXSocket> {
 public:
  POSIXSocket();
  virtual ~POSIXSocket();
  POSIXSocket(const POSIXSocket&) = delete;
  POSIXSocket& operator=(const POSIXSocket&) = delete;

  // Always throws RuntimeException (empty message); changes nothing.
  virtual void Connect(const QString& address, qint64 port);
  // Counts the call, closes the descriptor when there is one, stops the pump
  // and marks the socket unconnected.
  virtual void Close();
  // Queues bytes for sending (they stay queued: there is no transport).
  virtual void Write(const QByteArray& data);
  // Takes at most `count` received bytes.
  virtual QByteArray Read(qint64 count);
  // Takes every received byte.
  virtual QByteArray ReadAll();
  // Every received byte, left in place.
  [[nodiscard]] virtual QByteArray Lookahead() const;
  [[nodiscard]] virtual qint64 BytesAvailable() const;
  [[nodiscard]] virtual bool IsConnected() const;
  [[nodiscard]] virtual qint64 LastErrorCode() const;
  [[nodiscard]] virtual QString Address() const;
  [[nodiscard]] virtual qint64 Port() const;

  // The number of POSIX socket objects alive.
  [[nodiscard]] static qint64 LiveCount() { return Live(); }

  // A dotted IPv4 text as a number, the first part most significant; 0 when
  // the text is not four parts. A part that does not start with digits
  // reads as 0.
  [[nodiscard]] static quint32 ParseIPv4(const QString& text);

  // Events for the owner; nothing raises them while there is no transport.
  std::function<void()> Connected;
  std::function<void()> DataAvailable;
  std::function<void(qint64 code)> Error;
  std::function<void()> SendComplete;

  qint32 mFd = -1;  // the descriptor, -1 when none
  QString mAddress;
  qint64 mPort = 0;
  bool mIsConnected = false;
  qint64 mCloseCount = 0;  // Close calls made on this socket
  bool mConnectStarted = false;
  qint64 mLastError = 0;
  QByteArray mRecvBuffer;         // received, not yet read
  QByteArray mSendBuffer;         // written, not yet sent
  std::unique_ptr<QTimer> mPump;  // 5 ms, created off

 private:
  void DoClose();
  void PumpAction();
  // The system's close. With no transport behind it no descriptor is ever
  // opened, so it answers failure and calls nothing.
  static qint32 SysClose(qint32 fd);
};
