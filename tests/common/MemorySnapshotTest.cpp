#include "common/CrashRing.h"
#include "common/LiveCounter.h"
#include "common/MemorySnapshot.h"
#include "common/StallWatch.h"
#include "net/HTTP11Socket.h"
#include "net/POSIXSocket.h"
#include "platform/win32/ProcessMemory.h"
#include "tests/support/DiagnosticsFixture.h"

#include <QApplication>
#include <QRegularExpression>

#include <gtest/gtest.h>

using namespace Globals;

namespace {

std::string S(const QString& s) { return s.toStdString(); }

// A status text as the kernel writes it.
const char* const kStatus =
    "Name:\tquillhaven\n"
    "VmPeak:\t 2200000 kB\n"
    "VmSize:\t 2097152 kB\n"
    "VmHWM:\t  600000 kB\n"
    "VmRSS:\t  512000 kB\n"
    "RssAnon:\t  300000 kB\n"
    "RssFile:\t  200000 kB\n"
    "VmSwap:\t    7679 kB\n"
    "Threads:\t8\n";

void FakeStatus(const char* text) {
  Win32::SetProcStatusReader([text](std::string& out) {
    if (!text) return false;
    out = text;
    return true;
  });
}

}  // namespace

using MemorySnapshotLine = DiagnosticsTest;

TEST_F(MemorySnapshotLine, AllZeroFiguresGiveTheCompleteLine) {
  MemoryFigures f;
  f.va = MemoryFigures::AddressSpace{};
  f.process = MemoryFigures::Process{};
  f.rooms = MemoryFigures::Rooms{};
  EXPECT_EQ(S(FormatMemoryLine(f, QStringLiteral("minute"))),
            "va=0/0MB priv=0MB ws=0MB gdi=0 user=0 props=0 obj=0 heap=0MB http=0 posix=0 held=0 "
            "tabs=0 usr=0 door=0 gif=0 webp=0 dec=0 rdr=0 vid=0 web=0 filer=0 stalls=0 worst=0ms "
            "(minute)");
}

TEST_F(MemorySnapshotLine, MegabytesAreTruncated) {
  MemoryFigures f;
  f.process = MemoryFigures::Process{300ull * 1048576 + 1048575, 1048575, 7, 3};
  f.heapBytes = 1048576 + 524288;  // 1.5 MiB
  const QString line = FormatMemoryLine(f, QStringLiteral("room"));
  EXPECT_EQ(S(line),
            "priv=300MB ws=0MB gdi=7 user=3 props=0 obj=0 heap=1MB http=0 posix=0 held=0 "
            "stalls=0 worst=0ms (room)");
}

TEST_F(MemorySnapshotLine, ProcessFiguresComeFromTheKernelStatus) {
  FakeStatus(kStatus);
  const QString line = MemorySnapshot(QStringLiteral("room"));
  // VmSize 2 GiB of the 47-bit address space; RssAnon + VmSwap = 300.46 MiB.
  EXPECT_TRUE(line.startsWith(QStringLiteral("va=2048/134217728MB priv=300MB ws=500MB gdi=0 user="))) << S(line);
  const qsizetype widgets = QApplication::allWidgets().size();
  EXPECT_TRUE(line.contains(QStringLiteral(" user=%1 props=").arg(widgets))) << S(line);
}

TEST_F(MemorySnapshotLine, EachFailedQueryDropsOnlyItsOwnFields) {
  // Without a working set the process query fails: straight from va to props.
  FakeStatus("VmSize:\t1048576 kB\nRssAnon:\t100 kB\n");
  EXPECT_TRUE(MemorySnapshot(QStringLiteral("room")).startsWith(QStringLiteral("va=1024/134217728MB props=")));
  // Without VmSize the address space goes, the process figures stay.
  FakeStatus("VmRSS:\t2048 kB\nRssAnon:\t1024 kB\n");
  EXPECT_TRUE(MemorySnapshot(QStringLiteral("room")).startsWith(QStringLiteral("priv=1MB ws=2MB gdi=")));
  // No status at all.
  FakeStatus(nullptr);
  EXPECT_TRUE(MemorySnapshot(QStringLiteral("room")).startsWith(QStringLiteral("props=")));
}

TEST_F(MemorySnapshotLine, WithoutAMainWindowTheRoomFieldsAreLeftOut) {
  FakeStatus(nullptr);
  const QString line = MemorySnapshot(QStringLiteral("room"));
  EXPECT_FALSE(line.contains(QStringLiteral("tabs=")));
  EXPECT_FALSE(line.contains(QStringLiteral("gif=")));
  EXPECT_TRUE(line.endsWith(QStringLiteral(" held=0 stalls=0 worst=0ms (room)"))) << S(line);
}

