#include "app/DiagnosticsHookup.h"
#include "common/BetaLog.h"
#include "common/CrashRing.h"
#include "common/MemorySnapshot.h"
#include "room/Main.h"
#include "room/TheRoom.h"
#include "tests/support/DiagnosticsFixture.h"
#include "windows/BetaDebugConsole.h"
#include "windows/ConsoleTextArea.h"
#include "windows/DebugConsole.h"

#include <QTextBlock>
#include <QTextDocument>
#include <QTextEdit>

#include <gtest/gtest.h>

using namespace Globals;

namespace {
std::string S(const QString& s) { return s.toStdString(); }

QStringList Blocks(QTextEdit* edit) {
  if (edit->document()->isEmpty()) return {};
  return edit->toPlainText().split(u'\n');
}
}  // namespace

// The diagnostics wired to the real main window and consoles.
class DiagnosticsWindows : public DiagnosticsTest {
 protected:
  DiagnosticsWindows() { DiagnosticsHookup::Install(); }
  ~DiagnosticsWindows() override {
    // The windows go with the test (deleted through their QObject base).
    delete static_cast<QObject*>(DebugConsole::existing());
    delete static_cast<QObject*>(BetaDebugConsole::existing());
    delete static_cast<QObject*>(Main::existing());
  }
  // The clock part "[HH:mm:ss] " of a console line now.
  QString Stamp() const { return u'[' + ExpectedTime().left(8) + QStringLiteral("] "); }
};

TEST_F(DiagnosticsWindows, LoggingNeverCreatesTheMainWindowOrAnIdleConsole) {
  DebugLog(QStringLiteral("early start-up"));
  LogMemory(QStringLiteral("room"));
  EXPECT_EQ(Main::existing(), nullptr);
  Main::instance();
  DebugLog(QStringLiteral("debugging off"));
  EXPECT_EQ(DebugConsole::existing(), nullptr);
  EXPECT_EQ(DumpLines().size(), 3);
}

TEST_F(DiagnosticsWindows, ConsoleShowsStampedLinesInTheirColours) {
  Main::instance()->DebugEnabled = true;
  mClock.advanceMs(500);
  DebugLog(QStringLiteral("<b>not bold</b>"), QColor(0xFF, 0x00, 0x00));
  DebugLogCat(DebugCat::UI, QStringLiteral("menu opened"), QColor(0x00, 0x80, 0x00));
  DebugLogCat(DebugCat::NET, QStringLiteral("connected"));
  DebugConsole* console = DebugConsole::existing();
  ASSERT_NE(console, nullptr);
  const QStringList blocks = Blocks(console->TextArea);
  ASSERT_EQ(blocks.size(), 3);
  EXPECT_EQ(S(blocks[0]), S(Stamp() + QStringLiteral("<b>not bold</b>")));
  EXPECT_EQ(S(blocks[1]), S(Stamp() + QStringLiteral("[UI ] menu opened")));
  EXPECT_EQ(S(blocks[2]), S(Stamp() + QStringLiteral("[NET] connected")));
  const QTextBlock first = console->TextArea->document()->firstBlock();
  EXPECT_EQ(first.begin().fragment().charFormat().foreground().color(), QColor(0xFF, 0x00, 0x00));
  EXPECT_EQ(first.next().begin().fragment().charFormat().foreground().color(), QColor(0x00, 0x80, 0x00));
}

TEST_F(DiagnosticsWindows, CategoryPrefixesAndFilter) {
  const char* const prefixes[] = {"[USR] ", "[HOT] ", "[NET] ", "[GFX] ", "[WEB] ", "[IPT] ", "[UI ] ", "[BOO] "};
  for (qint64 c = 1; c <= 8; ++c) EXPECT_EQ(DebugConsole::CategoryPrefix(c), QLatin1String(prefixes[c - 1])) << c;

  Main::instance()->DebugEnabled = true;
  DebugConsole* console = DebugConsole::instance();
  console->SetCategoryEnabled(DebugCat::HOT, false);
  EXPECT_FALSE(console->IsCategoryEnabled(DebugCat::HOT));
  EXPECT_TRUE(console->IsCategoryEnabled(DebugCat::NET));
  DebugLogCat(DebugCat::HOT, QStringLiteral("spot moved"));
  DebugLogCat(9, QStringLiteral("unknown category"));
  DebugLogCat(0, QStringLiteral("no category"));
  DebugLogCat(DebugCat::BOO, QStringLiteral("starting"));
  const QStringList blocks = Blocks(console->TextArea);
  ASSERT_EQ(blocks.size(), 1);
  EXPECT_TRUE(blocks[0].endsWith(QStringLiteral("[BOO] starting")));
  EXPECT_EQ(DumpLines().size(), 4);  // the ring has every one of them
  console->SetCategoryEnabled(DebugCat::HOT, true);
  DebugLogCat(DebugCat::HOT, QStringLiteral("spot moved again"));
  EXPECT_EQ(Blocks(console->TextArea).size(), 2);
}

TEST_F(DiagnosticsWindows, APausedOrSwitchedOffConsoleDropsLines) {
  Main* main = Main::instance();
  main->DebugEnabled = true;
  DebugConsole* console = DebugConsole::instance();
  console->Paused = true;
  DebugLog(QStringLiteral("while paused"));
  console->Paused = false;
  console->Log(QStringLiteral("direct"), QColor());
  main->DebugEnabled = false;
  console->Log(QStringLiteral("switched off"), QColor());
  console->LogCat(DebugCat::NET, QStringLiteral("switched off too"), QColor());
  const QStringList blocks = Blocks(console->TextArea);
  ASSERT_EQ(blocks.size(), 1);
  EXPECT_TRUE(blocks[0].endsWith(QStringLiteral("] direct")));
}

TEST_F(DiagnosticsWindows, BetaConsoleShowsBetaLinesAndClosingEndsBetaMode) {
  Main* main = Main::instance();
  main->BetaDebugEnabled = true;
  BetaLog(QStringLiteral("script event"), QColor(0x66, 0xBB, 0x66));
  BetaDebugConsole* beta = BetaDebugConsole::existing();
  ASSERT_NE(beta, nullptr);
  beta->Paused = true;
  BetaLog(QStringLiteral("paused"));
  beta->Paused = false;
  QStringList blocks = Blocks(beta->TextArea);
  ASSERT_EQ(blocks.size(), 1);
  EXPECT_EQ(S(blocks[0]), S(Stamp() + QStringLiteral("script event")));

  beta->show();
  beta->close();
  EXPECT_FALSE(main->BetaDebugEnabled);
  BetaLog(QStringLiteral("after closing"));
  EXPECT_EQ(Blocks(beta->TextArea).size(), 1);
}

TEST_F(DiagnosticsWindows, MemoryLineCountsTheMainWindowsRooms) {
  // The window opens with its first room.
  Main* main = Main::instance();
  main->roomarray.push_back(nullptr);
  main->roomarray.front()->user.resize(3);
  const QString line = MemorySnapshot(QStringLiteral("room"));
  EXPECT_TRUE(line.contains(QStringLiteral(" tabs=1 usr=3 door=0 gif=0 "))) << S(line);
  EXPECT_TRUE(ObjectCensus(25).contains(QStringLiteral("TheRoom=1")));
}
