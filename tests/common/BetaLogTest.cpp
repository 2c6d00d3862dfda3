#include "common/BetaLog.h"
#include "common/CrashRing.h"
#include "tests/support/DiagnosticsFixture.h"
#include "tests/support/FileReadBack.h"

#include <QFileInfo>

#include <gtest/gtest.h>

using namespace Globals;

namespace {
std::string S(const QString& s) { return s.toStdString(); }
}  // namespace

class BetaLogTest : public DiagnosticsTest {
 protected:
  QString DesktopFile() const { return mHome->desktop() + QStringLiteral("/Quillhaven_betadebug.log"); }
};

TEST_F(BetaLogTest, WithBetaModeOffOnlyTheRingAndTheDebugConsoleSeeTheLine) {
  const QColor green(0, 0xFF, 0);
  BetaLog(QStringLiteral("script alarm"), green);
  mMain.exists = true;
  mMain.DebugEnabled = true;
  BetaLog(QStringLiteral("second alarm"), green);
  const QStringList lines = DumpLines();
  ASSERT_EQ(lines.size(), 2);
  EXPECT_TRUE(lines[0].endsWith(QStringLiteral("] [BETA] script alarm")));
  ASSERT_EQ(mMain.debugConsole.size(), 1u);
  EXPECT_EQ(mMain.debugConsole[0].category, 1);
  EXPECT_EQ(mMain.debugConsole[0].text, QStringLiteral("second alarm"));
  EXPECT_EQ(mMain.debugConsole[0].colour, green);
  EXPECT_TRUE(mMain.betaConsole.empty());
  EXPECT_FALSE(QFileInfo::exists(DesktopFile()));
}

TEST_F(BetaLogTest, WithBetaModeOnTheDesktopFileIsCreatedThenAppendedTo) {
  mMain.exists = true;
  mMain.BetaDebugEnabled = true;
  mClock.advanceMs(40);
  BetaLog(QStringLiteral("first"), QColor(1, 2, 3));
  const QString firstTime = ExpectedTime();
  mClock.advanceMs(1500);
  BetaLog(QStringLiteral("second"));
  const QStringList lines = FileReadBack::lines(DesktopFile());
  ASSERT_EQ(lines.size(), 2);
  EXPECT_EQ(S(lines[0]), S(firstTime + QStringLiteral(" first")));
  EXPECT_EQ(S(lines[1]), S(ExpectedTime() + QStringLiteral(" second")));
  EXPECT_TRUE(FileReadBack::bytes(DesktopFile()).endsWith("second\n"));
  ASSERT_EQ(mMain.betaConsole.size(), 2u);
  EXPECT_EQ(mMain.betaConsole[0].colour, QColor(1, 2, 3));
  EXPECT_TRUE(mMain.debugConsole.empty());  // the debug console is off

  // A later session appends after what is there.
  ASSERT_TRUE(FileReadBack::write(DesktopFile(), "earlier text\n"));
  BetaLog(QStringLiteral("third"));
  EXPECT_EQ(FileReadBack::lines(DesktopFile()).size(), 2);
  EXPECT_TRUE(FileReadBack::text(DesktopFile()).startsWith(QStringLiteral("earlier text\n")));
}

TEST_F(BetaLogTest, SecretValuesNeverReachTheDesktopFile) {
  mMain.exists = true;
  mMain.BetaDebugEnabled = true;
  BetaLog(QStringLiteral("sent password=hunter2 to host"));
  const QString text = FileReadBack::text(DesktopFile());
  EXPECT_FALSE(text.contains(QStringLiteral("hunter2")));
  EXPECT_TRUE(text.contains(QStringLiteral("sent password=[redacted] to host")));
}

TEST_F(BetaLogTest, TheDesktopFileStopsGrowingAtSixteenMebibytes) {
  mMain.exists = true;
  mMain.BetaDebugEnabled = true;
  ASSERT_TRUE(FileReadBack::write(DesktopFile(), QByteArray(kBetaLogMaxBytes - 1, 'a')));
  BetaLog(QStringLiteral("fits"));
  const qint64 grown = QFileInfo(DesktopFile()).size();
  EXPECT_GT(grown, kBetaLogMaxBytes - 1);
  BetaLog(QStringLiteral("dropped"));
  EXPECT_EQ(QFileInfo(DesktopFile()).size(), grown);
  // The ring still has both.
  EXPECT_EQ(DumpLines().size(), 2);
}

TEST_F(BetaLogTest, WatchdogStartsOnceCountsAliveTicksAndStops) {
  BetaWatchdogStart();
  QTimer* timer = BetaWatchdogTimer();
  ASSERT_NE(timer, nullptr);
  EXPECT_EQ(timer->interval(), 2000);
  EXPECT_FALSE(timer->isSingleShot());
  EXPECT_TRUE(timer->isActive());

  BetaWatchdogTick();  // no main window: nothing
  mMain.exists = true;
  BetaWatchdogTick();  // beta mode off: nothing
  EXPECT_EQ(BetaTickCount(), 0);
  mMain.BetaDebugEnabled = true;
  BetaWatchdogTick();
  BetaWatchdogTick();
  EXPECT_EQ(BetaTickCount(), 2);
  const QStringList lines = FileReadBack::lines(DesktopFile());
  ASSERT_EQ(lines.size(), 2);
  EXPECT_TRUE(lines[1].endsWith(QStringLiteral(" [ALIVE] tick=2")));
  ASSERT_EQ(mMain.betaConsole.size(), 2u);
  EXPECT_EQ(mMain.betaConsole[0].colour, QColor(0x66, 0xBB, 0x66));

  // Starting again keeps the one timer and restarts the count.
  BetaWatchdogStart();
  EXPECT_EQ(BetaWatchdogTimer(), timer);
  EXPECT_EQ(BetaTickCount(), 0);

  BetaWatchdogStop();
  EXPECT_EQ(BetaWatchdogTimer(), nullptr);
  EXPECT_FALSE(timer->isActive());
  BetaWatchdogStop();  // not running: nothing happens
  EXPECT_EQ(BetaWatchdogTimer(), nullptr);
}
