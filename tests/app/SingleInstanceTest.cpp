// Two starts of the program: this test program is the running copy (or
// stands in for parts of it) and the helper program is the other start.
#include "app/App.h"
#include "app/sendinfo.h"
#include "common/KeyboardMap.h"
#include "common/Pref.h"
#include "net/NetworkInterfaces.h"
#include "platform/keyboard/Keyboard.h"
#include "room/Main.h"
#include "room/TheRoom.h"
#include "tests/support/EventLoopWait.h"
#include "tests/support/TempHome.h"
#include "tests/support/TestNetwork.h"
#include "tests/support/TestVivivuServer.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocalServer>
#include <QLocalSocket>
#include <QLockFile>
#include <QPointer>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <vector>

namespace {

const QHostAddress kFixture(QStringLiteral("127.0.0.2"));
// A sanitized Qt start on a busy machine can take a while.
constexpr int kProcessWaitMs = 30000;

struct HelperRun {
  bool finished = false;
  int exitCode = -1;
  QString output;
  // Milliseconds the helper spent in the single-instance step, -1 when it
  // did not end there.
  int stepMs = -1;
};

class SingleInstanceTest : public TempHomeTest {
 protected:
  void SetUp() override {
    ASSERT_TRUE(mServer.listen());
    Globals::LoadKeyboardMap();
    Keyboard::InjectHeldKeys({});
    NetworkInterfaces::SetAddressesForTesting(QStringList{});
    mSavedTabLinks = Pref::tabLinks;
    Pref::tabLinks = true;
    clearRooms();
  }
  void TearDown() override {
    App::CloseSingleInstance();
    sendinfo::SetPeerUidForTesting(std::nullopt);
    clearRooms();
    Pref::tabLinks = mSavedTabLinks;
    NetworkInterfaces::SetAddressesForTesting(std::nullopt);
    Keyboard::StopInjecting();
  }
  static void clearRooms() {
    Main::instance()->roomarray.clear();
    Main::instance()->currentroom.reset();
  }
  static std::vector<std::shared_ptr<TheRoom>>& rooms() { return Main::instance()->roomarray; }
  static QString runtimeFile(const QString& name) {
    return QDir(QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation)).filePath(name);
  }
  static QString lockPath() { return runtimeFile(QStringLiteral("Quillhaven 3.lock")); }

  QString link(int room) const { return QStringLiteral("vivivu://127.0.0.2:%1/%2").arg(mServer.port()).arg(room); }
  // Becomes the running copy, as the program's start-up does.
  static void becomeRunningCopy() {
    ASSERT_TRUE(App::OpenSingleInstance({QStringLiteral("quillhaven")}));
    ASSERT_TRUE(App::mainapp);
  }

  // Runs the helper to its end while this process keeps serving its own
  // event loop (it may be the running copy the helper talks to).
  static HelperRun runHelper(const QStringList& arguments) {
    QProcess process;
    process.start(QStringLiteral(QH_INSTANCE_HELPER), arguments);
    HelperRun run;
    run.finished = EventLoopWait::until([&] { return process.state() == QProcess::NotRunning; }, kProcessWaitMs);
    if (!run.finished) {
      process.kill();
      process.waitForFinished();
      return run;
    }
    run.exitCode = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    run.output = QString::fromUtf8(process.readAllStandardOutput()).trimmed();
    if (run.output.startsWith(QStringLiteral("ended "))) run.stepMs = run.output.mid(6).toInt();
    return run;
  }

  // The room the running copy opened for a handed-over address, once its
  // connection to the fixture server is up.
  std::shared_ptr<TheRoom> waitForRoom(size_t count) {
    EXPECT_TRUE(
        EventLoopWait::until([&] { return rooms().size() >= count && mServer.connectionCount() >= int(count); }));
    return rooms().size() >= count ? rooms()[count - 1] : nullptr;
  }

  TestVivivuServer mServer;
  TestAllowList mAllow{{kFixture}};
  TestInterfaces mNics{QList<QHostAddress>{QHostAddress(QStringLiteral("192.0.2.2"))}};
  bool mSavedTabLinks = false;
};

