#pragma once
// Cuts a Vivivu byte stream into whole messages, without a socket.
//
// Every message is a 12-byte header (code, signed body length, reference
// number) and its body, all integers in the connection's byte order. The
// first message of a connection is the server's greeting, whose code tells
// the server's byte order (see MessageCode::Greeting). The greeting itself is
// consumed and stands for a 12-byte message of zero bytes with the code
// MessageCode::Greeting; whatever follows it is cut as usual.
//
// The cutter keeps no bytes of its own: it peeks at the header of the next
// message in the source and reads the message only when the whole of it has
// arrived, so memory never grows beyond one message. Lengths are checked
// before anything is read, so a hostile length cannot make it allocate.
#include <QByteArray>
#include <QString>
#include <QtGlobal>

#include <functional>

class ByteBlock;

// Where the received bytes wait: the connection's receive buffer, or a test's
// byte string.
class MessageSource {
 public:
  virtual ~MessageSource() = default;
  // Bytes buffered and not read yet.
  [[nodiscard]] virtual qint64 BytesAvailable() const = 0;
  // Copies the first at most `count` buffered bytes to `into`, leaving them
  // in the buffer; returns how many it copied.
  virtual qint64 Peek(char* into, qint64 count) const = 0;
  // Moves at most `count` bytes out of the buffer into `into`; returns how
  // many it moved.
  virtual qint64 Read(char* into, qint64 count) = 0;
};

class MessageCutter final {
 public:
  static constexpr qint64 kHeaderSize = 12;
  // The largest body a message may announce.
  static constexpr qint64 kMaxBody = 16 * 1024 * 1024;
  // How much a server may send before its greeting is complete.
  static constexpr qint64 kMaxBeforeGreeting = 64 * 1024;

  enum class Outcome {
    Waiting,        // every whole message was delivered; the rest waits for more bytes
    Busy,           // called from inside a delivery; nothing was done
    HandlerFailed,  // a delivery threw; the messages behind it are still buffered
    Refused,        // the stream broke the framing rules; the connection must end
  };
  struct Result {
    Outcome outcome = Outcome::Waiting;
    // What went wrong, for the log (HandlerFailed and Refused).
    QString reason;
  };

  // The connection's byte-order state, owned by the connection:
  // `greeted` is set once the greeting has been taken, `littleEndian` by the
  // greeting's code.
  struct ByteOrder {
    bool& greeted;
    bool& littleEndian;
  };

  // One whole message, header included, with its byte order set.
  using Deliver = std::function<void(quint32 code, const ByteBlock& message)>;

  // Delivers every whole message buffered in the source, in order. Each
  // delivery runs to completion before the next message is cut. A delivery
  // that throws ends this call with HandlerFailed; the next call goes on with
  // the message behind it.
  Result Cut(MessageSource& source, ByteOrder order, const Deliver& deliver);

  [[nodiscard]] bool cutting() const noexcept { return mCutting; }

 private:
  // Takes the next `total` bytes into the scratch buffer; false when fewer
  // came.
  bool take(MessageSource& source, qint64 total);

  bool mCutting = false;
  // Each message is read into this one buffer and handed out sharing it, so
  // cutting allocates only when a handler keeps a message (or one grows
  // past the buffer's size).
  QByteArray mScratch;
};
