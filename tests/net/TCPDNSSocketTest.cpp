#include "net/TCPDNSSocket.h"

#include "common/CrashRing.h"
#include "net/SocketErrors.h"
#include "tests/support/EventLoopWait.h"
#include "tests/support/TestNetwork.h"
#include "tests/support/TestTlsServer.h"
#include "tests/support/TestVivivuServer.h"

#include <QTcpServer>
#include <QTcpSocket>

#include <gtest/gtest.h>

#include <optional>

namespace {

const QHostAddress kFixture(QStringLiteral("127.0.0.2"));

class RecordingSocket final : public TCPDNSSocket {
 public:
  std::vector<qint64> errors;
  int connects = 0;
  int dataEvents = 0;

 protected:
  void Event_Connected() override { ++connects; }
  void Event_DataAvailable() override { ++dataEvents; }
  void Event_Error(qint64 code) override { errors.push_back(code); }
};

class TCPDNSSocketTest : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(mServer.listen()); }

  // Starts a connection and waits for its first outcome.
  void connectAndWait(RecordingSocket& s, const QString& address, qint64 port) {
    s.Address = address;
    s.ConnectDNS(true, port);
    EXPECT_TRUE(s.errors.empty() && s.connects == 0) << "an outcome came before ConnectDNS returned";
    EXPECT_TRUE(EventLoopWait::until([&] { return !s.errors.empty() || s.connects > 0; }));
  }

  // Proves that no connection reached the server in a short while.
  void expectNoConnection() {
    EventLoopWait::pump(100);
    EXPECT_EQ(mServer.connectionCount(), 0);
  }

  TestDNSCache mCache;
  TestInterfaces mNics{{QHostAddress(QStringLiteral("192.0.2.2"))}};
  TestVivivuServer mServer;
};

TEST_F(TCPDNSSocketTest, ConnectsToAnAllowListedFixture) {
  TestAllowList allow({kFixture});
  RecordingSocket s;
  connectAndWait(s, QStringLiteral(" 127.0.0.2 "), mServer.port());
  EXPECT_EQ(s.connects, 1);
  EXPECT_TRUE(s.IsConnected());
  EXPECT_EQ(s.Address, QStringLiteral("127.0.0.2"));
  ASSERT_TRUE(EventLoopWait::until([&] { return mServer.connectionCount() == 1; }));
}

TEST_F(TCPDNSSocketTest, ReadsLeaveUnreadBytesBufferedAndWritesReachThePeer) {
  TestAllowList allow({kFixture});
  mServer.setGreeting(QByteArrayLiteral("tiyr0123"));
  RecordingSocket s;
  connectAndWait(s, QStringLiteral("127.0.0.2"), mServer.port());
  ASSERT_TRUE(EventLoopWait::until([&] { return s.BytesAvailable() == 8; }));
  EXPECT_GE(s.dataEvents, 1);
  EXPECT_EQ(s.RemoteAddress(), QStringLiteral("127.0.0.2"));
  EXPECT_EQ(s.RemotePort(), mServer.port());

  EXPECT_EQ(s.Lookahead(), QByteArrayLiteral("tiyr0123"));
  char head[20] = {};
  EXPECT_EQ(s.Lookahead(head, 6), 6);
  EXPECT_EQ(QByteArray(head, 6), QByteArrayLiteral("tiyr01"));
  EXPECT_EQ(s.Lookahead(head, 20), 8);
  EXPECT_EQ(QByteArray(head, 8), QByteArrayLiteral("tiyr0123"));
  EXPECT_EQ(s.Read(4), QByteArrayLiteral("tiyr"));
  EXPECT_EQ(s.Lookahead(), QByteArrayLiteral("0123"));
  s.Purge();
  EXPECT_EQ(s.BytesAvailable(), 0);
  EXPECT_TRUE(s.ReadAll().isEmpty());

  s.Write(QByteArrayLiteral("hello"));
  ASSERT_TRUE(EventLoopWait::until([&] { return mServer.received(0) == "hello"; }));
  s.Close();
  EXPECT_TRUE(s.RemoteAddress().isEmpty());
  EXPECT_EQ(s.BytesAvailable(), 0);
}