TEST_F(SingleInstanceTest, SecondStartHandsItsAddressToTheRunningCopy) {
  becomeRunningCopy();
  const HelperRun run = runHelper({link(12)});
  ASSERT_TRUE(run.finished);
  EXPECT_EQ(run.exitCode, 0);
  ASSERT_TRUE(run.output.startsWith(QStringLiteral("ended "))) << run.output.toStdString();
  // It ended on the answer, not on the time-out.
  EXPECT_LT(run.stepMs, sendinfo::AnswerWaitMs - 1000);

  const auto room = waitForRoom(1);
  ASSERT_TRUE(room);
  EXPECT_EQ(room->Paddy, QStringLiteral("127.0.0.2"));
  EXPECT_EQ(room->Pport, mServer.port());
  EXPECT_EQ(room->userroomid, 12);
  ASSERT_FALSE(room->LogLines().empty());
  EXPECT_EQ(room->LogLines()[0].text, QStringLiteral("Connecting to: 127.0.0.2"));
}

TEST_F(SingleInstanceTest, StartsOneAfterTheOtherAreBothServed) {
  becomeRunningCopy();
  for (int roomId : {12, 13}) {
    const HelperRun run = runHelper({QStringLiteral("--ignored"), link(roomId).toUpper()});
    ASSERT_TRUE(run.finished);
    EXPECT_LT(run.stepMs, sendinfo::AnswerWaitMs - 1000) << roomId;
  }
  waitForRoom(2);
  ASSERT_EQ(rooms().size(), 2u);
  EXPECT_EQ(rooms()[0]->userroomid, 12);
  EXPECT_EQ(rooms()[1]->userroomid, 13);
}

TEST_F(SingleInstanceTest, WithoutTabLinksTheCurrentRoomConnects) {
  Pref::tabLinks = false;
  Main::instance()->ROOMappend(false);
  const auto current = Main::instance()->currentroom;
  becomeRunningCopy();
  ASSERT_TRUE(runHelper({link(5)}).finished);
  ASSERT_TRUE(EventLoopWait::until([&] { return mServer.connectionCount() == 1; }));
  ASSERT_EQ(rooms().size(), 1u);
  EXPECT_EQ(rooms()[0], current);
  EXPECT_EQ(current->userroomid, 5);
}

TEST_F(SingleInstanceTest, HandOverBringsTheMainWindowToTheFront) {
  struct HideAgain {
    ~HideAgain() { Main::instance()->hide(); }
  } hideAgain;
  Main::instance()->show();
  QWidget other;
  other.show();
  other.activateWindow();
  ASSERT_TRUE(EventLoopWait::until([&] { return QApplication::activeWindow() == &other; }));
  becomeRunningCopy();
  ASSERT_TRUE(runHelper({link(12)}).finished);
  EXPECT_TRUE(EventLoopWait::until([&] { return QApplication::activeWindow() == Main::instance(); }));
}

// The other start sees the lock held; this process plays the running copy's
// channel with a plain local server, to see exactly what arrives there.
class HeldLockTest : public SingleInstanceTest {
 protected:
  void SetUp() override {
    SingleInstanceTest::SetUp();
    mLock.setStaleLockTime(0);
    ASSERT_TRUE(mLock.tryLock(0));
  }
  QLockFile mLock{lockPath()};
};

TEST_F(HeldLockTest, WithoutALinkTheSecondStartEndsAtOnceAndSaysNothing) {
  QLocalServer channel;
  ASSERT_TRUE(channel.listen(sendinfo::Path()));
  const HelperRun run = runHelper({QStringLiteral("--some-option")});
  ASSERT_TRUE(run.finished);
  EXPECT_EQ(run.exitCode, 0);
  EXPECT_GE(run.stepMs, 0) << run.output.toStdString();
  EXPECT_LT(run.stepMs, 1000);
  EventLoopWait::pump(100);
  EXPECT_FALSE(channel.hasPendingConnections());
}

TEST_F(HeldLockTest, WithNobodyListeningTheSecondStartEndsAtOnce) {
  const HelperRun run = runHelper({QStringLiteral("vivivu://h:9998/12")});
  ASSERT_TRUE(run.finished);
  EXPECT_EQ(run.exitCode, 0);
  EXPECT_GE(run.stepMs, 0) << run.output.toStdString();
  EXPECT_LT(run.stepMs, 1000);
}

