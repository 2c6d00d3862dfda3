// The main window's timed work and the user script: the idle event once per
// idle spell in every room, the staggered connecting of restored tabs, and
// Cyborg.txt parsed into the handlers every room runs.
#include "common/AppInfo.h"
#include "common/CrashRing.h"
#include "common/Dictionary.h"
#include "common/Pref.h"
#include "platform/win32/LastInput.h"
#include "room/Main.h"
#include "room/RuzuduZizodezizi.h"
#include "room/TheRoom.h"
#include "tests/support/EventLoopWait.h"
#include "tests/support/TempHome.h"
#include "tests/support/TestClock.h"
#include "tests/support/TestNetwork.h"
#include "tests/support/TestVivivuServer.h"
#include "tests/ui/MainWindowTabs.h"
#include "ui/tabbar/CustomTabPanelTabs.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

namespace {

class MainWindowRoomsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    mMain = Main::instance();
    reset();
  }
  void TearDown() override {
    mMain->StopTabAutoConnect();
    reset();
    mMain->CyborgIpt.reset();
  }
  void reset() { ResetMainWindowTabs(*mMain); }
  Main* mMain = nullptr;
};

// The idle watch reads these.
class FakeInputClock {
 public:
  FakeInputClock() {
    Win32::SetInputClockForTests([this] { return tick; }, [this] { return lastInput; });
  }
  ~FakeInputClock() { Win32::SetInputClockForTests({}, {}); }
  Win32::DWORD tick = 0;
  Win32::DWORD lastInput = 0;
};

TEST_F(MainWindowRoomsTest, IdleRunsOncePerRoomPerSpellOfMoreThanTenMinutes) {
  mMain->ROOMappend(false);
  mMain->ROOMappend(false);
  for (const auto& room : mMain->roomarray) room->serverflags = 0x0002;  // user scripts allowed
  // Each run marks its room's chat string.
  ASSERT_TRUE(mMain->parseCYBORG(QStringLiteral("ON IDLE { \"idle\" CHATSTR = }")));
  ASSERT_TRUE(mMain->CyborgIpt);
  std::vector<qint64> runs(3, 0);
  FakeInputClock clock;
  const auto tick = [&] {
    for (const auto& room : mMain->roomarray) room->chatstr.clear();
    mMain->keyholding_Action();
    for (std::size_t i = 0; i < 3; ++i)
      if (mMain->roomarray[i]->chatstr == QStringLiteral("idle")) ++runs[i];
  };
  clock.lastInput = 0xFFFFFF00u;  // the tick count wraps during the spell
  struct Step {
    Win32::DWORD tick;
    qint64 runs;
  };
  const Step steps[] = {
      {0xFFFFFF00u + 600000u, 0},  // exactly ten minutes is not idle
      {0xFFFFFF00u + 600001u, 1},
      {0xFFFFFF00u + 7200000u, 1},  // the same spell
  };
  for (const Step& s : steps) {
    clock.tick = s.tick;
    tick();
    EXPECT_EQ(runs, std::vector<qint64>(3, s.runs)) << s.tick;
  }
  EXPECT_TRUE(mMain->idle);
  clock.lastInput = clock.tick;  // input ends the spell
  tick();
  EXPECT_FALSE(mMain->idle);
  clock.tick += 600001u;
  tick();
  EXPECT_EQ(runs, std::vector<qint64>(3, 2));
}

class UserScriptTest : public MainWindowRoomsTest {
 protected:
  void SetUp() override {
    MainWindowRoomsTest::SetUp();
    mFolder = AppInfo::SetUpUserSupport();
    ASSERT_FALSE(mFolder.isEmpty());
    QFile::remove(cyborgPath());
  }
  void TearDown() override {
    QDir(mFolder).rmdir(QStringLiteral("Cyborg.txt"));
    QFile::remove(cyborgPath());
    MainWindowRoomsTest::TearDown();
  }
  [[nodiscard]] QString cyborgPath() const { return QDir(mFolder).filePath(QStringLiteral("Cyborg.txt")); }
  void write(const QByteArray& text) const {
    QFile file(cyborgPath());
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(text);
  }
  TempHome mHome;
  QString mFolder;
};

TEST_F(UserScriptTest, TheFileOrAGivenTextBecomesTheHandlerTable) {
  EXPECT_FALSE(mMain->parseCYBORG(QString()));  // no file
  EXPECT_FALSE(mMain->CyborgIpt);
  EXPECT_TRUE(mMain->parseCYBORG(QStringLiteral("ON SIGNON { } ON LEAVE { }")));  // no file needed
  ASSERT_TRUE(mMain->CyborgIpt);
  const auto given = mMain->CyborgIpt;
  EXPECT_EQ(given->Count(), 2);
  EXPECT_FALSE(mMain->parseCYBORG(QString()));
  EXPECT_EQ(mMain->CyborgIpt, given);  // a failed read keeps the table

  write("# comment\r\nON ENTER { \"hi\" CHATSTR = }\r\n");
  EXPECT_TRUE(mMain->parseCYBORG(QString()));
  ASSERT_TRUE(mMain->CyborgIpt);
  EXPECT_NE(mMain->CyborgIpt, given);

  write("");
  EXPECT_TRUE(mMain->parseCYBORG(QString()));
  ASSERT_TRUE(mMain->CyborgIpt);
  EXPECT_EQ(mMain->CyborgIpt->Count(), 0);
}

