// The https path over the URL connection: the same events as the socket
// path, the hold that keeps a socket alive while its request runs, parked
// connections and the time-out. These run the path over plain http to the
// scripted loopback server; the TLS tests run it over real TLS.
#include "media/zlib.h"
#include "tests/net/HttpTestSupport.h"
#include "tests/support/GzipBytes.h"
#include "tests/support/TestClock.h"

namespace {

using S = ScriptedHttpServer;

class HTTP11SocketSecure : public HttpTest {
 protected:
  void SetUp() override {
    HttpTest::SetUp();
    RecordingHttp::sSecureScheme = QStringLiteral("http");
  }
  void TearDown() override {
    HTTP11Socket::SecureTimeoutMs = 60000;
    HttpTest::TearDown();
  }
  QString url(const QString& path) const {
    return QStringLiteral("https://h:") + QString::number(server.port()) + path;
  }
  RecordingHttp s;
};

TEST_F(HTTP11SocketSecure, APageArrivesWithTheSameEventsAndTheNamedHost) {
  server.setScript(S::reply(200, "secure page", {{"Content-Type", "text/plain"}}));
  s.SetRequestHeader(QStringLiteral("User-Agent"), QStringLiteral("probe/2"));
  s.SetRequestHeader(QStringLiteral("Connection"), QStringLiteral("upgrade"));
  run(s, [&] { s.Get(url(QStringLiteral("/p?q=1"))); });
  ASSERT_EQ(s.pages.size(), 1u);
  EXPECT_EQ(s.pages[0].body, "secure page");
  EXPECT_EQ(s.connected, 1);
  EXPECT_EQ(s.headerStatuses, std::vector<qint64>{200});
  const QByteArray head = server.head(0);
  EXPECT_TRUE(head.startsWith("GET /p?q=1 HTTP/1.1\r\n")) << head.data();
  EXPECT_TRUE(head.contains("\r\nHost: h:" + QByteArray::number(server.port()) + "\r\n")) << head.data();
  EXPECT_TRUE(head.contains("\r\nUser-Agent: probe/2\r\n"));
  EXPECT_FALSE(head.contains("upgrade"));
  EXPECT_EQ(resolver.lookups(), 1);
}

TEST_F(HTTP11SocketSecure, ABodyWithoutATypeGoesAsAForm) {
  server.setScript(S::reply(200, "x"));
  s.SetPostContent("a=1", QString(), false);
  run(s, [&] { s.Post(url(QStringLiteral("/"))); });
  EXPECT_TRUE(server.head(0).contains("Content-Type: application/x-www-form-urlencoded")) << server.head(0).data();
  EXPECT_EQ(server.body(0), "a=1");
}

TEST_F(HTTP11SocketSecure, ErrorStatusesAndCompressedBodiesArriveWhole) {
  const QByteArray text(5000, 'g');
  server.setScripts({S::reply(404, "gone"), S::reply(200, gzipMember(text), {{"Content-Encoding", "gzip"}})});
  run(s, [&] { s.Get(url(QStringLiteral("/missing"))); });
  ASSERT_EQ(s.pages.size(), 1u);
  EXPECT_EQ(s.pages[0].status, 404);
  EXPECT_EQ(s.pages[0].body, "gone");
  run(
      s, [&] { s.Get(url(QStringLiteral("/packed"))); }, 2);
  ASSERT_EQ(s.pages.size(), 2u);
  EXPECT_EQ(s.pages[1].body, text);
}

TEST_F(HTTP11SocketSecure, ClosingWhileTheRequestRunsRaisesNothing) {
  server.setScript({S::pause(200), S::send(S::response(200, "late")), S::close()});
  s.Get(url(QStringLiteral("/")));
  ASSERT_TRUE(EventLoopWait::until([&] { return server.connectionCount() == 1; }));
  s.Close();
  EventLoopWait::pump(350);
  EXPECT_EQ(s.finals(), 0u);
  EXPECT_FALSE(s.sSecureDropped.empty());
}

TEST_F(HTTP11SocketSecure, AServerThatSaysNothingTimesOut) {
  HTTP11Socket::SecureTimeoutMs = 300;
  server.setScript({});
  run(s, [&] { s.Get(url(QStringLiteral("/"))); });
  EXPECT_EQ(s.errors, std::vector<qint64>{102});
}

TEST_F(HTTP11SocketSecure, RedirectsAreCheckedAndNeverGoDownToPlainHttp) {
  const QByteArray next = "https://other:" + QByteArray::number(server.port()) + "/next";
  server.setScripts({S::reply(302, "", {{"Location", next}}), S::reply(200, "moved here"),
                     S::reply(302, "", {{"Location", "http://other/plain"}})});
  s.SetRequestHeader(QStringLiteral("Userkey"), QStringLiteral("k"));
  run(s, [&] { s.Get(url(QStringLiteral("/first"))); });
  ASSERT_EQ(s.pages.size(), 1u);
  EXPECT_EQ(s.pages[0].body, "moved here");
  EXPECT_FALSE(server.head(1).contains("Userkey"));
  run(
      s, [&] { s.Get(url(QStringLiteral("/down"))); }, 2);
  EXPECT_EQ(s.errors, std::vector<qint64>{102});
}

TEST_F(HTTP11SocketSecure, AnUnknownOrRefusedHostIs103) {
  run(s, [&] { s.Get(QStringLiteral("https://nowhere/")); });
  run(
      s, [&] { s.Get(QStringLiteral("https://127.0.0.1/")); }, 2);
  EXPECT_EQ(s.errors, (std::vector<qint64>{103, 103}));
}

TEST_F(HTTP11SocketSecure, ASocketHoldsItselfUntilItsFinalEventHasRun) {
  server.setScript({S::pause(100), S::send(S::response(200, "held")), S::close()});
  bool paged = false;
  std::weak_ptr<HTTP11Socket> watch;
  {
    auto t = std::shared_ptr<RecordingHttp>(new RecordingHttp, [](RecordingHttp* p) { p->deleteLater(); });
    t->onFinal = [&paged] { paged = true; };
    t->Get(url(QStringLiteral("/")));
    watch = t;
  }
  EXPECT_FALSE(watch.expired());
  ASSERT_TRUE(EventLoopWait::until([&] { return paged; }));
  ASSERT_TRUE(EventLoopWait::until([&] { return watch.expired(); }));
  EXPECT_TRUE(RecordingHttp::sSecureHeld.empty());
}

TEST_F(HTTP11SocketSecure, ANewRequestFromTheFinalEventKeepsTheSocketHeld) {
  server.setScript(S::reply(200, "x"));
  s.onFinal = [&] {
    if (s.pages.size() == 1) s.Get(url(QStringLiteral("/again")));
  };
  run(
      s, [&] { s.Get(url(QStringLiteral("/"))); }, 2);
  EXPECT_EQ(s.pages.size(), 2u);
  EXPECT_EQ(server.connectionCount(), 2);
}

TEST_F(HTTP11SocketSecure, ParkedConnectionsGoAfterSeventySeconds) {
  TestClock clock;
  // Only this test's connection is looked at.
  s.sSecureDropped.clear();
  s.sSecureDroppedAt.clear();
  server.setScript(S::reply(200, "x"));
  run(s, [&] { s.Get(url(QStringLiteral("/"))); });
  ASSERT_FALSE(s.sSecureDropped.empty());
  clock.advanceMs(69000);
  RecordingHttp::SecureReap();
  EXPECT_FALSE(s.sSecureDropped.empty());
  clock.advanceMs(2000);
  RecordingHttp::SecureReap();
  EXPECT_TRUE(s.sSecureDropped.empty());
}

}  // namespace

