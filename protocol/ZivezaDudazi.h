#pragma once
// The Vivivu session socket: settles the byte order from the server's
// greeting, cuts the received stream into messages, logs on and builds every
// client message. The room derives from it; each tab's room is its own
// connection.
#include "common/ByteBlock.h"
#include "net/TCPDNSSocket.h"
#include "protocol/MessageCutter.h"

#include <QByteArray>
#include <QString>

class QStringConverter;

class ZivezaDudazi : public TCPDNSSocket {
  Q_OBJECT
 public:
  explicit ZivezaDudazi(QObject* parent = nullptr);
  ~ZivezaDudazi() override;

  // Message code of the greeting as the room sees it, whatever the server's
  // byte order: the bytes "ryit" read big-endian.
  static constexpr quint32 kHandshakeCode = MessageCutter::kGreetingCode;

  QString sessionNick;              // name to log on with; empty: the settings' name
  qint64 currentUserId = 0;         // the user's own id on the server
  bool fullyloggedin = false;       // until set, SENDTOSERVER sends nothing
  qint64 lastInboundTicks = 0;      // 1/60 s ticks of the last data received
  qint64 lastOutboundTicks = 0;     // 1/60 s ticks of the last SENDTOSERVER
  quint8 logpackets = 0;            // packet log: 0 off, 1 on
  QString Paddy;                    // the server's host as the user gave it
  qint64 Pport = 9998;              // the server's port
  bool pwSent = false;              // an operator password request went out
  bool retryregistration = false;   // picks a capability word of the logon
  bool ryit = false;                // the server's greeting has been seen
  bool sentregi = false;            // the logon went out on this connection
  QString serverTextEncoding;       // encoding name of the server's texts
  bool servertype = false;          // true: the server is little-endian
  qint64 userroomid = 0;            // room the logon asks for

  // A fresh zero-filled message of `size` bytes (header included) in the
  // connection's byte order, with the code, the body length (size - 12) and
  // the reference number written in.
  [[nodiscard]] ByteBlock NewMessage(quint32 code, qsizetype size, qint64 reference = 0) const;

  // Sends the bytes and writes the packet log entry when logging is on.
  // The bodies of the logon, operator password and credentials messages are
  // never logged.
  void Write(const QByteArray& data) override;
  // Like Write, but the packet log shows only the header of the message:
  // for messages that carry a secret whatever their code.
  void WriteWithheld(const QByteArray& data);

  // ---- Logon ----
  // Writes the logon message, once per connection (later calls send
  // nothing). It goes out before the logon is complete, past SENDTOSERVER.
  void sendRegistration();

  // ---- Reasons the server gives ----
  // The text for the reason the server gave for ending the connection;
  // `text` is the text that came with it.
  [[nodiscard]] static QString LogServerDown(qint64 reason, const QString& text);
  // The text for the reason the server refused a move to another room.
  [[nodiscard]] static QString LogNavigationError(qint64 code);

  // Sends one whole message once the logon is complete; drops it before.
  void SENDTOSERVER(const QByteArray& message);

  // ---- Client message sends ----
  // Sends the logoff message: a bare 12-byte header "bye ".
  void sendBye();
  // ---- end of client message sends ----

 protected:
  // The connection is up and the per-connection state reset (the greeting,
  // the logon and the password request are this connection's to come; the
  // server's texts are read as Windows-1252 again).
  virtual void Connected() {}
  // A message is about to go out through SENDTOSERVER.
  virtual void DataSent() {}
  // One whole message, header included, in the connection's byte order. The
  // server's greeting comes as kHandshakeCode with 12 zero bytes.
  virtual void PacketReceived(quint32 code, const ByteBlock& message) {
    Q_UNUSED(code);
    Q_UNUSED(message);
  }

  void Event_Connected() override;
  void Event_DataAvailable() override;

 private:
  // Cuts and raises every whole message buffered. A stream that breaks the
  // framing rules ends the connection with 102.
  void cutMessages();
  void writeLogged(const QByteArray& data, bool withholdBody);

  MessageCutter mCutter;
  // A cut is queued to run from the event loop: after a handler failed,
  // messages already buffered would otherwise wait for new bytes.
  bool mCutQueued = false;
};
