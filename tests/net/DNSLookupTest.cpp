// Name resolution shared by all sockets: the resolution cache, the worker
// lookup over the system query, and how connecting sockets use both.
#include "common/Pref.h"
#include "net/DNS.h"
#include "net/DNSLookup.h"
#include "net/DNSThread.h"
#include "net/TCPDNSSocket.h"
#include "tests/support/EventLoopWait.h"
#include "tests/support/TestNetwork.h"
#include "tests/support/TestVivivuServer.h"

#include <QTcpServer>

#include <gtest/gtest.h>

#include <atomic>
#include <condition_variable>
#include <mutex>
#include <thread>

namespace {

const QHostAddress kFixture(QStringLiteral("127.0.0.2"));
const QHostAddress kGone(QStringLiteral("127.0.0.4"));

class RecordingSocket final : public TCPDNSSocket {
 public:
  std::vector<qint64> errors;
  int connects = 0;

 protected:
  void Event_Connected() override { ++connects; }
  void Event_Error(qint64 code) override { errors.push_back(code); }
};

class RecordingThread final : public DNSThread {
 public:
  std::vector<std::pair<QString, QString>> finished;

 protected:
  void Event_Finished(const QString& name, const QString& address) override { finished.emplace_back(name, address); }
};

QString cachedText(const QString& host) {
  const auto e = DNS::getCached(host);
  return e && std::holds_alternative<QString>(*e) ? std::get<QString>(*e) : QString();
}

bool cachedLookup(const QString& host) {
  const auto e = DNS::getCached(host);
  return e && std::holds_alternative<std::shared_ptr<DNSLookup>>(*e);
}

TEST(DNSCache, StoresReplacesAndRemovesByHostIgnoringCase) {
  TestDNSCache cache;
  EXPECT_FALSE(DNS::getCached(QStringLiteral("h.example")));
  DNS::setCached(QStringLiteral("H.Example"), QStringLiteral("192.0.2.7"));
  EXPECT_EQ(cachedText(QStringLiteral("h.example")), QStringLiteral("192.0.2.7"));
  auto lookup = std::make_shared<DNSLookup>();
  DNS::setCached(QStringLiteral("h.example"), lookup);
  EXPECT_TRUE(cachedLookup(QStringLiteral("H.EXAMPLE")));
  DNS::removeCached(QStringLiteral("h.EXAMPLE"));
  EXPECT_FALSE(DNS::getCached(QStringLiteral("h.example")));
  DNS::removeCached(QStringLiteral("never.example"));  // no entry: nothing happens
  // A second init keeps what the cache holds.
  DNS::setCached(QStringLiteral("k"), QStringLiteral("192.0.2.1"));
  DNS::init();
  EXPECT_EQ(cachedText(QStringLiteral("k")), QStringLiteral("192.0.2.1"));
}

TEST(DNSCache, IsHostOrIPTakesOnlyAsciiHostCharacters) {
  struct Row {
    const char16_t* text;
    bool ok;
  };
  const Row rows[] = {{u"a_b", true},   {u"host-1.example", true}, {u"10.0.0.1", true}, {u"-f", true},
                      {u"", false},     {u"a b", false},           {u"a:b", false},     {u"x;y", false},
                      {u"a\nb", false}, {u"b\u00fccher", false},   {u"\u0661", false}};
  for (const Row& r : rows) EXPECT_EQ(DNS::isHostOrIP(QString::fromUtf16(r.text)), r.ok);
}

// The worker lookup over the (replaced) system query.
class DNSThreadTest : public ::testing::Test {
 protected:
  void TearDown() override { DNSThread::TimeoutMs = 15000; }
};

TEST_F(DNSThreadTest, AsksTheSystemOffTheMainThreadAndTakesTheFirstIPv4Address) {
  std::atomic<int> queries = 0;
  std::thread::id asker;
  std::mutex m;
  TestSystemQuery fake([&](const QByteArray& name) -> QList<QHostAddress> {
    ++queries;
    {
      std::lock_guard lock(m);
      asker = std::this_thread::get_id();
    }
    if (name == "two.example")
      return {QHostAddress(QStringLiteral("192.0.2.7")), QHostAddress(QStringLiteral("192.0.2.8"))};
    return {};
  });
  struct Row {
    const char* name;
    const char* address;  // what Finished carries
  };
  // With no answer the address keeps the name, so a dotted name ends as
  // its own address.
  const Row rows[] = {{"two.example", "192.0.2.7"}, {"none.example", "none.example"}, {"10.1.2.3", "10.1.2.3"}};
  for (const Row& r : rows) {
    RecordingThread t;
    t.Lookup(QString::fromLatin1(r.name));
    t.Lookup(QStringLiteral("other.example"));  // dropped while one runs
    EXPECT_TRUE(t.isRunning);
    ASSERT_TRUE(EventLoopWait::until([&] { return !t.finished.empty(); })) << r.name;
    EventLoopWait::pump(20);
    ASSERT_EQ(t.finished.size(), 1u);
    EXPECT_EQ(t.finished[0].first, QString::fromLatin1(r.name));
    EXPECT_EQ(t.finished[0].second, QString::fromLatin1(r.address));
    EXPECT_FALSE(t.isRunning);
  }
  EXPECT_EQ(queries.load(), 3);
  std::lock_guard lock(m);
  EXPECT_NE(asker, std::this_thread::get_id());
}

TEST_F(DNSThreadTest, ALookupThatNeverAnswersEndsAfterItsTimeAndItsLateAnswerIsDropped) {
  std::mutex m;
  std::condition_variable cv;
  bool release = false;
  std::atomic<bool> answered = false;
  TestSystemQuery fake([&](const QByteArray&) -> QList<QHostAddress> {
    std::unique_lock lock(m);
    cv.wait(lock, [&] { return release; });
    answered = true;
    return {QHostAddress(QStringLiteral("192.0.2.7"))};
  });
  DNSThread::TimeoutMs = 100;
  RecordingThread t;
  t.Lookup(QStringLiteral("10.9.9.9"));
  EventLoopWait::pump(50);
  EXPECT_TRUE(t.finished.empty());
  ASSERT_TRUE(EventLoopWait::until([&] { return !t.finished.empty(); }));
  // Failed, even for a dotted name that would otherwise end as itself.
  EXPECT_EQ(t.finished[0].second, QString());
  {
    std::lock_guard lock(m);
    release = true;
  }
  cv.notify_all();
  ASSERT_TRUE(EventLoopWait::until([&] { return answered.load(); }));
  EventLoopWait::pump(50);
  EXPECT_EQ(t.finished.size(), 1u);
}

// Sockets resolving through the cache and the shared lookups.
class SharedLookupTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(mServer.listen());
    Pref::pdns.reset();
  }
  void TearDown() override {
    Pref::pdns.reset();
    DNSThread::TimeoutMs = 15000;
  }

  void start(RecordingSocket& s, const QString& host, qint64 port, bool useCache = true) {
    s.Address = host;
    s.ConnectDNS(useCache, port);
  }
  static bool settled(const RecordingSocket& s) { return !s.errors.empty() || s.connects > 0; }

  TestDNSCache mCache;
  TestAllowList mAllow{{kFixture, kGone}};
  TestInterfaces mNics{{QHostAddress(QStringLiteral("192.0.2.2"))}};
  TestVivivuServer mServer;
};

