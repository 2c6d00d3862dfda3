// Every path that takes its addresses from a name lookup (the plain and the
// secure HTTP paths, the web fetches) refuses a name when any of its
// addresses is not public. Each name here also resolves to the allowed
// fixture, so only the second address can refuse it.
#include "net/WebFetch.h"
#include "tests/net/HttpTestSupport.h"

#include <QUrl>

#include <optional>

namespace {

using S = ScriptedHttpServer;

const QHostAddress kFixture(QStringLiteral("127.0.0.2"));

class LookupPolicy : public HttpTest, public ::testing::WithParamInterface<const char*> {
 protected:
  void SetUp() override {
    HttpTest::SetUp();
    resolver.set(QStringLiteral("fixture.test"), {kFixture});
    resolver.set(QStringLiteral("mixed.test"), {kFixture, QHostAddress(QLatin1String(GetParam()))});
    server.setScript(S::reply(200, "x"));
  }
  QString url(const char* scheme, const char* name) const {
    return QStringLiteral("%1://%2:%3/").arg(QLatin1String(scheme), QLatin1String(name)).arg(server.port());
  }
  // A page from the fixture name, then 103 for the mixed one.
  void expectRefused(const char* scheme) {
    RecordingHttp s;
    run(s, [&] { s.Get(url(scheme, "fixture.test")); });
    EXPECT_EQ(s.pages.size(), 1u);
    run(
        s, [&] { s.Get(url(scheme, "mixed.test")); }, 2);
    EXPECT_EQ(s.errors, std::vector<qint64>{103});
    EXPECT_EQ(server.connectionCount(), 1);
  }
  static WebFetch::Checked check(const char* url) {
    std::optional<WebFetch::Checked> got;
    QObject context;
    WebFetch::check(QUrl(QLatin1String(url)), &context, [&](const WebFetch::Checked& c) { got = c; });
    EXPECT_TRUE(EventLoopWait::until([&] { return got.has_value(); }));
    return got.value_or(WebFetch::Checked{});
  }
};

TEST_P(LookupPolicy, ThePlainPathRefusesTheName) { expectRefused("http"); }

TEST_P(LookupPolicy, TheSecurePathRefusesTheName) {
  RecordingHttp::sSecureScheme = QStringLiteral("http");
  expectRefused("https");
}

TEST_P(LookupPolicy, WebFetchesRefuseTheName) {
  const WebFetch::Checked allowed = check("http://fixture.test/");
  EXPECT_EQ(allowed.verdict, WebFetch::Verdict::Allowed);
  EXPECT_EQ(allowed.address, kFixture);
  EXPECT_EQ(check("http://mixed.test/").verdict, WebFetch::Verdict::Refused);
}

INSTANTIATE_TEST_SUITE_P(SecondAddress, LookupPolicy,
                         ::testing::Values("64:ff9b::10.0.0.1", "64:ff9b:1::a9fe:a9fe", "2002:c0a8:1::1", "::127.0.0.1",
                                           "198.18.0.1", "240.0.0.1", "192.0.0.8", "2001:db8::1"));

}  // namespace
