// The https paths against a real TLS server: the URL connection for plain
// requests, the socket's own TLS connection for multipart uploads, and the
// refusal of a certificate that does not verify.
#include "tests/net/HttpTestSupport.h"
#include "tests/support/GzipBytes.h"
#include "tests/support/TestTlsServer.h"

namespace {

const QString kName = QStringLiteral("localhost-fixture.test");

class HTTP11SocketTls : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(server.listen()); }
  void TearDown() override {
    RecordingHttp::authentications->clear();
    EventLoopWait::pump(20);
  }
  QString url(const QString& path) const { return server.url(path, kName); }

  TestTlsServer server;
  TestAllowList allow{{QHostAddress(QStringLiteral("127.0.0.2"))}};
  TestDNSCache cache;
  TestResolver resolver{{{kName, {QHostAddress(QStringLiteral("127.0.0.2"))}}}};
  RecordingHttp s;
};

TEST_F(HTTP11SocketTls, APageAndACompressedPageArriveOverVerifiedTls) {
  TrustFixtureCa trust;
  const QByteArray text(3000, 't');
  server.answer(QStringLiteral("/p"), TestRawAnswer::response(200, "over tls"));
  server.answer(QStringLiteral("/z"), TestRawAnswer::response(200, gzipMember(text), {{"Content-Encoding", "gzip"}}));
  s.Get(url(QStringLiteral("/p?k=secret")));
  ASSERT_TRUE(s.waitFinal());
  ASSERT_EQ(s.pages.size(), 1u) << (s.errors.empty() ? 0 : s.errors[0]);
  EXPECT_EQ(s.pages[0].body, "over tls");
  EXPECT_TRUE(server.request(0).contains("\r\nHost: " + kName.toUtf8() + ':' + QByteArray::number(server.port())));
  EXPECT_EQ(server.secureConnectionCount(), 1);
  s.Get(url(QStringLiteral("/z")));
  ASSERT_TRUE(s.waitFinal(2));
  ASSERT_EQ(s.pages.size(), 2u);
  EXPECT_EQ(s.pages[1].body, text);
}

TEST_F(HTTP11SocketTls, ACertificateThatDoesNotVerifyIsRefused) {
  TestTlsServer untrusted(TestTlsServer::Identity::SelfSigned);
  ASSERT_TRUE(untrusted.listen());
  untrusted.setDefaultAnswer(TestRawAnswer::response(200, "should not arrive"));
  s.Get(untrusted.url(QStringLiteral("/"), kName));
  ASSERT_TRUE(s.waitFinal());
  EXPECT_EQ(s.errors, std::vector<qint64>{102});
  EXPECT_EQ(untrusted.requestCount(), 0);
}

TEST_F(HTTP11SocketTls, AMultipartUploadGoesOverTheSocketsOwnTls) {
  TrustFixtureCa trust;
  server.answer(QStringLiteral("/up"), TestRawAnswer::response(200, "stored"));
  s.AddPostPart(QStringLiteral("field"), QStringLiteral("value"));
  s.Post(url(QStringLiteral("/up")));
  ASSERT_TRUE(s.waitFinal());
  ASSERT_EQ(s.pages.size(), 1u) << (s.errors.empty() ? 0 : s.errors[0]);
  EXPECT_EQ(s.pages[0].body, "stored");
  EXPECT_TRUE(server.request(0).contains("name=\"field\"\r\n\r\nvalue\r\n--QuillhavenFormBoundary"));
  EXPECT_TRUE(server.request(0).contains("\r\nHost: " + kName.toUtf8() + ':' + QByteArray::number(server.port())));
}

}  // namespace