TEST_F(TCPDNSSocketTest, RefusesLoopbackWithoutTheAllowList) {
  RecordingSocket s;
  connectAndWait(s, QStringLiteral("127.0.0.2"), mServer.port());
  EXPECT_EQ(s.errors, std::vector<qint64>{SocketErrors::NameLookupFailed});
  EXPECT_EQ(s.LastErrorCode, 103);
  expectNoConnection();
}

TEST_F(TCPDNSSocketTest, RefusesTheUnspecifiedAddressThatLinuxConnectsToItself) {
  TestVivivuServer local(QHostAddress(QStringLiteral("127.0.0.1")));
  ASSERT_TRUE(local.listen());
  // Without the rule, 0.0.0.0 reaches a listener on 127.0.0.1.
  QTcpSocket raw;
  raw.connectToHost(QHostAddress(QStringLiteral("0.0.0.0")), local.port());
  ASSERT_TRUE(EventLoopWait::until([&] { return local.connectionCount() == 1; }));
  raw.abort();

  RecordingSocket s;
  connectAndWait(s, QStringLiteral("0.0.0.0"), local.port());
  EXPECT_EQ(s.errors, std::vector<qint64>{103});
  EventLoopWait::pump(100);
  EXPECT_EQ(local.connectionCount(), 1);
}

TEST_F(TCPDNSSocketTest, RefusesANameThatResolvesToAnInterfaceAddress) {
  TestAllowList allow({kFixture});
  TestResolver names({{QStringLiteral("me.example"), {kFixture}}});
  {
    TestInterfaces nics({kFixture});
    RecordingSocket s;
    connectAndWait(s, QStringLiteral("me.example"), mServer.port());
    EXPECT_EQ(s.errors, std::vector<qint64>{103});
    expectNoConnection();
  }
  // The same name, not an interface address any more, is connected, and the
  // socket's address becomes the address it resolved to.
  RecordingSocket s;
  connectAndWait(s, QStringLiteral("me.example"), mServer.port());
  EXPECT_EQ(s.connects, 1);
  EXPECT_EQ(s.Address, QStringLiteral("127.0.0.2"));
  EXPECT_EQ(s.nameAddress, QStringLiteral("me.example"));
  EXPECT_TRUE(EventLoopWait::until([&] { return mServer.connectionCount() == 1; }));
}

TEST_F(TCPDNSSocketTest, RefusesANameWhenAnyOfItsAddressesIsOwn) {
  TestAllowList allow({kFixture});
  // IPv6 forms that carry an IPv4 address count as that address: here the
  // machine's loopback and its interface 192.0.2.2.
  TestResolver names(
      {{QStringLiteral("mixed.example"), {kFixture, QHostAddress(QStringLiteral("::1"))}},
       {QStringLiteral("six.example"), {QHostAddress(QStringLiteral("::ffff:127.0.0.1"))}},
       {QStringLiteral("nat64.example"), {kFixture, QHostAddress(QStringLiteral("64:ff9b::7f00:1"))}},
       {QStringLiteral("compat.example"), {kFixture, QHostAddress(QStringLiteral("::127.0.0.1"))}},
       {QStringLiteral("sixtofour.example"), {kFixture, QHostAddress(QStringLiteral("2002:c000:202::1"))}}});
  for (const char* name :
       {"mixed.example", "six.example", "nat64.example", "compat.example", "sixtofour.example", "nowhere.example"}) {
    RecordingSocket s;
    connectAndWait(s, QString::fromLatin1(name), mServer.port());
    EXPECT_EQ(s.errors, std::vector<qint64>{103}) << name;
  }
  expectNoConnection();
}

TEST_F(TCPDNSSocketTest, PortOutsideTheValidRangeIsError107WithoutConnecting) {
  TestAllowList allow({kFixture});
  TestResolver names({});
  for (qint64 port : {qint64(75534), qint64(65536), qint64(-1)}) {
    RecordingSocket s;
    connectAndWait(s, QStringLiteral("127.0.0.2"), port);
    EXPECT_EQ(s.errors, std::vector<qint64>{107}) << port;
    EXPECT_EQ(s.Port, port);
  }
  // Port 0 keeps the socket's port, here none.
  RecordingSocket s;
  connectAndWait(s, QStringLiteral("127.0.0.2"), 0);
  EXPECT_EQ(s.errors, std::vector<qint64>{107});
  EXPECT_EQ(names.lookups(), 0);
  expectNoConnection();
}

