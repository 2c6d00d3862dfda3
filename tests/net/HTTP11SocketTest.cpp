#include "net/HTTP11Socket.h"

#include "net/Linger.h"
#include <QCoreApplication>
#include <QEvent>
#include <QNetworkReply>
#include "tests/support/EventLoopWait.h"
#include "tests/support/TestHttpServer.h"
#include "tests/support/TestNetwork.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

const QHostAddress kFixture(QStringLiteral("127.0.0.2"));

class RecordingHttp final : public HTTP11Socket {
 public:
  std::vector<qint64> errors;
  std::vector<std::pair<qint64, QByteArray>> pages;
  [[nodiscard]] bool done() const { return !errors.empty() || !pages.empty(); }

 protected:
  void Event_PageReceived(const QString&, qint64 status, const QByteArray& content) override {
    pages.emplace_back(status, content);
  }
  void Event_Error(qint64 code) override { errors.push_back(code); }
};

class HTTP11SocketTest : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(mServer.listen()); }

  void getAndWait(RecordingHttp& s, const QString& url) {
    s.Get(url);
    EXPECT_FALSE(s.done()) << "an outcome came before Get returned";
    ASSERT_TRUE(EventLoopWait::until([&] { return s.done(); }));
  }

  TestHttpServer mServer;
};

TEST_F(HTTP11SocketTest, FetchesAPageWithTheCallersHeaders) {
  TestAllowList allow({kFixture});
  mServer.route(QStringLiteral("/a"), 200, "hello");
  RecordingHttp s;
  s.SetRequestHeader(QStringLiteral("User-Agent"), QStringLiteral("probe/1"));
  s.SetRequestHeader(QStringLiteral("X-Bad"), QStringLiteral("1\r\nInjected: yes"));
  getAndWait(s, mServer.url(QStringLiteral("/a")));
  ASSERT_EQ(s.pages.size(), 1u);
  EXPECT_EQ(s.pages[0].first, 200);
  EXPECT_EQ(s.pages[0].second, QByteArrayLiteral("hello"));
  ASSERT_EQ(mServer.requestCount(), 1);
  const QByteArray head = mServer.request(0);
  EXPECT_TRUE(head.startsWith("GET /a HTTP/1.1\r\n")) << head.toStdString();
  EXPECT_TRUE(head.contains("\r\nUser-Agent: probe/1\r\n")) << head.toStdString();
  EXPECT_FALSE(head.contains("Injected")) << head.toStdString();
  EXPECT_FALSE(head.contains("X-Bad")) << head.toStdString();
}

TEST_F(HTTP11SocketTest, ErrorStatusesArriveAsPages) {
  TestAllowList allow({kFixture});
  RecordingHttp s;
  getAndWait(s, mServer.url(QStringLiteral("/missing")));
  ASSERT_EQ(s.pages.size(), 1u);
  EXPECT_EQ(s.pages[0].first, 404);
  EXPECT_TRUE(s.errors.empty());
}

TEST_F(HTTP11SocketTest, RequestGoesToTheCheckedAddressUnderTheNamedHost) {
  TestAllowList allow({kFixture});
  // A name only the test resolver knows: reaching the server proves the
  // request went to the address that was checked, not to a new lookup.
  TestResolver names({{QStringLiteral("svc.example"), {kFixture}}});
  mServer.route(QStringLiteral("/p"), 200, "ok");
  RecordingHttp s;
  getAndWait(s, QStringLiteral("http://svc.example:%1/p").arg(mServer.port()));
  ASSERT_EQ(s.pages.size(), 1u);
  EXPECT_TRUE(mServer.request(0).contains(QStringLiteral("\r\nHost: svc.example:%1\r\n").arg(mServer.port()).toUtf8()))
      << mServer.request(0).toStdString();
  EXPECT_EQ(names.lookups(), 1);
}

