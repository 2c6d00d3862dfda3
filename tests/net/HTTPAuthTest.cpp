#include "net/HTTPAuth.h"

#include <gtest/gtest.h>

namespace {

// The client nonce of the published example, in place of a random one.
class FixedNonceAuth final : public HTTPAuth {
 public:
  QString clientNonce() override { return QStringLiteral("0a4f113b"); }
};

TEST(HTTPAuth, DigestAnswersThePublishedExample) {
  FixedNonceAuth a;
  a.type = QStringLiteral("Digest");
  a.realm = QStringLiteral("testrealm@host.com");
  a.digest = QStringLiteral(
      ", qop=\"auth,auth-int\", nonce=\"dcd98b7102dd2f0e8b11d0f600bfb0c093\", "
      "opaque=\"5ccc069c403ebaf9f0171e9517f40e41\"");
  a.uri = QStringLiteral("/dir/index.html");
  a.method = QStringLiteral("GET");
  a.username = QStringLiteral("Mufasa");
  a.password = QStringLiteral("Circle Of Life");
  EXPECT_EQ(a.credentials(),
            QStringLiteral("Digest username=\"Mufasa\", realm=\"testrealm@host.com\", "
                           "nonce=\"dcd98b7102dd2f0e8b11d0f600bfb0c093\", uri=\"/dir/index.html\", qop=auth, "
                           "nc=00000001, cnonce=\"0a4f113b\", response=\"6629fae49393a05397450978507c4ef1\""));
  // The count goes on with every credential.
  EXPECT_TRUE(a.credentials().contains(QStringLiteral("nc=00000002")));
}

TEST(HTTPAuth, DigestWithoutAuthQopAndBasicAndOthers) {
  HTTPAuth a;
  a.type = QStringLiteral("Digest");
  a.realm = QStringLiteral("r");
  a.digest = QStringLiteral(", nonce=\"n\", qop=\"auth-int\"");
  a.uri = QStringLiteral("/");
  a.method = QStringLiteral("GET");
  a.username = QStringLiteral("u");
  a.password = QStringLiteral("p");
  const QString value = a.credentials();
  EXPECT_TRUE(
      value.startsWith(QStringLiteral("Digest username=\"u\", realm=\"r\", nonce=\"n\", uri=\"/\", response=\"")));
  EXPECT_FALSE(value.contains(QStringLiteral("qop")));
  EXPECT_EQ(a.requestCount, 0);
  a.type = QStringLiteral("Basic");
  a.username = QStringLiteral("Aladdin");
  a.password = QStringLiteral("open sesame");
  EXPECT_EQ(a.credentials(), QStringLiteral("Basic QWxhZGRpbjpvcGVuIHNlc2FtZQ=="));
  a.type = QStringLiteral("Bearer");
  EXPECT_TRUE(a.credentials().isEmpty());
}

TEST(HTTPAuth, ParametersQopAndCounts) {
  HTTPAuth a;
  a.digest = QStringLiteral(", nonce=\"abc\", qop = auth ,stale=false");
  const Dictionary d = a.digestDictionary();
  EXPECT_EQ(d.Lookup("nonce").toString(), QStringLiteral("abc"));
  EXPECT_EQ(d.Lookup("QOP").toString(), QStringLiteral("auth"));
  EXPECT_EQ(d.Lookup("stale").toString(), QStringLiteral("false"));
  a.digest = QStringLiteral("nonce=\"a,b\"");
  EXPECT_EQ(a.digestDictionary().Lookup("nonce").toString(), QStringLiteral("a,b"));
  bool auth = false;
  bool authInt = false;
  HTTPAuth::authMethods(QStringLiteral(" auth-int , x"), auth, authInt);
  EXPECT_FALSE(auth);
  EXPECT_TRUE(authInt);
  HTTPAuth::authMethods(QStringLiteral("auth"), auth, authInt);
  EXPECT_TRUE(auth && authInt);
  EXPECT_EQ(a.nonceCount(), QStringLiteral("00000001"));
  a.requestCount = 0x1e;
  EXPECT_EQ(a.nonceCount(), QStringLiteral("0000001f"));
  EXPECT_EQ(a.clientNonce().size(), 8);
}

}  // namespace