TEST_F(TCPDNSSocketTest, HostTextThatIsNoHostNameIsError103BeforeConnectReturns) {
  TestResolver names({});
  for (const char* host : {"", "   ", "a b", "x;y", "a:b"}) {
    RecordingSocket s;
    s.Address = QString::fromLatin1(host);
    s.ConnectDNS(true, mServer.port());
    EXPECT_EQ(s.errors, std::vector<qint64>{103}) << host;
    EventLoopWait::pump(20);
    EXPECT_EQ(s.errors.size(), 1u) << host;
  }
  EXPECT_EQ(names.lookups(), 0);
  expectNoConnection();
}

TEST_F(TCPDNSSocketTest, DottedTextThatIsNoAddressIsError103) {
  TestResolver names({});
  RecordingSocket s;
  connectAndWait(s, QStringLiteral("999.1.2.3"), 9998);
  EXPECT_EQ(s.errors, std::vector<qint64>{103});
  EXPECT_EQ(names.lookups(), 0);
}

TEST_F(TCPDNSSocketTest, RefusedConnectionIsError102) {
  TestAllowList allow({kFixture});
  QTcpServer closed;
  ASSERT_TRUE(closed.listen(kFixture, 0));
  const quint16 port = closed.serverPort();
  closed.close();
  RecordingSocket s;
  connectAndWait(s, QStringLiteral("127.0.0.2"), port);
  EXPECT_EQ(s.errors, std::vector<qint64>{102});
}

TEST_F(TCPDNSSocketTest, CloseByThePeerIsReportedOnceAs102) {
  TestAllowList allow({kFixture});
  RecordingSocket s;
  connectAndWait(s, QStringLiteral("127.0.0.2"), mServer.port());
  ASSERT_TRUE(EventLoopWait::until([&] { return mServer.connectionCount() == 1; }));
  mServer.closeConnection(0);
  ASSERT_TRUE(EventLoopWait::until([&] { return !s.errors.empty(); }));
  EventLoopWait::pump(50);
  EXPECT_EQ(s.errors, std::vector<qint64>{102});
  EXPECT_FALSE(s.IsConnected());
}

TEST_F(TCPDNSSocketTest, DisconnectClosesWithoutAnEvent) {
  TestAllowList allow({kFixture});
  RecordingSocket s;
  connectAndWait(s, QStringLiteral("127.0.0.2"), mServer.port());
  ASSERT_TRUE(EventLoopWait::until([&] { return mServer.connectionCount() == 1; }));
  s.Write(QByteArrayLiteral("last words"));
  s.Disconnect();
  ASSERT_TRUE(EventLoopWait::until([&] { return !mServer.isOpen(0); }));
  EXPECT_EQ(mServer.received(0), QByteArrayLiteral("last words"));
  EXPECT_TRUE(s.errors.empty());
  EXPECT_FALSE(s.IsConnected());
}

TEST_F(TCPDNSSocketTest, ANewConnectDropsTheAttemptBeforeIt) {
  TestAllowList allow({kFixture});
  TestResolver names({{QStringLiteral("slow.example"), {QHostAddress(QStringLiteral("127.0.0.1"))}}});
  RecordingSocket s;
  s.Address = QStringLiteral("slow.example");
  s.ConnectDNS(true, mServer.port());
  // Replaced before its lookup answers: its refusal must not be reported.
  connectAndWait(s, QStringLiteral("127.0.0.2"), mServer.port());
  EventLoopWait::pump(50);
  EXPECT_EQ(s.connects, 1);
  EXPECT_TRUE(s.errors.empty());
}