TEST_F(HTTP11SocketTest, RefusesAddressesThatAreNotPublic) {
  TestResolver names({{QStringLiteral("inside.example"), {QHostAddress(QStringLiteral("10.0.0.1"))}},
                      {QStringLiteral("split.example"), {QHostAddress(QStringLiteral("8.8.8.8")), kFixture}}});
  const QString port = QString::number(mServer.port());
  for (const QString& url : {mServer.url(QStringLiteral("/")),  // loopback, not allow-listed
                             QStringLiteral("http://inside.example:") + port + QStringLiteral("/"),
                             QStringLiteral("http://split.example:") + port + QStringLiteral("/"),
                             QStringLiteral("http://[::1]:") + port + QStringLiteral("/"),
                             QStringLiteral("http://[::ffff:127.0.0.2]:") + port + QStringLiteral("/"),
                             QStringLiteral("http://0.0.0.0:") + port + QStringLiteral("/"),
                             QStringLiteral("ftp://8.8.8.8/x"), QStringLiteral("file:///etc/passwd"),
                             QStringLiteral("not a url")}) {
    RecordingHttp s;
    getAndWait(s, url);
    EXPECT_EQ(s.errors, std::vector<qint64>{103}) << url.toStdString();
  }
  EventLoopWait::pump(50);
  EXPECT_EQ(mServer.requestCount(), 0);
}

TEST_F(HTTP11SocketTest, RefusesUserInfoEvenToAnAllowedAddress) {
  TestAllowList allow({kFixture});
  RecordingHttp s;
  getAndWait(s, QStringLiteral("http://user:secret@127.0.0.2:%1/").arg(mServer.port()));
  EXPECT_EQ(s.errors, std::vector<qint64>{103});
  EXPECT_EQ(mServer.requestCount(), 0);
}

TEST_F(HTTP11SocketTest, EveryRedirectIsCheckedAgain) {
  TestAllowList allow({kFixture});
  TestHttpServer inside(QHostAddress(QStringLiteral("127.0.0.1")));
  ASSERT_TRUE(inside.listen());
  inside.route(QStringLiteral("/secret"), 200, "secret");
  mServer.route(QStringLiteral("/away"), 302, {}, {{"Location", inside.url(QStringLiteral("/secret")).toUtf8()}});
  mServer.route(QStringLiteral("/hop"), 301, {}, {{"Location", "/ok"}});
  mServer.route(QStringLiteral("/ok"), 200, "landed");

  RecordingHttp refused;
  getAndWait(refused, mServer.url(QStringLiteral("/away")));
  EXPECT_EQ(refused.errors, std::vector<qint64>{102});
  EventLoopWait::pump(50);
  EXPECT_EQ(inside.requestCount(), 0);

  RecordingHttp followed;
  getAndWait(followed, mServer.url(QStringLiteral("/hop")));
  ASSERT_EQ(followed.pages.size(), 1u);
  EXPECT_EQ(followed.pages[0].second, QByteArrayLiteral("landed"));
}

TEST_F(HTTP11SocketTest, ARedirectLoopEndsAfterTwentyHops) {
  TestAllowList allow({kFixture});
  mServer.route(QStringLiteral("/loop"), 302, {}, {{"Location", "/loop"}});
  RecordingHttp s;
  getAndWait(s, mServer.url(QStringLiteral("/loop")));
  EXPECT_EQ(s.errors, std::vector<qint64>{2});
  EXPECT_EQ(mServer.requestCount(), 21);
}

TEST_F(HTTP11SocketTest, ASocketDestroyedMidRequestHandsItsConnectionOver) {
  TestAllowList allow({kFixture});
  mServer.silence(QStringLiteral("/slow"));
  const size_t before = Globals::mLingerConns.size();
  {
    RecordingHttp s;
    s.Get(mServer.url(QStringLiteral("/slow")));
    ASSERT_TRUE(EventLoopWait::until([&] { return mServer.requestCount() == 1; }));
  }
  ASSERT_EQ(Globals::mLingerConns.size(), before + 1);
  QPointer<QNetworkReply> kept = Globals::mLingerConns.back();
  ASSERT_TRUE(kept);
  EXPECT_TRUE(kept->isRunning());
  // Let it go as the sweep would, so the framework's transfer thread winds
  // down before the test ends.
  kept->abort();
  kept->deleteLater();
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_TRUE(kept.isNull());
  EventLoopWait::pump(50);
}

}  // namespace