TEST_F(MemorySnapshotLine, PropsHeldRequestsAndRoomsComeFromTheHost) {
  FakeStatus(nullptr);
  mHostFigures.props = 7;
  mHostFigures.held = 2;
  mHostFigures.rooms = MemoryFigures::Rooms{2, 6, 3, 1, 2, 3, 4, 5, 2, 1};
  QString line = MemorySnapshot(QStringLiteral("room"));
  EXPECT_TRUE(line.startsWith(QStringLiteral("props=7 "))) << S(line);
  EXPECT_TRUE(line.contains(QStringLiteral(" held=2 stalls="))) << S(line);  // no main window: no rooms

  mMain.exists = true;
  line = MemorySnapshot(QStringLiteral("room"));
  EXPECT_TRUE(
      line.contains(QStringLiteral(" held=2 tabs=2 usr=6 door=3 gif=1 webp=2 dec=3 rdr=4 vid=5 web=2 filer=1 stalls=")))
      << S(line);
}

TEST_F(MemorySnapshotLine, OnlyTheMinuteLineRestartsTheStallFigures) {
  FakeStatus(nullptr);
  AppActive = true;
  StallTick();
  mClock.advanceMs(800);
  StallTick();
  mClock.advanceMs(400);
  StallTick();
  const QString stalls = QStringLiteral(" stalls=2 worst=700ms (");
  EXPECT_TRUE(MemorySnapshot(QStringLiteral("room")).contains(stalls));
  EXPECT_TRUE(MemorySnapshot(QStringLiteral("room")).contains(stalls));
  EXPECT_TRUE(MemorySnapshot(QStringLiteral("minute")).contains(stalls));
  EXPECT_TRUE(MemorySnapshot(QStringLiteral("room")).endsWith(QStringLiteral(" stalls=0 worst=0ms (room)")));
}

TEST_F(MemorySnapshotLine, CountsSocketsAndLiveObjects) {
  FakeStatus(nullptr);
  const auto field = [](const QString& line, const char* name) {
    const auto m = QRegularExpression(QStringLiteral("\\b%1=(\\d+)").arg(QLatin1String(name))).match(line);
    return m.hasMatch() ? m.captured(1).toLongLong() : -1;
  };
  const QString before = MemorySnapshot(QStringLiteral("room"));
  HTTP11Socket one;
  HTTP11Socket other;
  POSIXSocket posix;
  const QString after = MemorySnapshot(QStringLiteral("room"));
  EXPECT_TRUE(after.contains(QStringLiteral(" http=2 posix=1 held=0 "))) << S(after);
  EXPECT_EQ(field(after, "obj") - field(before, "obj"), 3);  // two HTTP, one POSIX
}

TEST_F(MemorySnapshotLine, LogMemoryWritesTheConsoleWhenOnAndAlwaysTheRing) {
  FakeStatus(nullptr);
  SetLastMemoryLineTime(0);  // a memory line would be due
  LogMemory(QStringLiteral("room"));
  EXPECT_TRUE(mMain.debugConsole.empty());
  QStringList lines = DumpLines();
  ASSERT_EQ(lines.size(), 1);  // the MEM entry starts no minute line of its own
  EXPECT_TRUE(lines[0].contains(QStringLiteral("] [MEM] props=")));
  EXPECT_TRUE(lines[0].endsWith(QStringLiteral(" (room)")));

  mMain.exists = true;
  mMain.DebugEnabled = true;
  LogMemory(QStringLiteral("room"));
  ASSERT_EQ(mMain.debugConsole.size(), 1u);
  EXPECT_EQ(mMain.debugConsole[0].category, 0);  // the plain line: no category filter
  EXPECT_TRUE(mMain.debugConsole[0].text.startsWith(QStringLiteral("[MEM] props=")));
  EXPECT_EQ(mMain.debugConsole[0].colour, QColor(0x00, 0xAA, 0xFF));
}

namespace censustest {
struct Alpha : LiveCounter<Alpha> {};
struct Beta : LiveCounter<Beta> {};
struct Gamma : LiveCounter<Gamma> {};
struct Delta : LiveCounter<Delta> {};
}  // namespace censustest

TEST_F(MemorySnapshotLine, CensusListsTheClassesWithMostLiveObjectsFirst) {
  using namespace censustest;
  { Delta gone; }  // a class whose objects are all gone is not listed
  std::vector<Alpha> alphas(1);
  std::vector<Beta> betas(3);
  std::vector<Gamma> gammas(2);
  EXPECT_EQ(S(ObjectCensus(25)), "censustest::Beta=3 censustest::Gamma=2 censustest::Alpha=1");
  EXPECT_EQ(S(ObjectCensus(2)), "censustest::Beta=3 censustest::Gamma=2");
  EXPECT_EQ(LiveObjects::Live(u"censustest::Beta"), 3);
  EXPECT_EQ(LiveObjects::Live(u"censustest::Delta"), 0);
  EXPECT_EQ(LiveObjects::Live(u"censustest::NeverMade"), 0);
  EXPECT_EQ(ObjectCensus(0), QString());
  EXPECT_EQ(ObjectCensus(-3), QString());
  // Copies count; equal counts are listed in name order.
  std::vector<Alpha> more = alphas;
  more.push_back(alphas[0]);
  EXPECT_EQ(S(ObjectCensus(25)), "censustest::Alpha=3 censustest::Beta=3 censustest::Gamma=2");
}
