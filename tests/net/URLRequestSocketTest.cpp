#include "net/URLRequestSocket.h"

#include "common/CrashRing.h"
#include "common/FolderItem.h"
#include "common/RuntimeException.h"
#include "net/Linger.h"
#include "tests/support/EventLoopWait.h"
#include "tests/support/TestNetwork.h"
#include "tests/support/TestTlsServer.h"

#include <QNetworkReply>
#include <QNetworkRequest>

#include <gtest/gtest.h>

#include <optional>

namespace {

const QHostAddress kFixture(QStringLiteral("127.0.0.2"));

// What a socket's events delivered; kept apart from the socket so that it
// outlives one its owner let go of.
struct Outcome {
  struct Page {
    QString url;
    qint64 status = 0;
    qsizetype headerCount = -1;
    QByteArray content;
  };
  std::vector<Page> pages;
  std::vector<qint64> errors;
  [[nodiscard]] bool done() const { return !pages.empty() || !errors.empty(); }
};

class RecordingURLSocket final : public URLRequestSocket {
 public:
  explicit RecordingURLSocket(std::shared_ptr<Outcome> outcome = std::make_shared<Outcome>())
      : out(std::move(outcome)) {}
  std::shared_ptr<Outcome> out;
  using URLRequestSocket::Connection;

 protected:
  void Event_PageReceived(const QString& url, qint64 status, const Dictionary& headers,
                          const QByteArray& content) override {
    out->pages.push_back({url, status, headers.Count(), content});
  }
  void Event_Error(qint64 code) override { out->errors.push_back(code); }
};

QString crashRingText() {
  QString all;
  for (const QString& line : Globals::CrashRingEntries()) all += line + u'\n';
  return all;
}

class URLRequestSocketTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Globals::CrashRingReset();
    ASSERT_TRUE(mPlain.listen());
  }
  void TearDown() override { Globals::CrashRingReset(); }

  // Sends and waits for the outcome, which never comes before the call
  // returns.
  static void postAndWait(RecordingURLSocket& s, const QString& url, int timeoutMs = 5000) {
    s.Post(url);
    EXPECT_FALSE(s.out->done()) << "an event came from inside Post";
    ASSERT_TRUE(EventLoopWait::until([&] { return s.out->done(); }, timeoutMs));
  }
  static void getAndWait(RecordingURLSocket& s, const QString& url) {
    s.Get(url);
    EXPECT_FALSE(s.out->done()) << "an event came from inside Get";
    ASSERT_TRUE(EventLoopWait::until([&] { return s.out->done(); }));
  }

  TestAllowList mAllow{{kFixture}};
  TestResolver mNames{{{QStringLiteral("fixture.test"), {kFixture}},
                       {QStringLiteral("localhost-fixture.test"), {kFixture}},
                       {QStringLiteral("elsewhere.test"), {kFixture}},
                       {QStringLiteral("private.test"), {QHostAddress(QStringLiteral("10.1.2.3"))}}}};
  TestTlsServer mPlain{TestTlsServer::Identity::Plain};
};