namespace {

struct SecureRedirect {
  const char* location;  // "%p" stands for the server's port
  const char* host;      // of the next request's Host line
  const char* target;
};

class HTTP11SocketSecureRedirect : public HTTP11SocketSecure, public ::testing::WithParamInterface<SecureRedirect> {};

TEST_P(HTTP11SocketSecureRedirect, ARelativeLocationStaysEncryptedOnTheSamePort) {
  const QByteArray port = QByteArray::number(server.port());
  const QByteArray location = QByteArray(GetParam().location).replace("%p", port);
  server.setScripts({S::reply(301, "", {{"Location", location}}), S::reply(200, "next")});
  s.SetRequestHeader(QStringLiteral("X-Vivivu-Token"), QStringLiteral("t"));
  run(s, [&] { s.Get(url(QStringLiteral("/a/b"))); });
  ASSERT_EQ(s.pages.size(), 1u);
  EXPECT_EQ(s.processingURL, QStringLiteral("https://") + QLatin1String(GetParam().host) + u':' +
                                 QString::fromLatin1(port) + QLatin1String(GetParam().target));
  EXPECT_TRUE(server.head(1).startsWith("GET " + QByteArray(GetParam().target) + " HTTP/1.1\r\n"))
      << server.head(1).data();
  EXPECT_TRUE(server.head(1).contains("\r\nHost: " + QByteArray(GetParam().host) + ':' + port + "\r\n"));
  EXPECT_FALSE(server.head(1).contains("X-Vivivu-Token"));
}

INSTANTIATE_TEST_SUITE_P(Locations, HTTP11SocketSecureRedirect,
                         ::testing::Values(SecureRedirect{"/next", "h", "/next"}, SecureRedirect{"next", "h", "/next"},
                                           SecureRedirect{"//other:%p/x", "other", "/x"}));

}  // namespace