TEST_F(SharedLookupTest, SocketsForOneHostShareOneLookupAndAClosedOneIsSkipped) {
  TestResolver names({{QStringLiteral("h.example"), {kFixture}}});
  RecordingSocket a, b, c;
  start(a, QStringLiteral("h.example"), mServer.port());
  start(b, QStringLiteral("h.example"), mServer.port());
  start(c, QStringLiteral("h.example"), mServer.port());
  EXPECT_TRUE(cachedLookup(QStringLiteral("h.example")));
  EXPECT_EQ(a.dnsThread, b.dnsThread);
  c.Close();
  ASSERT_TRUE(EventLoopWait::until([&] { return settled(a) && settled(b); }));
  EventLoopWait::pump(50);
  EXPECT_EQ(names.lookups(), 1);
  EXPECT_EQ(a.connects, 1);
  EXPECT_EQ(b.connects, 1);
  EXPECT_EQ(c.connects + int(c.errors.size()), 0);
  EXPECT_EQ(mServer.connectionCount(), 2);
  EXPECT_EQ(cachedText(QStringLiteral("h.example")), QStringLiteral("127.0.0.2"));

  // Later sockets take the cached address without a lookup; with the cache
  // option off a fresh lookup runs.
  RecordingSocket d, e;
  start(d, QStringLiteral("H.example"), mServer.port());
  ASSERT_TRUE(EventLoopWait::until([&] { return settled(d); }));
  EXPECT_EQ(d.connects, 1);
  EXPECT_EQ(names.lookups(), 1);
  start(e, QStringLiteral("h.example"), mServer.port(), false);
  EXPECT_TRUE(cachedLookup(QStringLiteral("h.example")));
  ASSERT_TRUE(EventLoopWait::until([&] { return settled(e); }));
  EXPECT_EQ(e.connects, 1);
  EXPECT_EQ(names.lookups(), 2);
}