TEST_F(UserScriptTest, ASyntaxErrorLeavesNoHandlers) {
  ASSERT_TRUE(mMain->parseCYBORG(QStringLiteral("ON ENTER { }")));
  // A room script was the last this room's host parsed: the error is still
  // the user script's.
  mMain->currentroom->DaveveViridaz->isRoomScript = true;
  EXPECT_TRUE(mMain->parseCYBORG(QStringLiteral("ON ENTER { \"unterminated }")));
  EXPECT_FALSE(mMain->CyborgIpt);
  EXPECT_FALSE(mMain->currentroom->DaveveViridaz->isRoomScript);
}

TEST_F(UserScriptTest, AnUnreadableFileIsLoggedAndKeepsTheTable) {
  ASSERT_TRUE(mMain->parseCYBORG(QStringLiteral("ON ENTER { }")));
  const auto kept = mMain->CyborgIpt;
  // A folder of that name exists but cannot be read as a file, whoever runs
  // the test.
  ASSERT_TRUE(QDir(mFolder).mkdir(QStringLiteral("Cyborg.txt")));
  Globals::CrashRingReset();
  EXPECT_FALSE(mMain->parseCYBORG(QString()));
  EXPECT_EQ(mMain->CyborgIpt, kept);
  EXPECT_EQ(Globals::CrashRingEntries().filter(QStringLiteral("Cyborg.txt could not be read (")).size(), 1);
}

// Restored tabs pointed at the scripted server, which greets nobody: each
// connection stays silent.
class AutoConnectTest : public MainWindowRoomsTest {
 protected:
  void SetUp() override {
    MainWindowRoomsTest::SetUp();
    ASSERT_TRUE(mServer.listen());
    Pref::rememberTabs = true;
    Pref::autoConnectTabs = true;
  }
  void TearDown() override {
    MainWindowRoomsTest::TearDown();
    Pref::rememberTabs = false;
    Pref::autoConnectTabs = false;
    Pref::savedTabs.clear();
  }
  void restore(int tabs) {
    Pref::savedTabs.clear();
    for (int i = 0; i < tabs; ++i)
      Pref::savedTabs << QStringLiteral("S%1\tvivivu://127.0.0.2:%2/%3\tAnn\t\t0\t0").arg(i).arg(mServer.port()).arg(i);
    ASSERT_EQ(mMain->RestoreTabSession(), tabs);
  }
  TestVivivuServer mServer;
  TestAllowList mAllow{{QHostAddress(QStringLiteral("127.0.0.2"))}};
  TestClock mClock;
};

TEST_F(AutoConnectTest, OnlyWithBothSettingsAndATabWithAHost) {
  Pref::autoConnectTabs = false;
  restore(1);
  mMain->StartTabAutoConnect();
  EXPECT_TRUE(mMain->mAutoConnectQueue.empty());
  EXPECT_FALSE(mMain->mAutoConnectTimer && mMain->mAutoConnectTimer->isActive());
  Pref::autoConnectTabs = true;
  mMain->currentroom->Paddy.clear();
  mMain->StartTabAutoConnect();
  EXPECT_FALSE(mMain->mAutoConnectTimer && mMain->mAutoConnectTimer->isActive());
}

TEST_F(AutoConnectTest, TabsConnectOneAtATimeAndASilentServerHoldsTheTurnThirtySeconds) {
  restore(3);
  mMain->StartTabAutoConnect();
  ASSERT_TRUE(mMain->mAutoConnectTimer && mMain->mAutoConnectTimer->isActive());
  EXPECT_EQ(mMain->mAutoConnectTimer->interval(), 500);
  EXPECT_EQ(mServer.connectionCount(), 0);

  mMain->TabAutoConnectTick();
  const auto first = mMain->roomarray[0];
  EXPECT_EQ(mMain->mAutoConnectRoom, first);
  EXPECT_EQ(mMain->currentroom, first);
  ASSERT_TRUE(EventLoopWait::until([&] { return mServer.connectionCount() == 1; }));

  // Silent: the turn lasts 1800 ticks.
  mClock.advanceMs(29900);
  mMain->TabAutoConnectTick();
  EXPECT_EQ(mMain->mAutoConnectRoom, first);
  mClock.advanceMs(200);
  mMain->TabAutoConnectTick();
  EXPECT_EQ(mMain->mAutoConnectRoom, mMain->roomarray[1]);
  EXPECT_EQ(mMain->currentroom, mMain->roomarray[1]);
  ASSERT_TRUE(EventLoopWait::until([&] { return mServer.connectionCount() == 2; }));

  // A closed tab is passed over without a connection.
  mMain->CustomTabPanelTabs1->removeTab(2);
  mMain->mAutoConnectRoom->fullyloggedin = true;
  mMain->TabAutoConnectTick();
  EXPECT_FALSE(mMain->mAutoConnectRoom);
  EXPECT_FALSE(mMain->mAutoConnectTimer->isActive());
  EXPECT_EQ(mMain->currentroom, mMain->roomarray[0]);
  EventLoopWait::pump(100);
  EXPECT_EQ(mServer.connectionCount(), 2);
}

}  // namespace
