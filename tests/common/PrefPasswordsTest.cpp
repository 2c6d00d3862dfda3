#include "common/PrefPasswords.h"

#include "tests/common/PrefTestFixture.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

namespace {

class FakeRoom final : public Pref::AutoLoginTarget {
 public:
  QString key = QStringLiteral("MyServer:9998");
  QString userName;
  QString operatorPassword;
  QStringList sent;

  QString ConnectionKey() const override { return key; }
  QString RoomUserName() const override { return userName; }
  void SetOperatorPassword(const QString& p) override { operatorPassword = p; }
  void sendOperatorRequest(const QString& p) override { sent << QStringLiteral("susr ") + p; }
  void sendUserName(const QString& n, bool remember) override {
    sent << QStringLiteral("usrN ") + n;
    if (remember) userName = n;
  }
  void sendSavedCredential(const QString& c) override { sent << QStringLiteral("autr ") + c; }
};

class PrefPasswordsTest : public PrefTest {
 protected:
  void SetUp() override {
    PrefTest::SetUp();
    Pref::setQuestionSink(
        [this](const QString& text, const QString& yes, const QString& no, std::function<void(bool)> answer) {
          questions << text + u'|' + yes + u'|' + no;
          answers.push_back(std::move(answer));
        });
  }
  QStringList questions;
  std::vector<std::function<void(bool)>> answers;
};

TEST_F(PrefPasswordsTest, OperatorPasswordIsOfferedOnceThenReplacedSilently) {
  Pref::AddAutoOperator(QStringLiteral("myserver:9998"), QStringLiteral("enc1"));
  Pref::AddAutoOperator(QStringLiteral("MYSERVER:9998"), QStringLiteral("enc1"));  // question still open
  ASSERT_EQ(questions.size(), 1);
  EXPECT_EQ(questions[0], QStringLiteral("Would you like Quillhaven to save your password?|Yes|No"));
  EXPECT_TRUE(Pref::autooplist.isEmpty());  // nothing until answered
  answers[0](true);
  EXPECT_EQ(Pref::autooplist, QStringList{QStringLiteral("myserver:9998")});
  EXPECT_EQ(Pref::autooplistPass, QStringList{QStringLiteral("enc1")});

  Pref::AddAutoOperator(QStringLiteral("MyServer:9998"), QStringLiteral("enc2"));
  EXPECT_EQ(questions.size(), 1);
  EXPECT_EQ(Pref::autooplistPass, QStringList{QStringLiteral("enc2")});
}

TEST_F(PrefPasswordsTest, AnsweringNoStoresNothingAndAsksAgainNextTime) {
  Pref::AddAutoOperator(QStringLiteral("h:1"), QStringLiteral("e"));
  answers[0](false);
  EXPECT_TRUE(Pref::autooplist.isEmpty());
  Pref::AddAutoOperator(QStringLiteral("h:1"), QStringLiteral("e"));
  EXPECT_EQ(questions.size(), 2);
}

TEST_F(PrefPasswordsTest, NothingHappensWithAutoopOff) {
  Pref::autoop = false;
  Pref::autooplist = {QStringLiteral("myserver:9998")};
  Pref::autooplistPass = {QStringLiteral("e")};
  FakeRoom room;
  Pref::AddAutoOperator(room.key, QStringLiteral("x"));
  Pref::AutoOperator(room);
  EXPECT_TRUE(questions.isEmpty());
  EXPECT_TRUE(room.sent.isEmpty());
  EXPECT_EQ(Pref::autooplistPass, QStringList{QStringLiteral("e")});
}

TEST_F(PrefPasswordsTest, SavedOperatorPasswordGoesOnlyToItsHostAndPort) {
  Pref::autooplist = {QStringLiteral("myserver:9998"), QStringLiteral("myserver:9998")};
  Pref::autooplistPass = {QStringLiteral("first"), QStringLiteral("second")};
  FakeRoom other;
  other.key = QStringLiteral("myserver:9999");
  Pref::AutoOperator(other);
  EXPECT_TRUE(other.sent.isEmpty());

  FakeRoom room;
  Pref::AutoOperator(room);
  EXPECT_EQ(room.sent, QStringList{QStringLiteral("susr first")});
  EXPECT_EQ(room.operatorPassword, QStringLiteral("first"));
}

TEST_F(PrefPasswordsTest, AutostarPrefixesTheNameOnce) {
  Pref::autostar = true;
  Pref::autooplist = {QStringLiteral("myserver:9998")};
  Pref::autooplistPass = {QStringLiteral("p")};
  struct Case {
    QString roomName;
    QString sentName;
  };
  Pref::nametextAry = {QStringLiteral("Me")};
  for (const Case& c : {Case{QStringLiteral("Bob"), QStringLiteral("*Bob")},
                        Case{QStringLiteral("*Ann"), QStringLiteral("*Ann")}, Case{QString(), QStringLiteral("*Me")}}) {
    FakeRoom room;
    room.userName = c.roomName;
    Pref::AutoOperator(room);
    ASSERT_EQ(room.sent.size(), 2);
    EXPECT_EQ(room.sent[1], QStringLiteral("usrN ") + c.sentName);
    EXPECT_EQ(room.userName, c.sentName);
  }
}

TEST_F(PrefPasswordsTest, SavedCredentialsAnswerAuthentication) {
  FakeRoom room;
  EXPECT_FALSE(Pref::AutoAuthenticate(room));
  Pref::autoauthlist = {QStringLiteral("myserver:9998")};
  Pref::autoauthlistPass = {QStringLiteral("cred")};
  EXPECT_TRUE(Pref::AutoAuthenticate(room));
  EXPECT_EQ(room.sent, QStringList{QStringLiteral("autr cred")});
  room.key = QStringLiteral("myserver:9999");
  EXPECT_FALSE(Pref::AutoAuthenticate(room));
}

}  // namespace
