#pragma once
// A loopback server for tests that answers HTTP requests with raw bytes
// scripted per test, over TLS (with a certificate the fixture CA signs, or a
// self-signed one nobody trusts) or over plain TCP. It listens on 127.0.0.2
// by default; tests put that address on the allow-list (TestNetwork.h).
//
// A request is read whole (head, then a Content-Length or chunked body)
// before its answer runs; every request is recorded as received. A
// connection that stays open after an answer is read for the next request.
//
// Clients trust the fixture CA through their TLS configuration
// (trustingConfiguration, or TrustFixtureCa for the process default), never
// by ignoring certificate errors. The server certificate names IP 127.0.0.2
// and DNS localhost-fixture.test.
#include <QByteArray>
#include <QHostAddress>
#include <QList>
#include <QMap>
#include <QObject>
#include <QPair>
#include <QSslCertificate>
#include <QSslConfiguration>
#include <QString>

#include <memory>

// What the server does once a request has arrived: writes, pauses and a
// close, in order. An answer that ends without a close leaves the
// connection open for the next request.
class TestRawAnswer {
 public:
  struct Step {
    enum Kind { Send, Wait, Close } kind = Send;
    QByteArray bytes;
    int ms = 0;
  };

  // Writes the bytes (each call is a separate write, flushed at once).
  TestRawAnswer& send(const QByteArray& bytes);
  // Pauses before the next step; with a split write this puts the parts in
  // separate packets, and a long one provokes the client's time-out.
  TestRawAnswer& wait(int ms);
  // Closes the connection after what was written (a close mid-body when the
  // body was cut short).
  TestRawAnswer& close();

  // A whole response with Content-Length and "Connection: close", then a
  // close.
  static TestRawAnswer response(int status, const QByteArray& body,
                                const QList<QPair<QByteArray, QByteArray>>& headers = {});
  // Nothing at all: the request is never answered.
  static TestRawAnswer silence() { return {}; }

  QList<Step> steps;
};

class TestTlsServer final : public QObject {
  Q_OBJECT
 public:
  enum class Identity {
    FixtureSigned,  // TLS, certificate signed by the fixture CA
    SelfSigned,     // TLS, a self-signed certificate no test trusts
    Plain,          // plain TCP, no TLS
  };

  explicit TestTlsServer(Identity identity = Identity::FixtureSigned,
                         const QHostAddress& address = QHostAddress(QStringLiteral("127.0.0.2")));
  ~TestTlsServer() override;

  [[nodiscard]] bool listen();
  [[nodiscard]] quint16 port() const;
  [[nodiscard]] QHostAddress address() const { return mAddress; }
  // "https://" (or "http://" when plain) host ":" port and the path; the
  // host is the listening address unless given.
  [[nodiscard]] QString url(const QString& path, const QString& host = {}) const;

  // The answer to requests whose target is `target` (first matched whole,
  // then without its query).
  void answer(const QString& target, const TestRawAnswer& answer);
  // The answer to requests no target matches (a 404 page by default).
  void setDefaultAnswer(const TestRawAnswer& answer);

  // Requests received, each as its head and body bytes.
  [[nodiscard]] int requestCount() const { return int(mRequests.size()); }
  [[nodiscard]] QByteArray request(int i) const { return mRequests.value(i); }
  // Connections accepted, and those whose TLS handshake completed (plain
  // connections count as soon as they are accepted).
  [[nodiscard]] int connectionCount() const { return mConnections; }
  [[nodiscard]] int secureConnectionCount() const { return mSecured; }

  // The fixture CA, and a copy of the process's default TLS configuration
  // that also trusts it.
  [[nodiscard]] static QSslCertificate fixtureCa();
  [[nodiscard]] static QSslConfiguration trustingConfiguration();
  // A file of tests/support/certs.
  [[nodiscard]] static QString certificatePath(const QString& fileName);

 private:
  struct Connection;
  class Listener;
  void incoming(qintptr descriptor);
  void readRequests(const std::shared_ptr<Connection>& c);
  void runSteps(const std::shared_ptr<Connection>& c, const QList<TestRawAnswer::Step>& steps, int from);
  [[nodiscard]] const TestRawAnswer& answerFor(const QByteArray& head) const;

  Identity mIdentity;
  QHostAddress mAddress;
  std::unique_ptr<Listener> mListener;
  QMap<QString, TestRawAnswer> mAnswers;
  TestRawAnswer mDefault;
  QList<QByteArray> mRequests;
  int mConnections = 0;
  int mSecured = 0;
};

// While it lives, the process's default TLS configuration also trusts the
// fixture CA; the previous default comes back when it goes.
class TrustFixtureCa {
 public:
  TrustFixtureCa();
  ~TrustFixtureCa();
  TrustFixtureCa(const TrustFixtureCa&) = delete;
  TrustFixtureCa& operator=(const TrustFixtureCa&) = delete;

 private:
  QSslConfiguration mPrevious;
};
