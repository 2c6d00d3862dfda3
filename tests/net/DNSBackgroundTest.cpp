// The background resolver: one job per name over fake resolver programs,
// waiters told in order, refused names, output cap, give-up time, the last
// address that worked, and the socket's ticketed answers.
#include "common/CrashRing.h"
#include "common/Globals.h"
#include "common/RuntimeException.h"
#include "net/DNS.h"
#include "net/DNSBackground.h"
#include "net/DNSShell.h"
#include "net/SocketErrors.h"
#include "net/TCPDNSSocket.h"
#include "tests/support/DiagnosticsFixture.h"
#include "tests/support/EventLoopWait.h"
#include "tests/support/FileReadBack.h"
#include "tests/support/TestNetwork.h"
#include "tests/support/TestVivivuServer.h"

#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTimer>

#include <gtest/gtest.h>

#include <cerrno>
#include <csignal>
#include <functional>

namespace {

struct Told {
  QString who;
  qint64 tag = 0;
  QString name;
  QString address;
};

class WaitingSocket final : public TCPDNSSocket {
 public:
  WaitingSocket(QString id, std::vector<Told>* told) : mId(std::move(id)), mTold(told) {}

  std::function<void()> onAnswer;
  std::vector<qint64> errors;
  int connects = 0;

 protected:
  void NameResolvedFor(qint64 tag, const QString& name, const QString& address) override {
    mTold->push_back({mId, tag, name, address});
    if (onAnswer) onAnswer();
  }
  void Event_Error(qint64 code) override { errors.push_back(code); }
  void Event_Connected() override { ++connects; }

 private:
  QString mId;
  std::vector<Told>* mTold;
};

// Forgets every job, waiter and remembered address, killing leftover jobs.
void resetResolver() { DNS::ResetLookups(); }

class BackgroundLookupTest : public DiagnosticsTest {
 protected:
  BackgroundLookupTest() {
    mMain.exists = true;
    mMain.DebugEnabled = true;
    resetResolver();
    DNS::DigProgram = mDir.filePath(QStringLiteral("dig"));
    DNS::HostProgram = mDir.filePath(QStringLiteral("host"));
  }
  ~BackgroundLookupTest() override {
    resetResolver();
    DNS::DigProgram = QStringLiteral("/usr/bin/dig");
    DNS::HostProgram = QStringLiteral("/usr/bin/host");
  }

  // A fake resolver program: records its name and each argument on a line of
  // its own in the calls file, then runs the shell text `body`.
  void program(const QString& name, const QByteArray& body) {
    QFile f(mDir.filePath(name));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write("#!/bin/sh\nprintf '%s\\n' '" + name.toUtf8() + "' \"$@\" >> '" + callsPath().toUtf8() + "'\n" + body +
            "\n");
    f.close();
    f.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
  }

  [[nodiscard]] QString callsPath() const { return mDir.filePath(QStringLiteral("calls")); }
  [[nodiscard]] QStringList calls() const {
    QFile f(callsPath());
    if (!f.open(QIODevice::ReadOnly)) return {};
    return QString::fromUtf8(f.readAll()).split(u'\n', Qt::SkipEmptyParts);
  }

  // Debug-log lines of the network category, in order.
  [[nodiscard]] QStringList netLines() const {
    QStringList lines;
    for (const ConsoleLine& l : mMain.debugConsole) {
      if (l.category != Globals::DebugCat::NET) continue;
      EXPECT_EQ(l.colour, QColor(0x00, 0xFF, 0x00)) << l.text.toStdString();
      lines << l.text;
    }
    return lines;
  }

  bool waitTold(size_t count) {
    return EventLoopWait::until([&] { return mTold.size() >= count; });
  }