TEST_F(SharedLookupTest, ANameThatDoesNotResolveFailsEveryWaiterAndIsNotCached) {
  TestResolver names({});
  RecordingSocket a, b;
  start(a, QStringLiteral("nowhere.example"), mServer.port());
  start(b, QStringLiteral("nowhere.example"), mServer.port());
  ASSERT_TRUE(EventLoopWait::until([&] { return settled(a) && settled(b); }));
  EXPECT_EQ(a.errors, std::vector<qint64>{103});
  EXPECT_EQ(b.errors, std::vector<qint64>{103});
  EXPECT_EQ(names.lookups(), 1);
  EXPECT_FALSE(DNS::getCached(QStringLiteral("nowhere.example")));
}

TEST_F(SharedLookupTest, AnIPv6OnlyNameFailsWith103) {
  TestResolver names({{QStringLiteral("six.example"), {QHostAddress(QStringLiteral("2001:db8::1"))}}});
  RecordingSocket s;
  start(s, QStringLiteral("six.example"), mServer.port());
  ASSERT_TRUE(EventLoopWait::until([&] { return settled(s); }));
  EXPECT_EQ(s.errors, std::vector<qint64>{103});
  EXPECT_FALSE(DNS::getCached(QStringLiteral("six.example")));
}

TEST_F(SharedLookupTest, AFailingCachedAddressIsForgottenAndLookedUpAgainSilently) {
  TestResolver names({{QStringLiteral("h.example"), {kFixture}}});
  // Nothing listens on the old address at the server's port.
  DNS::setCached(QStringLiteral("h.example"), kGone.toString());
  RecordingSocket s;
  start(s, QStringLiteral("h.example"), mServer.port());
  EXPECT_TRUE(s.cachedDNSused);
  ASSERT_TRUE(EventLoopWait::until([&] { return settled(s); }));
  EXPECT_TRUE(s.errors.empty());
  EXPECT_EQ(s.connects, 1);
  EXPECT_EQ(names.lookups(), 1);
  EXPECT_EQ(s.Address, QStringLiteral("127.0.0.2"));
  EXPECT_EQ(cachedText(QStringLiteral("h.example")), QStringLiteral("127.0.0.2"));

  // When the fresh lookup leads nowhere either, that failure is reported.
  names.set(QStringLiteral("g.example"), {kGone});
  DNS::setCached(QStringLiteral("g.example"), kGone.toString());
  RecordingSocket t;
  start(t, QStringLiteral("g.example"), mServer.port());
  ASSERT_TRUE(EventLoopWait::until([&] { return settled(t); }));
  EXPECT_EQ(t.errors, std::vector<qint64>{102});
  EXPECT_EQ(names.lookups(), 2);
}

TEST_F(SharedLookupTest, AnAddressConnectAfterACachedOneReportsItsOwnError) {
  QTcpServer closed;
  ASSERT_TRUE(closed.listen(kFixture, 0));
  const quint16 port = closed.serverPort();
  closed.close();
  TestResolver names({});
  DNS::setCached(QStringLiteral("h.example"), kGone.toString());
  RecordingSocket s;
  start(s, QStringLiteral("h.example"), port);
  start(s, QStringLiteral("127.0.0.2"), port);
  ASSERT_TRUE(EventLoopWait::until([&] { return settled(s); }));
  EventLoopWait::pump(50);
  EXPECT_EQ(s.errors, std::vector<qint64>{102});
  EXPECT_EQ(names.lookups(), 0);
}