TEST_F(HeldLockTest, WhenNobodyAnswersTheWaitEndsAfterFiveSeconds) {
  QLocalServer channel;
  ASSERT_TRUE(channel.listen(sendinfo::Path()));
  QByteArray received;
  QPointer<QLocalSocket> peer;
  QObject::connect(&channel, &QLocalServer::newConnection, [&] {
    peer = channel.nextPendingConnection();
    QObject::connect(peer, &QLocalSocket::readyRead, [&] { received += peer->readAll(); });
  });
  const HelperRun run = runHelper({QStringLiteral("-x"), QStringLiteral("VIVIVU://Host.example:9998/12")});
  ASSERT_TRUE(run.finished);
  EXPECT_EQ(run.exitCode, 0);
  EXPECT_GE(run.stepMs, sendinfo::AnswerWaitMs - 100);
  EXPECT_LT(run.stepMs, sendinfo::AnswerWaitMs + 2000);
  EXPECT_EQ(received, QByteArray("Host.example:9998/12\n"));
}

TEST_F(SingleInstanceTest, ACopyThatDiedLeavesNothingThatBlocksTheNext) {
  {
    QProcess first;
    first.start(QStringLiteral(QH_INSTANCE_HELPER), QStringList{});
    ASSERT_TRUE(EventLoopWait::until([&] { return first.canReadLine(); }, kProcessWaitMs));
    ASSERT_EQ(first.readLine().trimmed(), QByteArray("first"));
    ASSERT_TRUE(QFileInfo::exists(sendinfo::Path()));
    first.kill();
    ASSERT_TRUE(first.waitForFinished(kProcessWaitMs));
  }
  // The dead copy's lock and endpoint are still there.
  ASSERT_TRUE(QFileInfo::exists(lockPath()));
  ASSERT_TRUE(QFileInfo::exists(sendinfo::Path()));

  becomeRunningCopy();
  const HelperRun run = runHelper({link(12)});
  ASSERT_TRUE(run.finished);
  EXPECT_LT(run.stepMs, sendinfo::AnswerWaitMs - 1000);
  const auto room = waitForRoom(1);
  ASSERT_TRUE(room);
  EXPECT_EQ(room->userroomid, 12);
}

// Raw clients against the running copy's channel.
struct LineRefusal {
  const char* name;
  QByteArray bytes;
};

class RefusedLineTest : public SingleInstanceTest, public ::testing::WithParamInterface<LineRefusal> {};

// Writes `bytes` to the channel; returns what came back before the running
// copy closed the connection (or the wait ended). `closed` tells which.
QByteArray exchange(const QByteArray& bytes, bool* closed) {
  QLocalSocket client;
  client.connectToServer(sendinfo::Path());
  if (!client.waitForConnected(1000)) return "no connection";
  QByteArray answer;
  QObject::connect(&client, &QLocalSocket::readyRead, [&] { answer += client.readAll(); });
  client.write(bytes);
  EventLoopWait::until([&] { return client.state() == QLocalSocket::UnconnectedState || answer.endsWith('\n'); }, 2000);
  *closed = client.state() == QLocalSocket::UnconnectedState;
  return answer;
}

TEST_P(RefusedLineTest, ClosesWithoutAnswerOrConnection) {
  becomeRunningCopy();
  bool closed = false;
  EXPECT_EQ(exchange(GetParam().bytes, &closed), QByteArray());
  EXPECT_TRUE(closed);
  EventLoopWait::pump(50);
  EXPECT_TRUE(rooms().empty());
  EXPECT_EQ(mServer.connectionCount(), 0);
}