TEST_F(URLRequestSocketTest, PostSendsHeadersAndBodyAndDeliversThePageWithEmptyHeaders) {
  mPlain.answer(QStringLiteral("/t"), TestRawAnswer::response(200, "translated", {{"X-Reply", "1"}}));
  RecordingURLSocket s;
  EXPECT_EQ(s.Timeout, 30);
  s.SetRequestHeader(QStringLiteral("X-One"), QStringLiteral("first"));
  s.SetRequestHeader(QStringLiteral("x-one"), QStringLiteral("second"));
  s.SetRequestHeader(QStringLiteral("Connection"), QStringLiteral("close"));
  s.SetRequestHeader(QStringLiteral("X-Empty"), QString());
  s.SetRequestHeader(QStringLiteral("X-Split"), QStringLiteral("a\r\nInjected: 1"));
  s.SetPostContent("q=1&r=2", QStringLiteral("application/x-www-form-urlencoded"));
  const QString url = mPlain.url(QStringLiteral("/t?key=v"));
  postAndWait(s, url);

  ASSERT_EQ(s.out->pages.size(), 1u);
  EXPECT_TRUE(s.out->errors.empty());
  EXPECT_EQ(s.out->pages[0].url, url);
  EXPECT_EQ(s.out->pages[0].status, 200);
  EXPECT_EQ(s.out->pages[0].headerCount, 0);
  EXPECT_EQ(s.out->pages[0].content, "translated");
  // The connection was given the time-out in seconds.
  ASSERT_NE(s.Connection(), nullptr);
  EXPECT_EQ(s.Connection()->request().transferTimeout(), 30000);

  ASSERT_EQ(mPlain.requestCount(), 1);
  const QByteArray r = mPlain.request(0);
  EXPECT_TRUE(r.startsWith("POST /t?key=v HTTP/1.1\r\n")) << r.toStdString();
  EXPECT_TRUE(r.contains("\r\nX-One: second\r\n")) << r.toStdString();
  EXPECT_FALSE(r.contains("first"));
  EXPECT_TRUE(r.contains("\r\nConnection: close\r\n"));
  EXPECT_TRUE(r.contains("\r\nX-Empty: \r\n"));
  EXPECT_FALSE(r.contains("Injected"));
  EXPECT_FALSE(r.contains("X-Split"));
  EXPECT_TRUE(r.contains("\r\nContent-Type: application/x-www-form-urlencoded\r\n"));
  EXPECT_TRUE(r.contains("\r\nHost: 127.0.0.2:" + QByteArray::number(mPlain.port()) + "\r\n"));
  EXPECT_FALSE(r.contains("Cookie"));
  EXPECT_TRUE(r.endsWith("\r\n\r\nq=1&r=2"));
}

