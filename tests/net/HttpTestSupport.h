#pragma once
// What the HTTP client's tests share: a socket that records its events and
// opens its internals, a name table that sends test host names to the
// scripted server, and a credentials prompt the test answers.
#include "common/Pref.h"
#include "net/CredentialsPrompt.h"
#include "net/HTTP11Socket.h"
#include "net/HTTPAuth.h"
#include "tests/support/EventLoopWait.h"
#include "tests/support/ScriptedHttpServer.h"
#include "tests/support/TestNetwork.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <vector>

class RecordingHttp : public HTTP11Socket {
 public:
  struct Page {
    QString url;
    qint64 status = 0;
    Dictionary headers;
    QByteArray body;
    QString encoding;
  };
  std::vector<Page> pages;
  std::vector<Page> downloads;
  std::vector<qint64> errors;
  std::vector<QByteArray> dataReceived;
  std::vector<qint64> headerStatuses;
  std::vector<std::pair<qint64, quint64>> postProgress;
  std::vector<std::pair<qint64, qint64>> sendProgress;
  std::vector<bool> authorizations;  // the canceled flag of each
  int connected = 0;
  int authorizing = 0;
  // Runs inside every final event, after it is recorded.
  std::function<void()> onFinal;
  // Runs inside every DataReceived, after it is recorded.
  std::function<void()> onData;
  // Runs inside every Connected.
  std::function<void()> onConnected;

  [[nodiscard]] size_t finals() const { return pages.size() + downloads.size() + errors.size(); }
  [[nodiscard]] bool waitFinal(size_t n = 1, int ms = 5000) {
    return EventLoopWait::until([&] { return finals() >= n; }, ms);
  }

  using HTTP11Socket::authentications;
  using HTTP11Socket::bytesLeftSend;
  using HTTP11Socket::continueCount;
  using HTTP11Socket::DeepestReadDepth;
  using HTTP11Socket::defaultPort;
  using HTTP11Socket::Event_DataAvailable;
  using HTTP11Socket::Event_Error;
  using HTTP11Socket::filecharset;
  using HTTP11Socket::httpPort;
  using HTTP11Socket::location;
  using HTTP11Socket::path;
  using HTTP11Socket::postContent;
  using HTTP11Socket::postPartName;
  using HTTP11Socket::processingURL;
  using HTTP11Socket::ReadDepth;
  using HTTP11Socket::redirectCount;
  using HTTP11Socket::SecureReap;
  using HTTP11Socket::sSecureDropped;
  using HTTP11Socket::sSecureDroppedAt;
  using HTTP11Socket::sSecureHeld;
  using HTTP11Socket::sSecureScheme;

 protected:
  void Connected() override {
    ++connected;
    if (onConnected) onConnected();
  }
  void DataReceived(const QByteArray& data) override {
    dataReceived.push_back(data);
    if (onData) onData();
  }
  void HeadersReceived(const Dictionary&, qint64 status) override { headerStatuses.push_back(status); }
  void PageReceived(const QString& url, qint64 status, const Dictionary& headers, const QByteArray& content,
                    const TextEncoding& encoding) override {
    pages.push_back({url, status, headers, content, encoding.internetName()});
    if (onFinal) onFinal();
  }
  void DownloadComplete(const QString& url, qint64 status, const Dictionary& headers, const FolderItem& file) override {
    downloads.push_back({url, status, headers, {}, file.NativePath()});
    if (onFinal) onFinal();
  }
  void Error(qint64 code) override {
    errors.push_back(code);
    if (onFinal) onFinal();
  }
  void PostProgress(qint64 sent, quint64 left) override { postProgress.emplace_back(sent, left); }
  void SendProgress(qint64 sent, qint64 left) override { sendProgress.emplace_back(sent, left); }
  void Authorizing(const QString&, const std::optional<FolderItem>&, const Dictionary&) override { ++authorizing; }
  void Authorization(const QString&, const std::optional<FolderItem>&, bool canceled) override {
    authorizations.push_back(canceled);
  }
};

// A static limit of the client set for one test, restored after it.
template <class T>
class ScopedLimit {
 public:
  ScopedLimit(T& limit, T value) : mLimit(limit), mSaved(limit) { limit = value; }
  ~ScopedLimit() { mLimit = mSaved; }
  ScopedLimit(const ScopedLimit&) = delete;
  ScopedLimit& operator=(const ScopedLimit&) = delete;

 private:
  T& mLimit;
  T mSaved;
};

// A prompt that keeps each question for the test to answer.
class FakeCredentialsPrompt final : public CredentialsPrompt {
 public:
  struct Question {
    QString server;
    std::shared_ptr<HTTPAuth> auth;
    std::function<void(bool)> done;
  };
  void Ask(const QString& server, std::shared_ptr<HTTPAuth> auth, std::function<void(bool)> done) override {
    questions.push_back({server, std::move(auth), std::move(done)});
  }
  // Answers the oldest open question.
  void answer(const QString& user, const QString& password) {
    Question q = take();
    q.auth->username = user;
    q.auth->password = password;
    q.done(false);
  }
  void cancel() { take().done(true); }
  std::vector<Question> questions;
  size_t answered = 0;

 private:
  Question take() { return questions.at(answered++); }
};

class ScopedCredentialsPrompt {
 public:
  ScopedCredentialsPrompt() {
    auto fake = std::make_unique<FakeCredentialsPrompt>();
    mFake = fake.get();
    CredentialsPrompt::Install(std::move(fake));
  }
  ~ScopedCredentialsPrompt() { CredentialsPrompt::Install(nullptr); }
  FakeCredentialsPrompt* operator->() const { return mFake; }

 private:
  FakeCredentialsPrompt* mFake;
};

// A scripted server on 127.0.0.2 that the test host names reach: "h" and
// "other" resolve to it, and the name directory sends their ports 80, 443
// and 8443 to its port.
class HttpTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(server.listen());
    Pref::pdns = QMap<QString, QString>{};
    const QString target = QStringLiteral("h:") + QString::number(server.port());
    for (const char* name : {"h", "other"})
      for (int port : {80, 443, 8443}) Pref::pdns->insert(QLatin1String(name) + u':' + QString::number(port), target);
  }
  void TearDown() override {
    Pref::pdns.reset();
    RecordingHttp::authentications->clear();
    HTTP11Socket::sSecureScheme = QStringLiteral("https");
    EventLoopWait::pump(20);
  }
  // Runs one request and waits for its end.
  void run(RecordingHttp& s, const std::function<void()>& start, size_t finals = 1) {
    const size_t before = s.finals();
    start();
    EXPECT_EQ(s.finals(), before) << "an outcome came before the call returned";
    ASSERT_TRUE(s.waitFinal(finals));
  }

  ScriptedHttpServer server;
  TestAllowList allow{{QHostAddress(QStringLiteral("127.0.0.2"))}};
  TestDNSCache cache;
  TestResolver resolver{{{QStringLiteral("h"), {QHostAddress(QStringLiteral("127.0.0.2"))}},
                         {QStringLiteral("other"), {QHostAddress(QStringLiteral("127.0.0.2"))}}}};
};