  QTemporaryDir mDir;
  std::vector<Told> mTold;
};

const QStringList kDigArgs(const QString& name) {
  return {QStringLiteral("dig"), QStringLiteral("+short"), QStringLiteral("+time=3"), QStringLiteral("+tries=1"), name,
          QStringLiteral("A")};
}
const QStringList kHostArgs(const QString& name) {
  return {QStringLiteral("host"), QStringLiteral("-W"), QStringLiteral("3"),
          QStringLiteral("-t"),   QStringLiteral("A"),  name};
}

TEST(DNSShell, ReadsTheAddressOutOfEachStagesOutput) {
  struct Row {
    qint64 stage;
    const char* output;
    const char* address;
  };
  const Row rows[] = {
      {1, "alias.example.\n192.0.2.7\n", "192.0.2.7"},
      {1, "192.0.2.1\n192.0.2.2\n", "192.0.2.1"},
      {1, "alias.example.\r\n192.0.2.7\r\n", "192.0.2.7"},
      {1, "  192.0.2.7  ", "192.0.2.7"},
      {1, ";; connection timed out; no servers could be reached\n", ""},
      {1, "2001:db8::1\n", ""},
      {1, "x has address 192.0.2.9\n", ""},  // stage 1 reads bare addresses only
      {1, "", ""},
      {2, "x has address 192.0.2.9\n", "192.0.2.9"},
      {2, "x HAS ADDRESS 192.0.2.9", "192.0.2.9"},
      {2, "x is an alias for y.\r\ny has address 192.0.2.9\r\ny has address 192.0.2.10\r\n", "192.0.2.9"},
      {2, "has address 192.0.2.9\n", ""},  // the phrase must follow a name
      {2, "x has IPv6 address 2001:db8::1\n", ""},
      {2, "Host x not found: 3(NXDOMAIN)\n", ""},
      {2, "x has address 192.0.2.9 extra\n", ""},
      {2, "192.0.2.9\n", ""},
      {7, "x has address 192.0.2.9\n", "192.0.2.9"},  // any stage but 1 reads like host
  };
  for (const Row& r : rows)
    EXPECT_EQ(DNS::ReadLookupAnswer(QByteArray(r.output), r.stage), QString::fromLatin1(r.address))
        << "stage " << r.stage << ": " << r.output;
}

TEST_F(BackgroundLookupTest, OneJobPerNameTellsEveryWaiterOnceInTheOrderTheyAsked) {
  program(QStringLiteral("dig"), "printf 'alias.example.\\n192.0.2.7\\n'");
  program(QStringLiteral("host"), "exit 1");
  WaitingSocket a(QStringLiteral("a"), &mTold), b(QStringLiteral("b"), &mTold), c(QStringLiteral("c"), &mTold),
      closed(QStringLiteral("closed"), &mTold);
  a.StartNameLookup(QStringLiteral("h.example"), 1);
  b.StartNameLookup(QStringLiteral("H.Example"), 2);
  closed.StartNameLookup(QStringLiteral("h.example"), 9);
  a.StartNameLookup(QStringLiteral("h.example"), 3);  // asks again: keeps its place, new tag and ticket
  c.StartNameLookup(QStringLiteral("h.example"), 4);
  closed.Close();  // still called, but drops the answer
  EXPECT_TRUE(mTold.empty()) << "told before the request returned";
  ASSERT_TRUE(DNS::Lookups().mPollTimer);
  EXPECT_TRUE(DNS::Lookups().mPollTimer->isActive());
  EXPECT_EQ(DNS::Lookups().mPollTimer->interval(), 50);

  // The first one told asks again at once: that starts a fresh job.
  a.onAnswer = [&] {
    a.onAnswer = nullptr;
    a.StartNameLookup(QStringLiteral("h.example"), 5);
    EXPECT_TRUE(DNS::Lookups().mJobs->contains(QStringLiteral("h.example")));
  };
  ASSERT_TRUE(waitTold(4));
  ASSERT_EQ(mTold.size(), 4u);
  const char* order[] = {"a", "b", "c", "a"};
  const qint64 tags[] = {3, 2, 4, 5};
  for (size_t i = 0; i < 4; ++i) {
    EXPECT_EQ(mTold[i].who, QLatin1String(order[i])) << i;
    EXPECT_EQ(mTold[i].tag, tags[i]) << i;
    EXPECT_EQ(mTold[i].name, QStringLiteral("h.example")) << i;
    EXPECT_EQ(mTold[i].address, QStringLiteral("192.0.2.7")) << i;
  }
  // One program run per job: the first for four sockets, the second for the
  // repeated request; the name is one unchanged argument.
  EXPECT_EQ(calls(), kDigArgs(QStringLiteral("h.example")) + kDigArgs(QStringLiteral("h.example")));
  const QStringList lines = netLines();
  EXPECT_EQ(lines.count(QStringLiteral("dns: resolving h.example (in the background)")), 2);
  EXPECT_EQ(lines.count(QStringLiteral("dns: H.Example is already being looked up, waiting for it")), 1);
  EXPECT_EQ(lines.count(QStringLiteral("dns: h.example is already being looked up, waiting for it")), 3);
  EXPECT_TRUE(DNS::Lookups().mJobWaiters.isEmpty());
  EXPECT_TRUE(DNS::Lookups().mJobOut.isEmpty() && DNS::Lookups().mJobStage.isEmpty() &&
              DNS::Lookups().mJobStarted.isEmpty());
  EXPECT_EQ(Globals::LastResolverChildUs, mClock.micros());
  // The poll timer stops once no job runs.
  EXPECT_TRUE(EventLoopWait::until([] { return !DNS::Lookups().mPollTimer->isActive(); }));
}

TEST_F(BackgroundLookupTest, NoAddressFromDigAsksHostWithOutputInPieces) {
  program(QStringLiteral("dig"), "printf '2001:db8::1\\n'");
  program(QStringLiteral("host"),
          "printf 'h.example is an alias for x.example.\\r\\nx.example has add'; sleep 0.2; "
          "printf 'ress 192.0.2.9\\r\\n'");
  WaitingSocket a(QStringLiteral("a"), &mTold);
  a.StartNameLookup(QStringLiteral("h.example"), 1);
  ASSERT_TRUE(waitTold(1));
  EventLoopWait::pump(50);
  ASSERT_EQ(mTold.size(), 1u);
  EXPECT_EQ(mTold[0].address, QStringLiteral("192.0.2.9"));
  EXPECT_EQ(calls(), kDigArgs(QStringLiteral("h.example")) + kHostArgs(QStringLiteral("h.example")));
}

TEST_F(BackgroundLookupTest, AnIPv6OnlyNameFailsTheSocketWith103) {
  program(QStringLiteral("dig"), "printf '2001:db8::1\\n'");
  program(QStringLiteral("host"), "printf 'v6.example has IPv6 address 2001:db8::1\\n'");
  WaitingSocket s(QStringLiteral("s"), &mTold);
  s.Port = 9998;
  s.StartNameLookup(QStringLiteral("v6.example"), 0);
  ASSERT_TRUE(EventLoopWait::until([&] { return !s.errors.empty(); }));
  EXPECT_EQ(s.errors, std::vector<qint64>{SocketErrors::NameLookupFailed});
  EXPECT_EQ(s.connects, 0);
  EXPECT_TRUE(netLines().contains(QStringLiteral("dns: FAILED to resolve v6.example")));
}

TEST_F(BackgroundLookupTest, AnAnswerWithTagZeroConnectsTheSocket) {
  TestAllowList allow({QHostAddress(QStringLiteral("127.0.0.2"))});
  TestInterfaces nics({QHostAddress(QStringLiteral("192.0.2.2"))});
  TestVivivuServer server;
  ASSERT_TRUE(server.listen());
  program(QStringLiteral("dig"), "printf '127.0.0.2\\n'");
  WaitingSocket s(QStringLiteral("s"), &mTold);
  s.Port = server.port();
  s.StartNameLookup(QStringLiteral("fixture.example"), 0);
  ASSERT_TRUE(EventLoopWait::until([&] { return s.connects > 0 || !s.errors.empty(); }));
  EXPECT_EQ(s.connects, 1);
  EXPECT_TRUE(s.errors.empty());
  EXPECT_EQ(s.Address, QStringLiteral("127.0.0.2"));
  EXPECT_EQ(s.nameAddress, QStringLiteral("fixture.example"));
  const QStringList lines = netLines();
  EXPECT_TRUE(lines.contains(QStringLiteral("dns: fixture.example -> 127.0.0.2")));
  EXPECT_TRUE(lines.contains(QStringLiteral("tcp: calling connect(127.0.0.2:") + QString::number(server.port()) +
                             QStringLiteral(") Secure=False")));
  EXPECT_TRUE(mTold.empty());
}

TEST_F(BackgroundLookupTest, NamesAResolverCouldReadAsOptionsStartNoProgramAndFailLater) {
  program(QStringLiteral("dig"), "exit 0");
  program(QStringLiteral("host"), "exit 0");
  const QString refused[] = {QStringLiteral("-f/etc/passwd"),
                             QStringLiteral("-kx"),
                             QStringLiteral("a b"),
                             QStringLiteral("x;y"),
                             QStringLiteral("$(id)"),
                             QStringLiteral(".x"),
                             QString(),
                             QString(254, u'a'),
                             QStringLiteral("b\u00fccher.example"),
                             QStringLiteral("+short")};
  std::vector<std::unique_ptr<WaitingSocket>> sockets;
  for (const QString& name : refused) {
    sockets.push_back(std::make_unique<WaitingSocket>(name, &mTold));
    sockets.back()->StartNameLookup(name, 1);
    EXPECT_FALSE(DNS::Lookups().mJobs->contains(DNS::NameKey(name))) << name.toStdString();
  }
  EXPECT_TRUE(mTold.empty()) << "told before the request returned";
  ASSERT_TRUE(waitTold(std::size(refused)));
  for (size_t i = 0; i < std::size(refused); ++i) {
    EXPECT_EQ(mTold[i].who, refused[i]);
    EXPECT_EQ(mTold[i].address, QString()) << refused[i].toStdString();
  }
  EXPECT_TRUE(calls().isEmpty());

  // The longest name allowed, and one with every allowed character, are run.
  const QString longest(253, u'a');
  const QString mixed = QStringLiteral("a-Z_0.example");
  WaitingSocket l(QStringLiteral("l"), &mTold), m(QStringLiteral("m"), &mTold);
  l.StartNameLookup(longest, 1);
  m.StartNameLookup(mixed, 1);
  ASSERT_TRUE(waitTold(std::size(refused) + 2));
  // Both stages ran for each, in whatever order the programs ended.
  const QStringList ran = calls();
  EXPECT_EQ(ran.size(), 4 * 6);
  EXPECT_EQ(ran.count(longest), 2);
  EXPECT_EQ(ran.count(mixed), 2);
  EXPECT_EQ(ran.count(QStringLiteral("dig")), 2);
}

TEST_F(BackgroundLookupTest, AProgramThatCannotStartEndsItsStageAtOnce) {
  DNS::DigProgram = mDir.filePath(QStringLiteral("missing-dig"));
  program(QStringLiteral("host"), "printf 'h.example has address 192.0.2.9\\n'");
  WaitingSocket a(QStringLiteral("a"), &mTold);
  a.StartNameLookup(QStringLiteral("h.example"), 1);
  ASSERT_TRUE(waitTold(1));
  EXPECT_EQ(mTold[0].address, QStringLiteral("192.0.2.9"));

  DNS::HostProgram = mDir.filePath(QStringLiteral("missing-host"));
  a.StartNameLookup(QStringLiteral("other.example"), 1);
  ASSERT_TRUE(waitTold(2));
  EXPECT_EQ(mTold[1].address, QString());
  EXPECT_TRUE(DNS::Lookups().mJobs->isEmpty());
}

TEST_F(BackgroundLookupTest, OutputPastTheCapIsNotRead) {
  program(QStringLiteral("host"), "exit 0");
  struct Row {
    int filler;
    const char* address;
  };
  // 60000 bytes of noise leave room for the address; 70000 push it past
  // the 64 KiB read.
  const Row rows[] = {{60000, "192.0.2.7"}, {70000, ""}};
  for (const Row& r : rows) {
    mTold.clear();
    program(QStringLiteral("dig"),
            "head -c " + QByteArray::number(r.filler) + " /dev/zero | tr '\\0' 'x'; printf '\\n192.0.2.7\\n'");
    WaitingSocket a(QStringLiteral("a"), &mTold);
    // A name of its own per row: an earlier answer would be the fallback.
    a.StartNameLookup(QStringLiteral("big%1.example").arg(r.filler), 1);
    ASSERT_TRUE(waitTold(1));
    EXPECT_EQ(mTold[0].address, QLatin1String(r.address)) << r.filler;
  }
}

TEST_F(BackgroundLookupTest, AJobWithoutAnAnswerIsGivenUpAfterFifteenSecondsAndKilled) {
  const QString pidFile = mDir.filePath(QStringLiteral("pid"));
  program(QStringLiteral("dig"), "echo $$ > '" + pidFile.toUtf8() + ".tmp'; mv '" + pidFile.toUtf8() + ".tmp' '" +
                                     pidFile.toUtf8() + "'; exec sleep 30");
  program(QStringLiteral("host"), "printf 'h.example has address 192.0.2.9\\n'");
  WaitingSocket a(QStringLiteral("a"), &mTold);
  a.StartNameLookup(QStringLiteral("h.example"), 1);
  ASSERT_TRUE(EventLoopWait::until([&] { return QFile::exists(pidFile); }));
  const pid_t pid = FileReadBack::text(pidFile).trimmed().toInt();
  ASSERT_GT(pid, 0);

  mClock.advanceMs(15000);  // exactly 15 s: not yet
  DNS::LookupPoll();
  EXPECT_TRUE(mTold.empty());
  EXPECT_TRUE(DNS::Lookups().mJobs->contains(QStringLiteral("h.example")));

  mClock.advanceMs(50);  // one tick later
  DNS::LookupPoll();
  ASSERT_EQ(mTold.size(), 1u);
  EXPECT_EQ(mTold[0].address, QString());
  EXPECT_TRUE(netLines().contains(QStringLiteral("dns: no answer for h.example in 15 s, giving up")));
  EXPECT_TRUE(DNS::Lookups().mJobs->isEmpty());
  EXPECT_TRUE(DNS::Lookups().mJobHost.isEmpty());
  EXPECT_TRUE(EventLoopWait::until([&] { return ::kill(pid, 0) == -1 && errno == ESRCH; }));
  // A given-up first stage is not followed by the second.
  EventLoopWait::pump(100);
  EXPECT_EQ(calls(), kDigArgs(QStringLiteral("h.example")));
  EXPECT_EQ(mTold.size(), 1u);
}

TEST_F(BackgroundLookupTest, AJobWithoutAStartTimeCountsAsJustStarted) {
  program(QStringLiteral("dig"), "exec sleep 30");
  WaitingSocket a(QStringLiteral("a"), &mTold);
  a.StartNameLookup(QStringLiteral("h.example"), 1);
  DNS::Lookups().mJobStarted.remove(QStringLiteral("h.example"));
  mClock.advanceMs(60000);
  DNS::LookupPoll();
  EXPECT_TRUE(mTold.empty());
  EXPECT_TRUE(DNS::Lookups().mJobs->contains(QStringLiteral("h.example")));
}

TEST_F(BackgroundLookupTest, AFailedNameGetsTheLastAddressThatWorkedThisSession) {
  program(QStringLiteral("dig"), "printf '192.0.2.7\\n'");
  program(QStringLiteral("host"), "exit 1");
  WaitingSocket a(QStringLiteral("a"), &mTold);
  a.StartNameLookup(QStringLiteral("h.example"), 1);
  ASSERT_TRUE(waitTold(1));
  EXPECT_EQ(DNS::DigLastGoodIP(QStringLiteral("H.EXAMPLE")), QStringLiteral("192.0.2.7"));
  EXPECT_EQ(DNS::Lookups().mDigUntil.value(QStringLiteral("h.example")), mClock.micros() + 300e6);

  program(QStringLiteral("dig"), "printf ';; connection timed out\\n'");
  mClock.advanceMs(1000);
  a.StartNameLookup(QStringLiteral("h.example"), 1);
  ASSERT_TRUE(waitTold(2));
  EXPECT_EQ(mTold[1].address, QStringLiteral("192.0.2.7"));
  EXPECT_EQ(DNS::Lookups().mDigUntil.value(QStringLiteral("h.example")), mClock.micros() + 60e6);
  EXPECT_TRUE(netLines().contains(QStringLiteral(
      "dns: h.example did not resolve; going on with the last address that worked this session, 192.0.2.7")));

  // A name that never resolved has nothing to fall back on.
  a.StartNameLookup(QStringLiteral("never.example"), 1);
  ASSERT_TRUE(waitTold(3));
  EXPECT_EQ(mTold[2].address, QString());

  // Only a host name with a real address answer is remembered.
  DNS::DigRemember(QStringLiteral("10.0.0.1"), QStringLiteral("10.0.0.1"));
  DNS::DigRemember(QStringLiteral("odd.example"), QStringLiteral("not-an-address"));
  DNS::DigRemember(QString(), QStringLiteral("10.0.0.1"));
  EXPECT_EQ(DNS::Lookups().mDigLastGood.size(), 1);
}

TEST_F(BackgroundLookupTest, AWaiterThatThrowsDoesNotKeepTheOthersFromTheAnswer) {
  program(QStringLiteral("dig"), "printf '192.0.2.7\\n'");
  WaitingSocket a(QStringLiteral("a"), &mTold), b(QStringLiteral("b"), &mTold);
  a.onAnswer = [] { throw IOException(QStringLiteral("boom")); };
  a.StartNameLookup(QStringLiteral("h.example"), 1);
  b.StartNameLookup(QStringLiteral("h.example"), 1);
  ASSERT_TRUE(waitTold(2));
  EXPECT_EQ(mTold[1].who, QStringLiteral("b"));
  EXPECT_EQ(mTold[1].address, QStringLiteral("192.0.2.7"));
  EXPECT_TRUE(netLines().contains(QStringLiteral("dns: the answer for h.example raised IOException: boom")));
}

}  // namespace
