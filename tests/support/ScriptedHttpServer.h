#pragma once
// An HTTP/1.1 server for tests that replays raw byte scripts, on a loopback
// address other than 127.0.0.1 (127.0.0.2 by default). Each connection
// waits for a whole request (its head and the body its "Content-Length"
// announces), records every byte received, then plays its script: writes
// (each handed to the connection on its own, a pause between them makes
// separate arrivals), pauses and a close. A script that does not close keeps
// the connection open.
//
// Fetches refuse loopback addresses, so tests put the address on the test
// allow-list (TestNetwork.h).
#include <QByteArray>
#include <QHostAddress>
#include <QList>
#include <QObject>
#include <QPair>
#include <QPointer>
#include <QTcpServer>
#include <QTcpSocket>

#include <memory>

class ScriptedHttpServer final : public QObject {
  Q_OBJECT
 public:
  struct Step {
    enum Kind { Send, Pause, Close } kind = Send;
    QByteArray bytes;
    int ms = 0;
  };
  using Script = QList<Step>;

  static Step send(const QByteArray& bytes) { return {Step::Send, bytes, 0}; }
  static Step pause(int ms) { return {Step::Pause, {}, ms}; }
  static Step close() { return {Step::Close, {}, 0}; }
  // A whole response: status line, the headers, "Content-Length" unless
  // `withLength` is false, the empty line and the body.
  static QByteArray response(int status, const QByteArray& body,
                             const QList<QPair<QByteArray, QByteArray>>& headers = {}, bool withLength = true);
  // A response, then a close.
  static Script reply(int status, const QByteArray& body, const QList<QPair<QByteArray, QByteArray>>& headers = {});

  explicit ScriptedHttpServer(const QHostAddress& address = QHostAddress(QStringLiteral("127.0.0.2")));
  ~ScriptedHttpServer() override;

  [[nodiscard]] bool listen();
  [[nodiscard]] quint16 port() const { return mServer.serverPort(); }
  // "http://" address ":" port and the path.
  [[nodiscard]] QString url(const QString& path) const;

  // Connection n plays script n; connections past the list play the last.
  void setScripts(const QList<Script>& scripts) { mScripts = scripts; }
  void setScript(const Script& script) { mScripts = {script}; }

  [[nodiscard]] int connectionCount() const { return int(mConnections.size()); }
  // Every byte received on connection n.
  [[nodiscard]] QByteArray received(int n) const {
    return n >= 0 && n < mConnections.size() ? mConnections.at(n)->bytes : QByteArray();
  }
  // The head of the request on connection n (up to its empty line).
  [[nodiscard]] QByteArray head(int n) const;
  // The bytes after the head on connection n.
  [[nodiscard]] QByteArray body(int n) const;
  // Whether connection n has been closed by either side.
  [[nodiscard]] bool closed(int n) const { return n >= 0 && n < mConnections.size() && mConnections.at(n)->closed; }

 private:
  struct Connection {
    QPointer<QTcpSocket> socket;
    QByteArray bytes;
    Script script;
    bool started = false;
    bool closed = false;
  };
  void accept();
  void readFrom(const std::shared_ptr<Connection>& c);
  void play(const std::shared_ptr<Connection>& c, qsizetype step);

  QHostAddress mAddress;
  QTcpServer mServer;
  QList<Script> mScripts;
  QList<std::shared_ptr<Connection>> mConnections;
};