TEST_F(URLRequestSocketTest, ErrorStatusesAndEmptyBodiesArrivePages) {
  struct Case {
    int status;
    QByteArray body;
    QList<QPair<QByteArray, QByteArray>> headers;
  };
  const QList<Case> cases = {
      {404, "missing", {}}, {500, "broken", {}}, {401, "who", {{"WWW-Authenticate", "Basic realm=\"x\""}}},
      {418, "teapot", {}},  {200, "", {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.status);
    mPlain.answer(QStringLiteral("/s"), TestRawAnswer::response(c.status, c.body, c.headers));
    RecordingURLSocket s;
    getAndWait(s, mPlain.url(QStringLiteral("/s")));
    ASSERT_EQ(s.out->pages.size(), 1u);
    EXPECT_TRUE(s.out->errors.empty());
    EXPECT_EQ(s.out->pages[0].status, c.status);
    EXPECT_EQ(s.out->pages[0].content, c.body);
  }
  // A GET without content sends no body.
  EXPECT_TRUE(mPlain.request(0).endsWith("\r\n\r\n"));
  EXPECT_FALSE(mPlain.request(0).contains("Content-Type"));
}

TEST_F(URLRequestSocketTest, ASecondRequestOfTheSameObjectSendsNothing) {
  mPlain.answer(
      QStringLiteral("/slow"),
      TestRawAnswer().wait(100).send("HTTP/1.1 200 OK\r\nContent-Length: 2\r\nConnection: close\r\n\r\nok").close());
  RecordingURLSocket s;
  s.Post(mPlain.url(QStringLiteral("/slow")));
  s.Post(mPlain.url(QStringLiteral("/other")));  // while the first runs
  ASSERT_TRUE(EventLoopWait::until([&] { return s.out->done(); }));
  s.Get(mPlain.url(QStringLiteral("/other")));  // after it ended
  s.Post(mPlain.url(QStringLiteral("/other")));
  EventLoopWait::pump(200);
  EXPECT_EQ(s.out->pages.size(), 1u);
  EXPECT_TRUE(s.out->errors.empty());
  EXPECT_EQ(mPlain.requestCount(), 1);
}

TEST_F(URLRequestSocketTest, GzipBodiesAndFileDownloadsAreRefusedBeforeSending) {
  RecordingURLSocket s;
  s.SetPostContent("kept", QStringLiteral("text/plain"));
  try {
    s.SetPostContent("lost", QStringLiteral("text/other"), true);
    ADD_FAILURE() << "no exception";
  } catch (const RuntimeException& e) {
    EXPECT_EQ(e.Message, QStringLiteral("URLRequestSocket has no gzip request bodies"));
  }
  FolderItem file(QStringLiteral("/nonexistent/page.html"));
  try {
    s.Get(mPlain.url(QStringLiteral("/x")), &file);
    ADD_FAILURE() << "no exception";
  } catch (const RuntimeException& e) {
    EXPECT_EQ(e.Message, QStringLiteral("URLRequestSocket cannot stream a response to a file"));
  }
  EventLoopWait::pump(50);
  EXPECT_EQ(mPlain.requestCount(), 0);
  // The refused calls changed nothing: the object still sends its one
  // request, with the body set before.
  postAndWait(s, mPlain.url(QStringLiteral("/x")));
  ASSERT_EQ(mPlain.requestCount(), 1);
  EXPECT_TRUE(mPlain.request(0).endsWith("\r\n\r\nkept"));
  EXPECT_TRUE(mPlain.request(0).contains("Content-Type: text/plain\r\n"));
}

// Whatever fails, the error is -1, it comes after the call returned, and the
// log holds the URL without its query.
TEST_F(URLRequestSocketTest, EveryFailureIsErrorMinusOneAndLogsTheURLWithoutItsQuery) {
  TestTlsServer selfSigned(TestTlsServer::Identity::SelfSigned);
  ASSERT_TRUE(selfSigned.listen());
  mPlain.answer(QStringLiteral("/cut"),
                TestRawAnswer().send("HTTP/1.1 200 OK\r\nContent-Length: 1000\r\n\r\n" + QByteArray(600, 'x')).close());
  mPlain.answer(QStringLiteral("/nothing"), TestRawAnswer().close());
  mPlain.answer(QStringLiteral("/garbage"), TestRawAnswer().send("NOT HTTP AT ALL\r\n\r\n").close());
  quint16 closedPort = 0;
  {
    TestTlsServer gone(TestTlsServer::Identity::Plain);
    ASSERT_TRUE(gone.listen());
    closedPort = gone.port();
  }
  const QString q = QStringLiteral("?secretword=x");
  const QStringList urls = {
      mPlain.url(QStringLiteral("/cut")) + q,
      mPlain.url(QStringLiteral("/nothing")) + q,
      mPlain.url(QStringLiteral("/garbage")) + q,
      QStringLiteral("http://127.0.0.2:%1/closed").arg(closedPort) + q,
      QStringLiteral("http://127.0.0.3:%1/not-allowed").arg(mPlain.port()) + q,
      QStringLiteral("http://private.test/x") + q,
      QStringLiteral("http://nowhere.test/x") + q,
      QStringLiteral("ftp://fixture.test/x") + q,
      QStringLiteral("http://user:pw@fixture.test:%1/x").arg(mPlain.port()) + q,
      selfSigned.url(QStringLiteral("/tls")) + q,
  };
  for (const QString& url : urls) {
    SCOPED_TRACE(url.toStdString());
    Globals::CrashRingReset();
    RecordingURLSocket s;
    postAndWait(s, url);
    EXPECT_EQ(s.out->errors, std::vector<qint64>{-1});
    EXPECT_TRUE(s.out->pages.empty());
    const QString log = crashRingText();
    EXPECT_TRUE(log.contains(QStringLiteral("[url] error: ")) || log.contains(QStringLiteral("[url] Send threw for ")))
        << log.toStdString();
    EXPECT_FALSE(log.contains(QStringLiteral("secretword"))) << log.toStdString();
  }
  EXPECT_EQ(selfSigned.requestCount(), 0);
}

TEST_F(URLRequestSocketTest, ARefusedAddressIsLoggedAsAFailedSendAndFailsLater) {
  RecordingURLSocket s;
  postAndWait(s, QStringLiteral("http://10.0.0.1/translate?key=abc"));
  EXPECT_EQ(s.out->errors, std::vector<qint64>{-1});
  EXPECT_TRUE(crashRingText().contains(QStringLiteral("[url] Send threw for http://10.0.0.1/translate: ")))
      << crashRingText().toStdString();
}

TEST_F(URLRequestSocketTest, ASilentServerTimesOutWithTheObjectsTimeout) {
  mPlain.answer(QStringLiteral("/silent"), TestRawAnswer::silence());
  RecordingURLSocket s;
  s.Timeout = 1;
  QElapsedTimer t;
  t.start();
  postAndWait(s, mPlain.url(QStringLiteral("/silent")), 10000);
  EXPECT_EQ(s.out->errors, std::vector<qint64>{-1});
  EXPECT_GE(t.elapsed(), 900);
  EXPECT_EQ(s.Connection()->request().transferTimeout(), 1000);
}

TEST_F(URLRequestSocketTest, CloseStopsTheRequestWithoutAnEvent) {
  mPlain.answer(
      QStringLiteral("/late"),
      TestRawAnswer().wait(150).send("HTTP/1.1 200 OK\r\nContent-Length: 2\r\nConnection: close\r\n\r\nok").close());
  RecordingURLSocket idle;
  idle.Close();  // before any request: nothing
  getAndWait(idle, mPlain.url(QStringLiteral("/late")));
  EXPECT_EQ(idle.out->pages.size(), 1u);

  RecordingURLSocket s;
  s.Get(mPlain.url(QStringLiteral("/late")));
  ASSERT_TRUE(EventLoopWait::until([&] { return mPlain.requestCount() == 2; }));
  s.Close();
  EventLoopWait::pump(400);
  EXPECT_FALSE(s.out->done());

  // A close while the name is still being looked up.
  mNames.setSilent({QStringLiteral("fixture.test")});
  RecordingURLSocket waiting;
  waiting.Get(QStringLiteral("http://fixture.test:%1/late").arg(mPlain.port()));
  waiting.Close();
  EventLoopWait::pump(100);
  EXPECT_FALSE(waiting.out->done());
}

// The framework never resolves the name itself: the request goes to the
// address the policy checked, naming the host in Host and, over TLS, in the
// certificate check.
TEST_F(URLRequestSocketTest, RequestsGoToTheCheckedAddressWithTheirOwnHostName) {
  mPlain.answer(QStringLiteral("/p"), TestRawAnswer::response(200, "plain"));
  RecordingURLSocket s;
  getAndWait(s, QStringLiteral("http://fixture.test:%1/p").arg(mPlain.port()));
  ASSERT_EQ(s.out->pages.size(), 1u);
  EXPECT_EQ(s.out->pages[0].content, "plain");
  EXPECT_TRUE(mPlain.request(0).contains("\r\nHost: fixture.test:" + QByteArray::number(mPlain.port()) + "\r\n"));
  EXPECT_EQ(mNames.lookups(), 1);

  // The name is checked again for the next request, and now refused.
  mNames.set(QStringLiteral("fixture.test"), {QHostAddress(QStringLiteral("192.168.1.9"))});
  RecordingURLSocket again;
  getAndWait(again, QStringLiteral("http://fixture.test:%1/p").arg(mPlain.port()));
  EXPECT_EQ(again.out->errors, std::vector<qint64>{-1});
  EXPECT_EQ(mPlain.requestCount(), 1);
}

TEST_F(URLRequestSocketTest, TlsVerifiesTheCertificateAgainstTheNamedHost) {
  TestTlsServer tls;
  ASSERT_TRUE(tls.listen());
  tls.answer(QStringLiteral("/secure"), TestRawAnswer::response(200, "sealed"));
  {
    // Without the fixture CA nothing verifies. (A server of its own: the
    // framework keeps a connection's TLS settings while it caches it.)
    TestTlsServer untrusted;
    ASSERT_TRUE(untrusted.listen());
    RecordingURLSocket s;
    getAndWait(s, untrusted.url(QStringLiteral("/secure"), QStringLiteral("localhost-fixture.test")));
    EXPECT_EQ(s.out->errors, std::vector<qint64>{-1});
    EXPECT_EQ(untrusted.requestCount(), 0);
  }
  TrustFixtureCa trust;
  for (const QString& host : {QStringLiteral("localhost-fixture.test"), QStringLiteral("127.0.0.2")}) {
    SCOPED_TRACE(host.toStdString());
    RecordingURLSocket s;
    getAndWait(s, tls.url(QStringLiteral("/secure"), host));
    ASSERT_EQ(s.out->pages.size(), 1u);
    EXPECT_EQ(s.out->pages[0].content, "sealed");
  }
  // The address is the same, the name is not in the certificate.
  RecordingURLSocket s;
  getAndWait(s, tls.url(QStringLiteral("/secure"), QStringLiteral("elsewhere.test")));
  EXPECT_EQ(s.out->errors, std::vector<qint64>{-1});
  EXPECT_EQ(tls.requestCount(), 2);
}

TEST_F(URLRequestSocketTest, RedirectsAreFollowedThroughThePolicyAndDropCredentialsAcrossOrigins) {
  TestTlsServer other(TestTlsServer::Identity::Plain);
  ASSERT_TRUE(other.listen());
  const QByteArray otherUrl = other.url(QStringLiteral("/there"), QStringLiteral("fixture.test")).toUtf8();
  mPlain.answer(QStringLiteral("/a"), TestRawAnswer::response(302, "", {{"Location", "/b"}}));
  mPlain.answer(QStringLiteral("/b"), TestRawAnswer::response(307, "", {{"Location", otherUrl}}));
  other.answer(QStringLiteral("/there"), TestRawAnswer::response(200, "arrived"));

  RecordingURLSocket s;
  s.SetRequestHeader(QStringLiteral("Authorization"), QStringLiteral("Bearer sk-1"));
  s.SetRequestHeader(QStringLiteral("X-Keep"), QStringLiteral("yes"));
  s.SetPostContent("body", QStringLiteral("text/plain"));
  postAndWait(s, mPlain.url(QStringLiteral("/a")));
  ASSERT_EQ(s.out->pages.size(), 1u);
  EXPECT_EQ(s.out->pages[0].content, "arrived");
  EXPECT_EQ(s.out->pages[0].url, QString::fromUtf8(otherUrl));

  ASSERT_EQ(mPlain.requestCount(), 2);
  EXPECT_TRUE(mPlain.request(0).startsWith("POST /a "));
  // A 302 after a POST continues as a GET without the body, same origin:
  // the credentials stay.
  EXPECT_TRUE(mPlain.request(1).startsWith("GET /b ")) << mPlain.request(1).toStdString();
  EXPECT_TRUE(mPlain.request(1).endsWith("\r\n\r\n"));
  EXPECT_TRUE(mPlain.request(1).contains("Authorization: Bearer sk-1"));
  ASSERT_EQ(other.requestCount(), 1);
  EXPECT_TRUE(other.request(0).startsWith("GET /there ")) << other.request(0).toStdString();
  EXPECT_FALSE(other.request(0).contains("Authorization"));
  EXPECT_TRUE(other.request(0).contains("X-Keep: yes"));
  EXPECT_TRUE(other.request(0).contains("Host: fixture.test:"));
}

TEST_F(URLRequestSocketTest, RefusedRedirectsFail) {
  TrustFixtureCa trust;
  TestTlsServer tls;
  ASSERT_TRUE(tls.listen());
  tls.answer(QStringLiteral("/down"),
             TestRawAnswer::response(302, "", {{"Location", mPlain.url(QStringLiteral("/p")).toUtf8()}}));
  mPlain.answer(QStringLiteral("/private"), TestRawAnswer::response(301, "", {{"Location", "http://private.test/x"}}));
  mPlain.answer(QStringLiteral("/loop"), TestRawAnswer::response(302, "", {{"Location", "/loop"}}));
  for (const QString& url : {tls.url(QStringLiteral("/down")), mPlain.url(QStringLiteral("/private")),
                             mPlain.url(QStringLiteral("/loop"))}) {
    SCOPED_TRACE(url.toStdString());
    RecordingURLSocket s;
    getAndWait(s, url);
    EXPECT_EQ(s.out->errors, std::vector<qint64>{-1});
  }
  // https never falls back to http; the loop stops after the limit.
  for (int i = 0; i < mPlain.requestCount(); ++i) EXPECT_FALSE(mPlain.request(i).startsWith("GET /p "));
  EXPECT_EQ(mPlain.requestCount(), 1 + 1 + URLRequestSocket::MaxRedirects);
}

TEST_F(URLRequestSocketTest, APageOverTheLimitFails) {
  const qint64 saved = URLRequestSocket::MaxPageBytes;
  URLRequestSocket::MaxPageBytes = 1000;
  mPlain.answer(QStringLiteral("/big"), TestRawAnswer::response(200, QByteArray(5000, 'b')));
  mPlain.answer(QStringLiteral("/fits"), TestRawAnswer::response(200, QByteArray(1000, 'f')));
  RecordingURLSocket big;
  getAndWait(big, mPlain.url(QStringLiteral("/big")));
  RecordingURLSocket fits;
  getAndWait(fits, mPlain.url(QStringLiteral("/fits")));
  URLRequestSocket::MaxPageBytes = saved;
  EXPECT_EQ(big.out->errors, std::vector<qint64>{-1});
  ASSERT_EQ(fits.out->pages.size(), 1u);
  EXPECT_EQ(fits.out->pages[0].content.size(), 1000);
}

TEST_F(URLRequestSocketTest, AnObjectItsOwnerLetGoOfStillFinishesItsRequest) {
  mPlain.answer(
      QStringLiteral("/late"),
      TestRawAnswer().wait(100).send("HTTP/1.1 200 OK\r\nContent-Length: 2\r\nConnection: close\r\n\r\nok").close());
  auto outcome = std::make_shared<Outcome>();
  auto s = std::make_shared<RecordingURLSocket>(outcome);
  std::weak_ptr<RecordingURLSocket> watch = s;
  s->Get(mPlain.url(QStringLiteral("/late")));
  s.reset();
  EXPECT_FALSE(watch.expired());
  ASSERT_TRUE(EventLoopWait::until([&] { return outcome->done(); }));
  ASSERT_EQ(outcome->pages.size(), 1u);
  EXPECT_EQ(outcome->pages[0].content, "ok");
  // Once the request is over the object goes.
  EXPECT_TRUE(watch.expired());
}

TEST_F(URLRequestSocketTest, DestroyingARunningObjectHandsItsConnectionToTheLingerList) {
  mPlain.answer(QStringLiteral("/silent"), TestRawAnswer::silence());
  const size_t before = Globals::LingeringURLConnections().size();
  auto outcome = std::make_shared<Outcome>();
  {
    RecordingURLSocket s(outcome);
    s.Get(mPlain.url(QStringLiteral("/silent")));
    ASSERT_TRUE(EventLoopWait::until([&] { return mPlain.requestCount() == 1; }));
  }
  ASSERT_EQ(Globals::LingeringURLConnections().size(), before + 1);
  QPointer<QNetworkReply> kept = Globals::LingeringURLConnections().back();
  ASSERT_FALSE(kept.isNull());
  EXPECT_FALSE(kept->isFinished());
  EventLoopWait::pump(100);
  EXPECT_FALSE(outcome->done());
  kept->abort();
}

}  // namespace
