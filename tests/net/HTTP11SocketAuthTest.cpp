// Authentication challenges: the prompt opens only for a 401 or 407 with a
// Basic or Digest challenge, and the request goes out again with the
// credentials, which later requests to the same place carry too.
#include "tests/net/HttpTestSupport.h"

#include <QCryptographicHash>
#include <QRegularExpression>

namespace {

using S = ScriptedHttpServer;
using Headers = QList<QPair<QByteArray, QByteArray>>;

const Headers kBasic{{"WWW-Authenticate", "Basic realm=\"Private <b>zone</b>\""}};

class HTTP11SocketAuth : public HttpTest {
 protected:
  ScopedCredentialsPrompt prompt;
  RecordingHttp s;
};

TEST_F(HTTP11SocketAuth, ABasicChallengeIsAnsweredAndRepeatedWithCredentials) {
  server.setScripts({S::reply(401, "denied", kBasic), S::reply(200, "welcome")});
  s.Get(QStringLiteral("http://h/a/page"));
  ASSERT_TRUE(EventLoopWait::until([&] { return prompt->questions.size() == 1; }));
  EXPECT_EQ(prompt->questions[0].server, QStringLiteral("h:80"));
  EXPECT_EQ(prompt->questions[0].auth->realm, QStringLiteral("Private <b>zone</b>"));
  EXPECT_EQ(s.authorizing, 1);
  EXPECT_EQ(s.finals(), 0u);
  prompt->answer(QStringLiteral("Aladdin"), QStringLiteral("open sesame"));
  ASSERT_TRUE(s.waitFinal());
  ASSERT_EQ(s.pages.size(), 1u);
  EXPECT_EQ(s.pages[0].body, "welcome");
  EXPECT_EQ(s.authorizations, std::vector<bool>{false});
  EXPECT_TRUE(server.head(1).contains("\r\nAuthorization: Basic QWxhZGRpbjpvcGVuIHNlc2FtZQ==\r\n"));

  // Another socket, same folder: sent from the start; another folder: not.
  server.setScripts({S::reply(200, "again"), S::reply(200, "elsewhere")});
  RecordingHttp t;
  run(t, [&] { t.Get(QStringLiteral("http://h/a/other")); });
  run(
      t, [&] { t.Get(QStringLiteral("http://h/b/other")); }, 2);
  EXPECT_TRUE(server.head(2).contains("Authorization: Basic")) << server.head(2).data();
  EXPECT_FALSE(server.head(3).contains("Authorization")) << server.head(3).data();
  EXPECT_EQ(prompt->questions.size(), 1u);
}

TEST_F(HTTP11SocketAuth, ACancelDeliversTheChallengeAndStoresNothing) {
  server.setScripts({S::reply(401, "denied", kBasic)});
  s.Get(QStringLiteral("http://h/x"));
  ASSERT_TRUE(EventLoopWait::until([&] { return prompt->questions.size() == 1; }));
  EventLoopWait::pump(50);  // the server's close while the prompt is open
  EXPECT_EQ(s.finals(), 0u);
  prompt->cancel();
  ASSERT_EQ(s.pages.size(), 1u);
  EXPECT_EQ(s.pages[0].status, 401);
  EXPECT_EQ(s.pages[0].body, "denied");
  EXPECT_EQ(s.authorizations, std::vector<bool>{true});
  EXPECT_TRUE(RecordingHttp::authentications->isEmpty());
  s.Get(QStringLiteral("http://h/x"));
  EXPECT_TRUE(EventLoopWait::until([&] { return prompt->questions.size() == 2; }));
}

struct NoPromptCase {
  int status;
  const char* challenge;
};

class HTTP11SocketNoPrompt : public HTTP11SocketAuth, public ::testing::WithParamInterface<NoPromptCase> {};

TEST_P(HTTP11SocketNoPrompt, DeliversThePageWithoutAsking) {
  Headers h;
  if (*GetParam().challenge) h.append(qMakePair(QByteArray("WWW-Authenticate"), QByteArray(GetParam().challenge)));
  server.setScript(S::reply(GetParam().status, "body", h));
  run(s, [&] { s.Get(QStringLiteral("http://h/")); });
  ASSERT_EQ(s.pages.size(), 1u);
  EXPECT_EQ(s.pages[0].status, GetParam().status);
  EXPECT_TRUE(prompt->questions.empty());
}

INSTANTIATE_TEST_SUITE_P(Responses, HTTP11SocketNoPrompt,
                         ::testing::Values(NoPromptCase{200, "Basic realm=\"r\""}, NoPromptCase{401, ""},
                                           NoPromptCase{401, "Bearer realm=\"r\""}, NoPromptCase{401, "Basic realm=r"},
                                           NoPromptCase{401, "Digest nonce=\"n\", realm=\"r\""}));

TEST_F(HTTP11SocketAuth, ADigestAnswerIsComputedForTheRequestedResource) {
  const Headers digest{{"WWW-Authenticate", "Digest realm=\"r\", nonce=\"abc\", qop=\"auth\""}};
  server.setScripts({S::reply(401, "", digest), S::reply(200, "in")});
  s.Get(QStringLiteral("http://h/d/one"));
  ASSERT_TRUE(EventLoopWait::until([&] { return prompt->questions.size() == 1; }));
  prompt->answer(QStringLiteral("u"), QStringLiteral("p"));
  ASSERT_TRUE(s.waitFinal());
  static const QRegularExpression field(
      QStringLiteral("Authorization: Digest username=\"u\", realm=\"r\", nonce=\"abc\", uri=\"/d/one\", qop=auth, "
                     "nc=(\\w{8}), cnonce=\"(\\w{8})\", response=\"(\\w{32})\"\\r\\n"));
  const auto m = field.match(QString::fromLatin1(server.head(1)));
  ASSERT_TRUE(m.hasMatch()) << server.head(1).data();
  const auto md5 = [](const QString& t) {
    return QString::fromLatin1(QCryptographicHash::hash(t.toUtf8(), QCryptographicHash::Md5).toHex());
  };
  EXPECT_EQ(m.captured(1), QStringLiteral("00000001"));
  EXPECT_EQ(m.captured(3), md5(md5(QStringLiteral("u:r:p")) + QStringLiteral(":abc:") + m.captured(1) + u':' +
                               m.captured(2) + QStringLiteral(":auth:") + md5(QStringLiteral("GET:/d/one"))));
}

TEST_F(HTTP11SocketAuth, TheRepeatAfterAChallengeSendsEveryPart) {
  server.setScripts({S::reply(401, "", kBasic), S::reply(200, "ok")});
  s.AddPostPart(QStringLiteral("a"), QStringLiteral("b"));
  s.AddPostPart(QStringLiteral("c"), QStringLiteral("d"));
  s.Post(QStringLiteral("http://h/form"));
  ASSERT_TRUE(EventLoopWait::until([&] { return prompt->questions.size() == 1; }));
  prompt->answer(QStringLiteral("u"), QStringLiteral("p"));
  ASSERT_TRUE(s.waitFinal());
  EXPECT_TRUE(server.head(1).startsWith("POST /form HTTP/1.1\r\n"));
  EXPECT_TRUE(server.body(1).contains("name=\"a\"\r\n\r\nb"));
  EXPECT_TRUE(server.body(1).contains("name=\"c\"\r\n\r\nd"));
}

}  // namespace
