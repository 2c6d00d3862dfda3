#pragma once
// A TCP connection with its own name resolution. The Vivivu session socket
// and the room build on it.
//
// Outcomes arrive later, from the event loop, through the virtual events
// Event_Connected and Event_Error (with one of the codes of
// net/SocketErrors.h); ConnectDNS itself never reports anything before it
// has returned.
#include <QObject>
#include <QString>

class QHostAddress;
class QTcpSocket;

class TCPDNSSocket : public QObject {
  Q_OBJECT
 public:
  explicit TCPDNSSocket(QObject* parent = nullptr);
  ~TCPDNSSocket() override;

  // The host to connect to (a name or an address) and the port. After a
  // name lookup, Address holds the address the name resolved to.
  QString Address;
  qint64 Port = 0;
  // The host name of the last lookup.
  QString nameAddress;
  // The code of the last error raised, 0 before any.
  qint64 LastErrorCode = 0;

  // Starts connecting to the trimmed Address and the port (0 keeps Port).
  // An IPv4 address in dotted form is connected at once; anything else is
  // looked up first. A port outside 1-65535 fails with 107, an empty host
  // with 103, both without connecting; a host that is or resolves to an
  // address AddressAllowed refuses fails with 103. Any earlier connection or
  // lookup of this socket is dropped without an event. `useCache` allows a
  // remembered lookup to be used; none is remembered here yet.
  void ConnectDNS(bool useCache, qint64 port);

  [[nodiscard]] bool IsConnected() const;
  // Queues bytes for sending; nothing happens when not connected.
  void Write(const QByteArray& bytes);
  // Hands queued bytes to the system now.
  void Flush();
  // Waits at most `ms` for queued bytes to go out, without running the event
  // loop. Running out of time is not an error and raises no event.
  bool WaitForBytesWritten(int ms);
  // Closes the connection (sending what is queued) or stops a connection
  // attempt; no event is raised for it.
  void Disconnect();

 protected:
  virtual void Event_Connected() {}
  virtual void Event_Error(qint64 code) { Q_UNUSED(code); }
  // Whether a connection may go to the address. By default the machine's own
  // addresses are refused (net/AddressPolicy.h).
  [[nodiscard]] virtual bool AddressAllowed(const QHostAddress& address) const;

 private:
  void connectTo(const QHostAddress& address, quint64 attempt);
  void nameResolved(const QString& name, const QList<QHostAddress>& addresses, quint64 attempt);
  void raiseErrorLater(qint64 code);
  void raiseError(qint64 code);
  void dropSocket();

  QTcpSocket* mSocket = nullptr;
  quint64 mAttempt = 0;          // bumped by every ConnectDNS and Disconnect
  bool mErrorRaised = false;     // one error per connection attempt
  bool mInBoundedWait = false;   // a time-out while waiting is not an error
  bool mWasConnected = false;
};