TEST_F(SharedLookupTest, TheNameDirectoryMapsHostAndPort) {
  TestResolver names({{QStringLiteral("b.example"), {kFixture}}});
  Pref::pdns =
      QMap<QString, QString>{{QStringLiteral("a.example:9998"), QStringLiteral("b.example:%1").arg(mServer.port())},
                             {QStringLiteral("c.example:9998"), QStringLiteral("b.example")},
                             {QStringLiteral("d.example:9998"), QStringLiteral("b.example:70000")},
                             {QStringLiteral("e.example:9998"), QStringLiteral("10.0.0.1:9999")}};
  RecordingSocket s;
  start(s, QStringLiteral("a.example"), 9998);
  EXPECT_EQ(s.nameAddress, QStringLiteral("b.example"));
  EXPECT_EQ(s.Address, QStringLiteral("a.example"));
  EXPECT_EQ(s.Port, mServer.port());
  ASSERT_TRUE(EventLoopWait::until([&] { return settled(s); }));
  EXPECT_EQ(s.connects, 1);
  EXPECT_EQ(names.names(), QStringList{QStringLiteral("b.example")});

  // Entries without a usable port or pointing into a private network are
  // not used; the host is connected as given.
  for (const char* host : {"c.example", "d.example", "e.example"}) {
    RecordingSocket t;
    start(t, QString::fromLatin1(host), 9998);
    EXPECT_EQ(t.nameAddress, QString::fromLatin1(host));
    EXPECT_EQ(t.Port, 9998);
    t.Close();
  }
  // No entry: the port argument is taken; port 0 skips the directory.
  RecordingSocket u;
  u.Port = 1234;
  start(u, QStringLiteral("a.example"), 0);
  EXPECT_EQ(u.nameAddress, QStringLiteral("a.example"));
  EXPECT_EQ(u.Port, 1234);
  u.Close();
}

TEST_F(SharedLookupTest, ADirectoryNameThatResolvesIntoTheLocalNetworkIsIgnored) {
  // Each name is an entry's target; none may be connected, whether its
  // address comes from a lookup or, when remembered, from the cache. The
  // host as given is connected instead.
  const QList<QPair<QString, QList<QHostAddress>>> targets = {
      {QStringLiteral("mapped.example"), {QHostAddress(QStringLiteral("::ffff:127.0.0.6"))}},
      {QStringLiteral("loop.example"), {QHostAddress(QStringLiteral("127.0.0.5"))}},
      {QStringLiteral("nat64.example"), {kFixture, QHostAddress(QStringLiteral("64:ff9b::127.0.0.5"))}}};
  // Every target stays on this machine, so a regression sends nothing out.
  // Nothing listens there, so reaching it would show as an error.
  QTcpServer closed;
  ASSERT_TRUE(closed.listen(kFixture, 0));
  const quint16 closedPort = closed.serverPort();
  closed.close();
  for (const auto& [name, addresses] : targets) {
    SCOPED_TRACE(name.toStdString());
    TestDNSCache cache;
    TestResolver names({{QStringLiteral("a.example"), {kFixture}}, {name, addresses}});
    Pref::pdns = QMap<QString, QString>{
        {QStringLiteral("a.example:%1").arg(mServer.port()), name + u':' + QString::number(closedPort)}};
    for (int round = 0; round < 2; ++round) {
      RecordingSocket s;
      const int before = mServer.connectionCount();
      start(s, QStringLiteral("a.example"), mServer.port());
      ASSERT_TRUE(EventLoopWait::until([&] { return settled(s); }));
      EXPECT_TRUE(s.errors.empty()) << "round " << round;
      EXPECT_EQ(s.connects, 1) << "round " << round;
      EXPECT_EQ(s.nameAddress, QStringLiteral("a.example"));
      EXPECT_EQ(s.Port, mServer.port());
      EXPECT_TRUE(EventLoopWait::until([&] { return mServer.connectionCount() == before + 1; }));
    }
    EXPECT_EQ(names.names().first(), name);
  }
}

TEST_F(SharedLookupTest, ALookupThatHangsFailsItsWaitersAndLeavesTheCache) {
  TestResolver names({});
  names.setSilent({QStringLiteral("stuck.example")});
  DNSThread::TimeoutMs = 100;
  RecordingSocket a, b;
  start(a, QStringLiteral("stuck.example"), mServer.port());
  start(b, QStringLiteral("stuck.example"), mServer.port());
  ASSERT_TRUE(EventLoopWait::until([&] { return settled(a) && settled(b); }));
  EXPECT_EQ(a.errors, std::vector<qint64>{103});
  EXPECT_EQ(b.errors, std::vector<qint64>{103});
  EXPECT_FALSE(DNS::getCached(QStringLiteral("stuck.example")));
  EXPECT_EQ(names.lookups(), 1);
}

}  // namespace
