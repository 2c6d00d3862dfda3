#pragma once
// A TCP connection with its own name resolution. The Vivivu session socket
// and the room build on it.
//
// Outcomes arrive through the virtual events Event_Connected and Event_Error
// (with one of the codes of net/SocketErrors.h). They come later, from the
// event loop, except for a host text that is no host name at all, which
// fails with 103 before ConnectDNS returns.
//
// Names are resolved once for all sockets: the process-wide cache of the
// DNS module holds each host's last good address, or the lookup in flight
// that later sockets for the host join. A connection to a cached address
// that fails is retried once, silently, with a fresh lookup.
#include <QList>
#include <QObject>
#include <QString>

#include <memory>
#include <optional>

class DNSLookup;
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
  // Whether the connection is TLS, verified against the host name.
  bool Secure = false;
  // The host name of the last lookup, after the name-directory mapping.
  QString nameAddress;
  // The lookup this socket waits on; set while it waits.
  std::shared_ptr<DNSLookup> dnsThread;
  // The current attempt goes to an address taken from the cache.
  bool cachedDNSused = false;
  // The code of the last error raised, 0 before any.
  qint64 LastErrorCode = 0;
  // The number of this socket's latest request to the background resolver
  // (StartNameLookup); an answer carrying another number is stale.
  qint64 mLookupTicket = 0;
  // An answer of the background resolver is awaited.
  bool mLookupWaiting = false;

  // Starts connecting to the trimmed Address and the port (0 keeps Port).
  // An IPv4 address in dotted form is connected at once; a name is first
  // mapped through the name directory (when the port is not 0), then taken
  // from the cache (when `useCache` is set) or looked up. A directory entry
  // is used only when its target is public: a literal address at once, a
  // name once it has resolved; otherwise the host and port as given are
  // connected. A port outside 1-65535 fails with 107 without connecting; a
  // host that is no host name fails with 103 at once; a host that is or
  // resolves to an address AddressAllowed refuses fails with 103. Any
  // earlier connection or lookup of this socket is dropped without an event.
  void ConnectDNS(bool useCache, qint64 port);
  // Reports the error, or retries once with a fresh lookup when the failed
  // attempt went to a cached address.
  void DoError(qint64 code);
  // Stops waiting for a lookup; the lookup skips this socket when it ends.
  void closeDNS();
  // Asks the background resolver (net/DNSBackground.h) for the name. Its
  // answer comes to NameResolved; an earlier request of this socket that is
  // still out is thereby made stale. No connection path uses this: they
  // resolve through ConnectDNS.
  void StartNameLookup(const QString& name, qint64 tag);
  // An answer of the background resolver. Stale answers are dropped. A
  // non-zero tag goes to NameResolvedFor; with tag 0 the socket connects to
  // the address (to Port), or fails with 103 when there is none.
  void NameResolved(const QString& name, const QString& address, qint64 tag, qint64 ticket);
  // Stops the lookup and the connection, without an event.
  void Close();

  [[nodiscard]] bool IsConnected() const;
  // Queues bytes for sending; nothing happens when not connected.
  virtual void Write(const QByteArray& bytes);
  // Received bytes not read yet.
  [[nodiscard]] qint64 BytesAvailable() const;
  // Every received byte not read yet, left in the receive buffer.
  [[nodiscard]] QByteArray Lookahead() const;
  // Copies the first at most `count` received bytes to `into`, leaving them
  // in the receive buffer; returns how many it copied.
  qint64 Lookahead(char* into, qint64 count) const;
  // Takes at most `count` received bytes out of the receive buffer.
  QByteArray Read(qint64 count);
  // Takes at most `count` received bytes into a caller's buffer; returns how
  // many it took.
  qint64 Read(char* into, qint64 count);
  // Takes every received byte out of the receive buffer.
  QByteArray ReadAll();
  // Discards every received byte.
  void Purge();
  // The peer's address and port while connected; empty and 0 otherwise.
  [[nodiscard]] QString RemoteAddress() const;
  [[nodiscard]] qint64 RemotePort() const;
  // Queued bytes not handed to the system yet.
  [[nodiscard]] qint64 BytesLeftToSend() const;
  // Hands queued bytes to the system now.
  void Flush();
  // Waits at most `ms` for queued bytes to go out, without running the event
  // loop. Running out of time is not an error and raises no event.
  bool WaitForBytesWritten(int ms);
  // Closes the connection (sending what is queued) or stops a connection
  // attempt; no event is raised for it. The same as Close. A subclass that
  // must do more at every disconnect request overrides it.
  virtual void Disconnect();

 protected:
  virtual void Event_Connected() {}
  virtual void Event_Error(qint64 code) { Q_UNUSED(code); }
  // New bytes arrived. Bytes left unread stay buffered; the next arrival
  // raises the event again with them still there.
  virtual void Event_DataAvailable() {}
  // `sent` bytes went out; `remaining` are still queued.
  virtual void Event_SendProgress(qint64 sent, qint64 remaining) {
    Q_UNUSED(sent);
    Q_UNUSED(remaining);
  }
  // The answer to a tagged StartNameLookup; empty address when the name did
  // not resolve.
  virtual void NameResolvedFor(qint64 tag, const QString& name, const QString& address) {
    Q_UNUSED(tag);
    Q_UNUSED(name);
    Q_UNUSED(address);
  }
  // Asks the system for a send buffer of `bytes` for the open connection; a
  // refusal keeps the system's size.
  void SetSendBufferSize(int bytes);
  // Whether a connection may go to the address. By default the machine's own
  // addresses are refused (net/AddressPolicy.h).
  [[nodiscard]] virtual bool AddressAllowed(const QHostAddress& address) const;

 private:
  friend class DNSLookup;
  // The end of a lookup this socket waited on: connect to the address,
  // unless any address of the answer is refused.
  void connectResolved(const QString& address, const QList<QHostAddress>& all);
  // Maps host and port through the name directory.
  void mapThroughDirectory(qint64 port, bool useCache);
  // Whether the current host is a name from the directory and one of the
  // addresses it resolved to is not public.
  [[nodiscard]] bool directoryNameRefused(const QList<QHostAddress>& addresses) const;
  // Drops the directory entry of the current attempt and connects to the
  // host and port as given.
  void connectAsGiven();
  // Drops the connection and lookup of the attempt before; the number of
  // the new one.
  quint64 newAttempt();
  // Connects to Address, a dotted IPv4 text, after checking the port and
  // the address.
  void connectToLiteral(quint64 attempt);
  void connectTo(const QHostAddress& address, quint64 attempt);
  void raiseErrorLater(qint64 code);
  void raiseError(qint64 code);
  void dropSocket();

  // The host name a directory entry gave in place of the host and port as
  // given, kept while that name is looked up and connected.
  struct DirectoryName {
    QString givenHost;
    qint64 givenPort = 0;
    bool useCache = true;
    QString name;
  };
  std::optional<DirectoryName> mDirectoryName;

  QTcpSocket* mSocket = nullptr;
  quint64 mAttempt = 0;         // bumped by every ConnectDNS and Disconnect
  bool mErrorRaised = false;    // one error per connection attempt
  bool mInBoundedWait = false;  // a time-out while waiting is not an error
  bool mWasConnected = false;
};
