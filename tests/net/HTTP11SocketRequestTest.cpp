// The socket object, its reset and holds, the depth guard, and the request
// text it writes.
#include "common/CrashRing.h"
#include "media/zlib.h"
#include "tests/net/HttpTestSupport.h"

namespace {

using S = ScriptedHttpServer;

class HTTP11SocketRequest : public HttpTest {};

TEST_F(HTTP11SocketRequest, WritesTheRequestLineAndDefaultHeadersExactly) {
  server.setScript(S::reply(200, "ok"));
  RecordingHttp s;
  run(s, [&] { s.Get(QStringLiteral("http://h/a b/\u00fc?x=1#f")); });
  EXPECT_EQ(server.received(0),
            "GET /a%20b/%C3%BC?x=1#f HTTP/1.1\r\nHost: h\r\nConnection: close\r\nAccept-Encoding: deflate\r\n\r\n");
  ASSERT_EQ(s.pages.size(), 1u);
  EXPECT_EQ(s.pages[0].body, "ok");
  EXPECT_EQ(s.pages[0].url, QStringLiteral("http://h/a b/\u00fc?x=1#f"));
}

TEST_F(HTTP11SocketRequest, TheLogNamesTheUrlWithoutItsQuery) {
  server.setScript(S::reply(200, "x"));
  RecordingHttp s;
  run(s, [&] { s.Get(QStringLiteral("http://h/logged/path?key=hunter2#frag")); });
  const QString ring = Globals::DumpCrashLog();
  EXPECT_TRUE(ring.contains(QStringLiteral("http: GET http://h/logged/path"))) << ring.right(400).toStdString();
  EXPECT_FALSE(ring.contains(QStringLiteral("hunter2")));
}

struct HostCase {
  const char* url;
  const char* host;
};

class HTTP11SocketHost : public HTTP11SocketRequest, public ::testing::WithParamInterface<HostCase> {};

TEST_P(HTTP11SocketHost, NamesThePortOnlyWhenItIsNotTheSchemesOwn) {
  server.setScript(S::reply(200, "x"));
  RecordingHttp s;
  run(s, [&] { s.Get(QLatin1String(GetParam().url)); });
  EXPECT_TRUE(server.head(0).contains("\r\nHost: " + QByteArray(GetParam().host) + "\r\n")) << server.head(0).data();
  EXPECT_TRUE(server.head(0).startsWith("GET / HTTP/1.1\r\n"));
}

INSTANTIATE_TEST_SUITE_P(Ports, HTTP11SocketHost,
                         ::testing::Values(HostCase{"http://h", "h"}, HostCase{"http://h:80/", "h"},
                                           HostCase{"http://h:443", "h:443"}, HostCase{"http://h :80", "h"}));

TEST_F(HTTP11SocketRequest, UpperCaseSchemeIsSecureOnItsPort) {
  RecordingHttp s;
  s.Get(QStringLiteral("HTTPS://h/x"));
  EXPECT_TRUE(s.Secure);
  EXPECT_EQ(s.httpPort, 443);
  EXPECT_EQ(s.defaultPort, 443);
  s.ShutDown(false);
}

struct BadUrl {
  const char* url;
  qint64 code;
};

class HTTP11SocketBadUrl : public HTTP11SocketRequest, public ::testing::WithParamInterface<BadUrl> {};

TEST_P(HTTP11SocketBadUrl, FailsAfterTheCallWithoutConnecting) {
  RecordingHttp s;
  run(s, [&] { s.Get(QLatin1String(GetParam().url)); });
  EXPECT_EQ(s.errors, std::vector<qint64>{GetParam().code});
  EXPECT_EQ(server.connectionCount(), 0);
}

INSTANTIATE_TEST_SUITE_P(Urls, HTTP11SocketBadUrl,
                         ::testing::Values(BadUrl{"ftp://h/", 103}, BadUrl{"http://user@h/", 103},
                                           BadUrl{"http:/h", 103}, BadUrl{"http://h:70000/", 107},
                                           BadUrl{"http://h:0/", 107}, BadUrl{"http://127.0.0.1/", 103},
                                           BadUrl{"http://nowhere/", 103}));

TEST_F(HTTP11SocketRequest, CallerHeadersAreCheckedAndTheDefaultsWin) {
  server.setScript(S::reply(200, "x"));
  RecordingHttp s;
  s.SetRequestHeader(QStringLiteral("Host"), QStringLiteral("evil"));
  s.SetRequestHeader(QStringLiteral("accept-encoding"), QStringLiteral("br"));
  s.SetRequestHeader(QStringLiteral("Range"), QStringLiteral("bytes=5-"));
  s.SetRequestHeader(QStringLiteral("Connection"), QStringLiteral("keep-alive"));
  s.SetRequestHeader(QStringLiteral("X-Bad"), QStringLiteral("1\r\nInjected: yes"));
  s.SetRequestHeader(QStringLiteral("X-Nul"), QString(QStringLiteral("a")) + QChar(0));
  s.SetRequestHeader(QStringLiteral("User-Agent"), QStringLiteral("probe/1"));
  run(s, [&] { s.Get(QStringLiteral("http://h/")); });
  const QByteArray head = server.head(0);
  EXPECT_EQ(head,
            "GET / HTTP/1.1\r\nHost: h\r\naccept-encoding: deflate\r\nConnection: keep-alive\r\n"
            "User-Agent: probe/1\r\n\r\n");
}

TEST_F(HTTP11SocketRequest, AnEmptyConnectionValueSendsNoConnectionLine) {
  server.setScript(S::reply(200, "x"));
  RecordingHttp s;
  s.SetRequestHeader(QStringLiteral("Connection"), QString());
  run(s, [&] { s.Get(QStringLiteral("http://h/")); });
  EXPECT_FALSE(server.head(0).contains("Connection")) << server.head(0).data();
}

TEST_F(HTTP11SocketRequest, PlainBodyFollowsTheHeadAndReportsSendProgress) {
  server.setScript(S::reply(200, "x"));
  RecordingHttp s;
  s.SetPostContent("{\"a\":1}", QStringLiteral("application/json"), false);
  run(s, [&] { s.Post(QStringLiteral("http://h/api")); });
  EXPECT_TRUE(server.head(0).startsWith("POST /api HTTP/1.1\r\n"));
  EXPECT_TRUE(server.head(0).contains("\r\nContent-Type: application/json\r\nContent-Length: 7\r\n"));
  EXPECT_EQ(server.body(0), "{\"a\":1}");
  EXPECT_FALSE(s.sendProgress.empty());
  EXPECT_TRUE(s.postProgress.empty());
}

TEST_F(HTTP11SocketRequest, GzipBodyIsCompressedAndCounted) {
  server.setScript(S::reply(200, "x"));
  RecordingHttp s;
  const QByteArray content(500, 'q');
  s.SetPostContent(content, QStringLiteral("text/plain"), true);
  run(s, [&] { s.Post(QStringLiteral("http://h/")); });
  const QByteArray sent = server.body(0);
  EXPECT_LT(sent.size(), content.size());
  EXPECT_EQ(zlib::zlibUncompress(sent, 0), content);
  EXPECT_TRUE(server.head(0).contains("\r\nContent-Encoding: gzip\r\n"));
  EXPECT_TRUE(server.head(0).contains("\r\nContent-Length: " + QByteArray::number(sent.size()) + "\r\n"));
}

TEST_F(HTTP11SocketRequest, ABodyGoesOnlyWithTheRequestItWasPreparedFor) {
  server.setScript(S::reply(200, "x"));
  RecordingHttp s;
  s.SetPostContent("abc", QStringLiteral("text/plain"), true);
  run(s, [&] { s.Post(QStringLiteral("http://h/")); });
  // Get drops the body; the headers that described it go with it.
  run(
      s, [&] { s.Get(QStringLiteral("http://h/")); }, 2);
  for (const char* name : {"Content-Type", "Content-Length", "Content-Encoding"})
    EXPECT_FALSE(server.head(1).contains(name)) << name;
  EXPECT_TRUE(server.body(1).isEmpty());
  s.SetPostContent("abc", QStringLiteral("text/plain"), false);
  run(
      s, [&] { s.SendRequest(QStringLiteral("GET"), QStringLiteral("http://h/"), std::nullopt); }, 3);
  EXPECT_EQ(server.body(2), "abc");
}

TEST_F(HTTP11SocketRequest, ShutDownKeepsOrDropsThePreparedRequest) {
  RecordingHttp fresh;
  EXPECT_TRUE(fresh.path.isEmpty());
  EXPECT_EQ(fresh.defaultPort, 80);
  EXPECT_FALSE(fresh.filecharset.has_value());
  RecordingHttp s;
  s.SetRequestHeader(QStringLiteral("X-Keep"), QStringLiteral("1"));
  s.SetPostContent("body", QStringLiteral("text/plain"), false);
  s.AddPostPart(QStringLiteral("a"), QStringLiteral("b"));
  s.path = QStringLiteral("/p");
  s.processingURL = QStringLiteral("http://h/p");
  s.ShutDown(true);
  EXPECT_EQ(s.postContent, "body");
  EXPECT_EQ(s.postPartName.size(), 1u);
  EXPECT_EQ(s.path, QStringLiteral("/p"));
  EXPECT_EQ(s.processingURL, QStringLiteral("http://h/p"));
  s.ShutDown(false);
  EXPECT_TRUE(s.postContent.isEmpty());
  EXPECT_TRUE(s.postPartName.empty());
  EXPECT_EQ(s.path, QStringLiteral("/"));
  EXPECT_TRUE(s.processingURL.isEmpty());
  EXPECT_TRUE(s.filecharset && s.filecharset->isUTF8());
  EXPECT_TRUE(s.requestHeaders.HasKey("X-Keep"));
  EXPECT_EQ(s.finals(), 0u);
}

TEST_F(HTTP11SocketRequest, LiveCountFollowsConstructionAndDestruction) {
  const qint64 before = HTTP11Socket::LiveCount();
  auto a = std::make_unique<RecordingHttp>();
  auto b = std::make_unique<RecordingHttp>();
  EXPECT_EQ(HTTP11Socket::LiveCount(), before + 2);
  b.reset();
  EXPECT_EQ(HTTP11Socket::LiveCount(), before + 1);
}

struct LocationCase {
  const char* host;
  qint64 port;
  const char* path;
  const char* location;
};

class HTTP11SocketLocation : public ::testing::TestWithParam<LocationCase> {};

TEST_P(HTTP11SocketLocation, IsHostPortAndDirectory) {
  RecordingHttp s;
  s.Address = QLatin1String(GetParam().host);
  s.Get(QLatin1String("http://") + QLatin1String(GetParam().host) + u':' + QString::number(GetParam().port) +
        QLatin1String(GetParam().path));
  EXPECT_EQ(s.location(), QLatin1String(GetParam().location));
  s.ShutDown(false);
}

INSTANTIATE_TEST_SUITE_P(Paths, HTTP11SocketLocation,
                         ::testing::Values(LocationCase{"h", 8080, "/a/b/c.html", "h:8080/a/b/"},
                                           LocationCase{"h", 80, "/", "h:80/"},
                                           LocationCase{"h", 80, "/p?x=a/b", "h:80/p?x=a/"}));

TEST_F(HTTP11SocketRequest, ANewRequestAbandonsTheRunningOneSilently) {
  server.setScripts({{}, S::reply(200, "second")});  // the first never answers
  RecordingHttp s;
  s.Get(QStringLiteral("http://h/first"));
  ASSERT_TRUE(EventLoopWait::until([&] { return server.connectionCount() == 1 && !server.head(0).isEmpty(); }));
  run(s, [&] { s.Get(QStringLiteral("http://h/second")); });
  EventLoopWait::pump(50);
  ASSERT_EQ(s.finals(), 1u);
  EXPECT_EQ(s.pages.at(0).body, "second");
}

TEST_F(HTTP11SocketRequest, ARunningSocketKeepsItselfAliveAndIsCountedAsHeld) {
  server.setScript({S::pause(100), S::send(S::response(200, "kept")), S::close()});
  bool paged = false;
  std::weak_ptr<HTTP11Socket> watch;
  {
    auto s = std::shared_ptr<RecordingHttp>(new RecordingHttp, [](RecordingHttp* p) { p->deleteLater(); });
    s->onFinal = [&paged, raw = s.get()] { paged = !raw->pages.empty(); };
    EXPECT_EQ(HTTP11Socket::HeldCount(), 0);
    s->Get(QStringLiteral("http://h/"));
    EXPECT_EQ(HTTP11Socket::HeldCount(), 1);
    watch = s;
  }
  ASSERT_TRUE(EventLoopWait::until([&] { return paged; }));
  ASSERT_TRUE(EventLoopWait::until([&] { return watch.expired(); }));
  EXPECT_EQ(HTTP11Socket::HeldCount(), 0);
}

// ---- Depth guard -----------------------------------------------------------------

TEST_F(HTTP11SocketRequest, TheThirteenthNestedReadEndsTheRequestWithError3) {
  server.setScript({S::send("HTTP/1.1 200 OK\r\n")});  // an unfinished head
  RecordingHttp s;
  int nested = 0;
  int deepest = 0;
  s.onData = [&] {
    ++nested;
    deepest = std::max<int>(deepest, int(RecordingHttp::ReadDepth()));
    if (nested < 20) s.Event_DataAvailable();
  };
  s.Get(QStringLiteral("http://h/"));
  ASSERT_TRUE(s.waitFinal());
  EXPECT_EQ(s.errors, std::vector<qint64>{3});
  EXPECT_EQ(deepest, 12);
  EXPECT_EQ(nested, 12);  // only twelve levels did any work
  EXPECT_EQ(RecordingHttp::ReadDepth(), 0);
  EXPECT_GE(RecordingHttp::DeepestReadDepth(), 13);
}

TEST_F(HTTP11SocketRequest, AnErrorNestedTooDeepStillEndsItsRequestLater) {
  server.setScript({S::send("HTTP/1.1 200 OK\r\n")});
  RecordingHttp s;
  int nested = 0;
  s.onData = [&] {
    if (++nested < 12) {
      s.Event_DataAvailable();
    } else if (nested == 12) {
      s.Event_Error(22);  // the thirteenth level
      EXPECT_EQ(s.finals(), 0u);
    }
  };
  s.Get(QStringLiteral("http://h/"));
  ASSERT_TRUE(s.waitFinal());
  EXPECT_EQ(s.errors, std::vector<qint64>{22});
  EXPECT_EQ(RecordingHttp::ReadDepth(), 0);
}

}  // namespace