INSTANTIATE_TEST_SUITE_P(Lines, RefusedLineTest,
                         ::testing::Values(LineRefusal{"NotAnAddress", "bad host!\n"}, LineRefusal{"Empty", "\n"},
                                           LineRefusal{"LetterRoom", "h:9998/lobby\n"},
                                           LineRefusal{"CarriageReturn", "h:9998\r\n"},
                                           LineRefusal{"Utf8", "h\xC3\xA9:9998\n"},
                                           LineRefusal{"Nul", QByteArray("h\0:1\n", 5)},
                                           LineRefusal{"LongLine", QByteArray(257, 'a') + "\n"},
                                           LineRefusal{"LongWithoutLineEnd", QByteArray(300, 'a')}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(SingleInstanceTest, LongestLineIsAnsweredAndLineEndIsAwaited) {
  becomeRunningCopy();
  QLocalSocket client;
  client.connectToServer(sendinfo::Path());
  ASSERT_TRUE(client.waitForConnected(1000));
  const QByteArray host(256 - QByteArray(":1/9").size(), 'a');
  client.write(host + ":1/9");
  EventLoopWait::pump(100);
  EXPECT_EQ(client.state(), QLocalSocket::ConnectedState);
  EXPECT_EQ(client.bytesAvailable(), 0);
  client.write("\n");
  ASSERT_TRUE(EventLoopWait::until([&] { return client.bytesAvailable() >= 5; }));
  EXPECT_EQ(client.readAll(), QByteArray("quit\n"));
  ASSERT_EQ(rooms().size(), 1u);
  EXPECT_EQ(rooms()[0]->Paddy, QString::fromLatin1(host));
  EXPECT_EQ(rooms()[0]->userroomid, 9);
}

TEST_F(SingleInstanceTest, APeerThatKeepsSendingAfterItsLineIsCutOff) {
  becomeRunningCopy();
  QLocalSocket client;
  client.connectToServer(sendinfo::Path());
  ASSERT_TRUE(client.waitForConnected(1000));
  qint64 sent = 0;
  QObject::connect(&client, &QLocalSocket::bytesWritten, [&](qint64 n) { sent += n; });
  const QByteArray chunk(64 * 1024, 'x');
  client.write(QStringLiteral("127.0.0.2:%1/12\n").arg(mServer.port()).toLatin1() + chunk);
  ASSERT_TRUE(EventLoopWait::until(
      [&] { return client.bytesAvailable() > 0 || client.state() == QLocalSocket::UnconnectedState; }));
  // Keeps a megabyte queued for as long as the running copy takes it.
  const bool cut = EventLoopWait::until([&] {
    while (client.state() == QLocalSocket::ConnectedState && client.bytesToWrite() < 1024 * 1024) client.write(chunk);
    return client.state() == QLocalSocket::UnconnectedState;
  });
  EXPECT_TRUE(cut) << sent << " bytes taken";
  // No more than the system's socket buffers hold.
  EXPECT_LT(sent, 8 * 1024 * 1024);
  const auto room = waitForRoom(1);
  ASSERT_TRUE(room);
  EXPECT_EQ(room->userroomid, 12);
}

TEST_F(SingleInstanceTest, AnIdleConnectionIsClosedAfterTheWait) {
  struct RestoreWait {
    ~RestoreWait() { sendinfo::LineWaitMs = 2000; }
  } restore;
  sendinfo::LineWaitMs = 300;
  becomeRunningCopy();
  for (const QByteArray& start : {QByteArray(), QByteArray("127.0.0.2:1")}) {
    QLocalSocket client;
    client.connectToServer(sendinfo::Path());
    ASSERT_TRUE(client.waitForConnected(1000));
    client.write(start);
    EventLoopWait::pump(100);
    EXPECT_EQ(client.state(), QLocalSocket::ConnectedState);
    EXPECT_TRUE(EventLoopWait::until([&] { return client.state() == QLocalSocket::UnconnectedState; }, 3000));
    EXPECT_EQ(client.bytesAvailable(), 0);
  }
  EXPECT_TRUE(rooms().empty());
}

// The descriptors this process has open.
int openDescriptors() {
  const std::filesystem::directory_iterator fds("/proc/self/fd");
  return int(std::distance(begin(fds), end(fds)));
}

TEST_F(SingleInstanceTest, ThousandsOfIdleConnectionsHoldFewDescriptors) {
  constexpr int kClients = 3000;
  rlimit limit{};
  ASSERT_EQ(::getrlimit(RLIMIT_NOFILE, &limit), 0);
  if (limit.rlim_cur < rlim_t(2 * kClients + 512)) {
    limit.rlim_cur = std::min<rlim_t>(limit.rlim_max, rlim_t(2 * kClients + 512));
    ASSERT_EQ(::setrlimit(RLIMIT_NOFILE, &limit), 0);
  }
  if (limit.rlim_cur < rlim_t(kClients + 512)) GTEST_SKIP() << "the descriptor limit is " << limit.rlim_cur;

  becomeRunningCopy();
  const QByteArray path = QFile::encodeName(sendinfo::Path());
  sockaddr_un address{};
  address.sun_family = AF_UNIX;
  ASSERT_LT(size_t(path.size()), sizeof address.sun_path);
  std::memcpy(address.sun_path, path.constData(), size_t(path.size()));
  const int before = openDescriptors();
  std::vector<int> clients;
  struct CloseClients {
    std::vector<int>& fds;
    ~CloseClients() {
      for (int fd : fds) ::close(fd);
    }
  } closeClients{clients};
  for (int i = 0; i < kClients; ++i) {
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
    ASSERT_GE(fd, 0) << "client " << i;
    clients.push_back(fd);
    // A full backlog says "try again" until the running copy accepts.
    bool connected = false;
    EventLoopWait::until([&] {
      connected = ::connect(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0;
      return connected || errno != EAGAIN;
    });
    ASSERT_TRUE(connected) << "client " << i << ": " << std::strerror(errno);
  }
  // What the running copy holds beyond the clients' own descriptors.
  const auto held = [&] { return openDescriptors() - before - kClients; };
  EXPECT_TRUE(EventLoopWait::until([&] { return held() <= sendinfo::MaxWaitingPeers; }))
      << held() << " descriptors held for " << kClients << " idle connections";
  EventLoopWait::pump(200);
  EXPECT_LE(held(), sendinfo::MaxWaitingPeers);
}

TEST_F(SingleInstanceTest, APeerOfAnotherUserIsRefused) {
  becomeRunningCopy();
  sendinfo::SetPeerUidForTesting(uint(::getuid()) + 1);
  bool closed = false;
  EXPECT_EQ(exchange(QStringLiteral("127.0.0.2:%1/12\n").arg(mServer.port()).toLatin1(), &closed), QByteArray());
  EXPECT_TRUE(closed);
  EventLoopWait::pump(50);
  EXPECT_TRUE(rooms().empty());

  sendinfo::SetPeerUidForTesting(uint(::getuid()));
  EXPECT_EQ(exchange(QStringLiteral("127.0.0.2:%1/12\n").arg(mServer.port()).toLatin1(), &closed),
            QByteArray("quit\n"));
}

TEST(RefusedStart, WithoutInterfaceGraphicsTheProgramSaysSoAndWritesNothing) {
  // The program copied where no resource folder stands beside it.
  QTemporaryDir programDir;
  const QString program = QDir(programDir.path()).filePath(QStringLiteral("quillhaven"));
  ASSERT_TRUE(QFile::copy(QStringLiteral(QH_INSTANCE_HELPER), program));
  QTemporaryDir home;
  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  const QString root = home.path();
  env.insert(QStringLiteral("HOME"), root);
  env.insert(QStringLiteral("XDG_CONFIG_HOME"), root + QStringLiteral("/config"));
  env.insert(QStringLiteral("XDG_DATA_HOME"), root + QStringLiteral("/data"));
  env.insert(QStringLiteral("XDG_CACHE_HOME"), root + QStringLiteral("/cache"));
  ASSERT_TRUE(QDir().mkpath(root + QStringLiteral("/run")));
  QFile(root + QStringLiteral("/run"))
      .setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
  env.insert(QStringLiteral("XDG_RUNTIME_DIR"), root + QStringLiteral("/run"));
  QProcess process;
  process.setProcessEnvironment(env);
  process.start(program, {QStringLiteral("--open")});
  ASSERT_TRUE(EventLoopWait::until([&] { return process.state() == QProcess::NotRunning; }, kProcessWaitMs));
  EXPECT_EQ(process.exitCode(), 0);
  const QString output = QString::fromUtf8(process.readAllStandardOutput());
  EXPECT_TRUE(
      output.contains(QStringLiteral("message: Resource Files were not found, looks like you need to re-install.\n")))
      << output.toStdString();
  // No settings, no session log, no per-user data folder.
  EXPECT_FALSE(QDir(root + QStringLiteral("/config/Quillhaven 5")).exists());
  EXPECT_FALSE(QDir(root + QStringLiteral("/data/Quillhaven 5")).exists());
  EXPECT_FALSE(QDir(root + QStringLiteral("/Documents/Quillhaven")).exists());
}

}  // namespace
