#pragma once
// A scripted Vivivu server for tests, listening on a loopback address other
// than 127.0.0.1 (127.0.0.2 by default) on a free port. It accepts every
// connection, can greet each one, records what each client sends (raw and
// cut into messages) and whether the client is still connected, and plays
// back server messages whole, split over several writes or run together.
//
// The program refuses connections to the machine itself, so a test that
// connects to it puts its address on the test allow-list (TestNetwork.h).
#include "protocol/MessageCodes.h"

#include <QByteArray>
#include <QHostAddress>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QTcpServer>
#include <QTimer>
#include <QtEndian>

#include <deque>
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

  // ---- Raw bytes ----
  // Bytes sent to every connection as soon as it is accepted.
  void setGreeting(const QByteArray& bytes) { mGreeting = bytes; }

  // The number of connections accepted.
  [[nodiscard]] int connectionCount() const { return int(mConnections.size()); }
  // Every byte connection `i` has sent.
  [[nodiscard]] QByteArray received(int i) const { return mConnections.at(size_t(i)).bytes; }
  // False once the client of connection `i` has closed it.
  [[nodiscard]] bool isOpen(int i) const { return mConnections.at(size_t(i)).open; }
  // Closes connection `i` from the server's side.
  void closeConnection(int i);

  // ---- Messages ----
  // Speaks the protocol in this byte order: greets every connection accepted
  // from now on with the greeting (its letters backwards from a big-endian
  // server) and the reference number, and cuts and builds messages in that
  // order.
  void speak(bool littleEndian, quint32 greetingReference = 0);
  [[nodiscard]] bool littleEndian() const { return mLittleEndian; }

  // One whole message in the given byte order; `code` is written like every
  // other integer, so a code's letters go out backwards in little-endian.
  [[nodiscard]] static QByteArray frame(quint32 code, quint32 reference, const QByteArray& body, bool littleEndian);
  [[nodiscard]] static QByteArray frame(MessageCode code, quint32 reference, const QByteArray& body,
                                        bool littleEndian) {
    return frame(quint32(code), reference, body, littleEndian);
  }
  // A code's four bytes as a server of this byte order writes them, which is
  // also how the packet log shows them.
  [[nodiscard]] static QByteArray codeBytes(MessageCode code, bool littleEndian) {
    return frame(code, 0, {}, littleEndian).first(4);
  }
  // The greeting as both kinds of server write it in their own byte order.
  static constexpr quint32 kServerGreeting = qbswap(quint32(MessageCode::Greeting));
  // One whole message in the server's byte order.
  [[nodiscard]] QByteArray message(quint32 code, quint32 reference, const QByteArray& body = {}) const {
    return frame(code, reference, body, mLittleEndian);
  }

  // A message the client sent, decoded in the server's byte order.
  struct Frame {
    quint32 code = 0;
    qint32 length = 0;
    quint32 reference = 0;
    QByteArray body;
    QByteArray bytes;  // the whole message as it came
  };
  // The whole messages connection `i` has sent, in order; an unfinished
  // message at the end is left out.
  [[nodiscard]] std::vector<Frame> frames(int i) const;

  // Writes the bytes to connection `i` at once.
  void send(int i, const QByteArray& bytes);
  // Writes the pieces to connection `i` one after another, each flushed and
  // a few milliseconds after the one before, so that the client reads them
  // separately. Split messages and several messages in one piece are both
  // played this way. A later call plays after the pieces already queued.
  void play(int i, const QList<QByteArray>& pieces);
  // True once every piece given to play has been written.
  [[nodiscard]] bool playedAll() const { return mQueue.empty(); }
  // The bytes cut into pieces of `size` bytes (the last may be shorter).
  [[nodiscard]] static QList<QByteArray> pieces(const QByteArray& bytes, qsizetype size);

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
  bool mLittleEndian = false;
  // Pieces still to play, in order, and the timer that writes them.
  std::deque<std::pair<int, QByteArray>> mQueue;
  QTimer mPlayTimer;
  std::vector<Connection> mConnections;
};