TEST_F(TCPDNSSocketTest, BoundedWaitThatRunsOutOfTimeIsNoError) {
  TestAllowList allow({kFixture});
  // A server that never reads: the client's bytes pile up until sending stalls.
  QTcpServer deaf;
  ASSERT_TRUE(deaf.listen(kFixture, 0));
  RecordingSocket s;
  connectAndWait(s, QStringLiteral("127.0.0.2"), deaf.serverPort());
  ASSERT_EQ(s.connects, 1);
  s.Write(QByteArray(64 * 1024 * 1024, 'x'));
  EXPECT_FALSE(s.WaitForBytesWritten(50));
  EventLoopWait::pump(50);
  EXPECT_TRUE(s.errors.empty());
  EXPECT_EQ(s.LastErrorCode, 0);
  EXPECT_TRUE(s.IsConnected());
}

// ---- TLS, against the loopback TLS fixture --------------------------------

TEST_F(TCPDNSSocketTest, TrustedCertificateConnectsByAddressAndByNameAndCarriesData) {
  TestAllowList allow({kFixture});
  TestResolver names({{QStringLiteral("localhost-fixture.test"), {kFixture}}});
  TrustFixtureCa trust;
  TestTlsServer server;
  ASSERT_TRUE(server.listen());
  server.answer(QStringLiteral("/hello"), TestRawAnswer().send("HTTP/1.1 200 OK\r\nContent-Length: 2\r\n\r\nhi"));
  for (const QString& host : {QStringLiteral("127.0.0.2"), QStringLiteral("localhost-fixture.test")}) {
    SCOPED_TRACE(host.toStdString());
    RecordingSocket s;
    s.Secure = true;
    connectAndWait(s, host, server.port());
    EXPECT_EQ(s.connects, 1);
    EXPECT_TRUE(s.errors.empty());
    ASSERT_TRUE(s.IsConnected());

    const QByteArray request = "GET /hello HTTP/1.1\r\nHost: " + host.toLatin1() + "\r\n\r\n";
    const int before = server.requestCount();
    s.Write(request);
    ASSERT_TRUE(EventLoopWait::until([&] { return s.Lookahead().endsWith("\r\n\r\nhi"); }));
    ASSERT_EQ(server.requestCount(), before + 1);
    EXPECT_EQ(server.request(before), request);
  }
  EXPECT_EQ(server.secureConnectionCount(), 2);
}

struct TlsRefusal {
  const char* what;
  TestTlsServer::Identity identity;
  bool trustCa;
  const char* host;
};

class TCPDNSSocketTlsRefusalTest : public TCPDNSSocketTest, public ::testing::WithParamInterface<TlsRefusal> {};

// Each certificate fails verification for another reason; the connection is
// refused as a lost one and the reason goes to the log.
TEST_P(TCPDNSSocketTlsRefusalTest, CertificateThatDoesNotVerifyIsRefusedWith102) {
  const TlsRefusal& r = GetParam();
  TestAllowList allow({kFixture});
  TestResolver names({{QStringLiteral("elsewhere.test"), {kFixture}}});
  std::optional<TrustFixtureCa> trust;
  if (r.trustCa) trust.emplace();
  TestTlsServer server(r.identity);
  ASSERT_TRUE(server.listen());
  Globals::CrashRingReset();

  RecordingSocket s;
  s.Secure = true;
  connectAndWait(s, QString::fromLatin1(r.host), server.port());
  EXPECT_EQ(s.connects, 0);
  EXPECT_EQ(s.errors, std::vector<qint64>{102});
  EXPECT_FALSE(s.IsConnected());
  EXPECT_EQ(server.secureConnectionCount(), 0);
  EXPECT_EQ(server.requestCount(), 0);
  const QString log = Globals::DumpCrashLog();
  Globals::CrashRingReset();
  EXPECT_TRUE(log.contains(QStringLiteral("tls: "))) << log.toStdString();
}

INSTANTIATE_TEST_SUITE_P(
    Certificates, TCPDNSSocketTlsRefusalTest,
    ::testing::Values(TlsRefusal{"UntrustedCa", TestTlsServer::Identity::FixtureSigned, false, "127.0.0.2"},
                      TlsRefusal{"SelfSigned", TestTlsServer::Identity::SelfSigned, true, "127.0.0.2"},
                      TlsRefusal{"NameNotInCertificate", TestTlsServer::Identity::FixtureSigned, true,
                                 "elsewhere.test"}),
    [](const ::testing::TestParamInfo<TlsRefusal>& info) { return std::string(info.param.what); });

}  // namespace
