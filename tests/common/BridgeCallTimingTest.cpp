#include "common/BridgeCallTiming.h"
#include "common/CrashRing.h"
#include "tests/support/DiagnosticsFixture.h"
#include "tests/support/FileReadBack.h"

#include <QFile>

#include <gtest/gtest.h>

using namespace Globals;

namespace {
std::string S(const QString& s) { return s.toStdString(); }
}  // namespace

class BridgeCallTiming : public DiagnosticsTest {};

TEST_F(BridgeCallTiming, NestedCallsEndInnermostFirstWithTheirDurations) {
  WV2CallEnter(QStringLiteral("WV2_CreateView"));
  EXPECT_TRUE(WV2CallInProgress());
  mClock.advanceMs(5);
  WV2CallEnter(QStringLiteral("WV2_NavigateView"));
  mClock.advanceMs(12.9);
  WV2CallLeave();
  EXPECT_TRUE(WV2CallInProgress());
  mClock.advanceMs(30);
  WV2CallLeave();
  EXPECT_FALSE(WV2CallInProgress());

  const QStringList lines = DumpLines();
  ASSERT_EQ(lines.size(), 4);
  // The enter line is logged before its own call is on the stack.
  EXPECT_TRUE(lines[0].endsWith(QStringLiteral("] [WEB] [WV2] > WV2_CreateView"))) << S(lines[0]);
  EXPECT_TRUE(lines[1].endsWith(QStringLiteral("] [WEB] {in WV2_CreateView} [WV2] > WV2_NavigateView")));
  EXPECT_TRUE(lines[2].endsWith(QStringLiteral("] [WEB] {in WV2_CreateView} [WV2] < WV2_NavigateView 12 ms")))
      << S(lines[2]);
  EXPECT_TRUE(lines[3].endsWith(QStringLiteral("] [WEB] [WV2] < WV2_CreateView 47 ms"))) << S(lines[3]);
}

TEST_F(BridgeCallTiming, LeavingWithNoOpenCallDoesNothing) {
  WV2CallLeave();
  EXPECT_FALSE(WV2CallInProgress());
  EXPECT_TRUE(DumpLines().isEmpty());
}

TEST_F(BridgeCallTiming, TheRingFileIsWrittenOnEnteringAndOnLeaving) {
  const QString file = LogsPath(QStringLiteral("crashring.log"));
  WV2CallEnter(QStringLiteral("WV2_DestroyView"));
  EXPECT_TRUE(FileReadBack::text(file).endsWith(QStringLiteral("[WV2] > WV2_DestroyView")));
  QFile::remove(file);
  WV2CallLeave();
  EXPECT_TRUE(FileReadBack::text(file).endsWith(QStringLiteral("[WV2] < WV2_DestroyView 0 ms")));
}

TEST_F(BridgeCallTiming, BridgeLinesReachTheDebugConsoleInGreen) {
  mMain.exists = true;
  mMain.DebugEnabled = true;
  WV2CallEnter(QStringLiteral("WV2_CreateViewComposition"));
  WV2CallLeave();
  ASSERT_EQ(mMain.debugConsole.size(), 2u);
  EXPECT_EQ(mMain.debugConsole[0].category, DebugCat::WEB);
  EXPECT_EQ(mMain.debugConsole[0].text, QStringLiteral("[WV2] > WV2_CreateViewComposition"));
  EXPECT_EQ(mMain.debugConsole[1].colour, QColor(0x00, 0xFF, 0x00));
}
