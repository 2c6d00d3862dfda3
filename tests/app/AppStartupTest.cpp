// The opening and quit sequences, in the order the diagnostics rely on.
#include "app/App.h"
#include "app/sendinfo.h"
#include "common/AppInfo.h"
#include "common/CrashRing.h"
#include "common/Globals.h"
#include "common/KeyboardMap.h"
#include "common/Pref.h"
#include "common/PrefNotice.h"
#include "common/RuntimeException.h"
#include "common/SessionLog.h"
#include "common/StallWatch.h"
#include "platform/keyboard/Keyboard.h"
#include "room/Main.h"
#include "room/TheRoom.h"
#include "tests/support/DiagnosticsFixture.h"
#include "tests/support/EventLoopWait.h"
#include "tests/support/FakeAlertService.h"
#include "tests/support/FileReadBack.h"

#include <QDir>
#include <QLineEdit>
#include <QLockFile>
#include <QRegularExpression>

#include <gtest/gtest.h>

namespace {

class AppStartup : public DiagnosticsTest {
 protected:
  AppStartup() { Globals::Keys = Globals::KeyCodes{}; }
  ~AppStartup() override {
    App::CloseSingleInstance();
    Keyboard::StopInjecting();
    Pref::setMessageSink({});
    Pref::setQuestionSink({});
    Pref::resetToInitialValues();
    Globals::appIsQuitting = false;
    App::AppOpenComplete = false;
  }

  // What the previous run left in the logs folder.
  void previousRun(const QByteArray& session, const QByteArray& ring) {
    ASSERT_TRUE(QDir().mkpath(LogsPath()));
    ASSERT_TRUE(FileReadBack::write(LogsPath(QStringLiteral("session.log")), session));
    ASSERT_TRUE(FileReadBack::write(LogsPath(QStringLiteral("crashring.log")), ring));
  }
  [[nodiscard]] QByteArray ringFile() const { return FileReadBack::bytes(LogsPath(QStringLiteral("crashring.log"))); }
  [[nodiscard]] QStringList sessionLines() const {
    return FileReadBack::lines(LogsPath(QStringLiteral("session.log")));
  }

  // Opens with no home server, so nothing connects.
  static bool open(const App::StepObserver& observe = {}, const QStringList& arguments = {}) {
    return App::Event_Open(QStringList{QStringLiteral("quillhaven")} + arguments, [&observe](App::Step step) {
      if (step == App::Step::Connect) Pref::homevivivu.clear();
      if (observe) observe(step);
    });
  }

  ScopedFakeAlerts mAlerts;  // the settings store reports through it
};

TEST_F(AppStartup, ThePriorCrashIsReadBeforeThisRunsStartRecord) {
  // This run's own start record has no clean end yet: read after it, a clean
  // previous run would look like a crash.
  previousRun("== session start a ==\n== clean shutdown a ==\n", "ring of the clean run");
  ASSERT_TRUE(open());
  EXPECT_EQ(App::PriorCrashLog(), QString());
  const QStringList lines = sessionLines();
  ASSERT_EQ(lines.size(), 3);
  EXPECT_TRUE(lines[2].startsWith(QStringLiteral("== session start ")));
  EXPECT_TRUE(Globals::SessionLogIsOpen());
  EXPECT_TRUE(mAlerts->messages.empty());
}

TEST_F(AppStartup, AnUncleanPreviousRunHandsOnItsRing) {
  previousRun("== session start a ==\n[10:00:00.000] [LOG] x\n", "ring of the crashed run");
  ASSERT_TRUE(open());
  EXPECT_EQ(App::PriorCrashLog(), QStringLiteral("ring of the crashed run"));
}

TEST_F(AppStartup, TheKeyboardMapIsLoadedBeforeTheStallWatchStarts) {
  bool mapLoaded = false;
  bool watchRunning = true;
  ASSERT_TRUE(open([&](App::Step step) {
    if (step != App::Step::StartStallWatch) return;
    mapLoaded = Globals::Keys.Esc != Keyboard::NoKey;
    watchRunning = Globals::StallTimer() != nullptr;
  }));
  EXPECT_TRUE(mapLoaded);
  EXPECT_FALSE(watchRunning);
  ASSERT_NE(Globals::StallTimer(), nullptr);
  EXPECT_TRUE(Globals::StallTimer()->isActive());
  // Escape now reads as held while it is down, so a held Escape can cancel
  // a connection.
  Keyboard::InjectHeldKeys({Keyboard::KeyCode(QStringLiteral("Esc"))});
  EXPECT_TRUE(Keyboard::AsyncKeyDown(Globals::Keys.Esc));
}

TEST_F(AppStartup, TheRunningCopyKeepsItsChannelAndLockInTheSharedFields) {
  ASSERT_TRUE(open());
  EXPECT_TRUE(App::mainapp);
  ASSERT_TRUE(Globals::ipcSocket1);
  ASSERT_TRUE(Globals::m);
  EXPECT_TRUE(Globals::m->isLocked());
  EXPECT_EQ(Globals::MyLineEnd, QStringLiteral("\n"));

  App::Event_Close();
  EXPECT_TRUE(Globals::appIsQuitting);
  EXPECT_FALSE(Globals::ipcSocket1);
  EXPECT_FALSE(Globals::m);
  EXPECT_FALSE(App::mainapp);
}

TEST_F(AppStartup, TheRingIsWrittenOnBothSidesOfTheCleanClose) {
  ASSERT_TRUE(open());
  Globals::DebugLog(QStringLiteral("before the quit"));
  QByteArray ringAtCleanClose;
  App::Event_Close([&](App::Step step) {
    if (step != App::Step::SessionLogCloseClean) return;
    ringAtCleanClose = ringFile();
    Globals::DebugLog(QStringLiteral("at the clean close"));
  });
  // Written before: a crash in the clean close still leaves the ring.
  EXPECT_TRUE(ringAtCleanClose.contains("before the quit")) << ringAtCleanClose.constData();
  EXPECT_FALSE(ringAtCleanClose.contains("at the clean close"));
  // And after: the file ends with the run's last entries.
  EXPECT_TRUE(ringFile().contains("at the clean close"));
  const QStringList lines = sessionLines();
  ASSERT_FALSE(lines.isEmpty());
  EXPECT_TRUE(lines.last().startsWith(QStringLiteral("== clean shutdown ")));
  EXPECT_FALSE(Globals::SessionLogIsOpen());
  EXPECT_EQ(Globals::DetectPriorCrash(), QString());
}

TEST_F(AppStartup, OpensTheWindowWithItsOfflineRoomAndSaysTheUserScriptIsMissing) {
  ASSERT_TRUE(open());
  EXPECT_TRUE(App::AppOpenComplete);
  Main* main = Main::existing();
  ASSERT_NE(main, nullptr);
  EXPECT_TRUE(main->isVisible());
  ASSERT_TRUE(main->currentroom);
  EXPECT_TRUE(main->currentroom->error);
  const auto& lines = main->currentroom->LogLines();
  ASSERT_FALSE(lines.empty());
  EXPECT_EQ(lines.back().text, QStringLiteral("Cyborg.txt not found!"));
  EXPECT_EQ(lines.back().colour, std::optional<quint32>(0x0000FF));
  // The program starts without an Operator menu and without the History
  // menu's template entry.
  EXPECT_EQ(main->oper(), nullptr);
  EXPECT_EQ(main->HistoryItem(0), nullptr);
  EXPECT_NE(main->HistoryHome(), nullptr);
  EXPECT_TRUE(Pref::BlowInfoFlags & 2);
}

TEST_F(AppStartup, TheStartUpTimeIsLoggedOnceTheLoopIsIdleAgain) {
  ASSERT_TRUE(open());
  ASSERT_TRUE(EventLoopWait::until(
      [this] { return FileReadBack::bytes(LogsPath(QStringLiteral("perf.log"))).contains("startup "); }));
  const QStringList lines = FileReadBack::lines(LogsPath(QStringLiteral("perf.log")));
  const QRegularExpression startup(QStringLiteral(
      R"(^\[\d\d:\d\d:\d\d\] 64-bit startup (\d+) ms: before App\.Open (\d+) \+ App\.Open (\d+) \+ to idle (\d+)( \| bag \d+ ms, \d+ props, \d+ MB)?$)"));
  QRegularExpressionMatch match;
  for (const QString& line : lines)
    if (line.contains(QStringLiteral("startup "))) match = startup.match(line);
  ASSERT_TRUE(match.hasMatch()) << lines.join(u'\n').toStdString();
  // The whole is its parts, each rounded to whole milliseconds.
  const qint64 parts = match.captured(2).toLongLong() + match.captured(3).toLongLong() + match.captured(4).toLongLong();
  EXPECT_LE(std::abs(match.captured(1).toLongLong() - parts), 2);
  // The process existed before the opening began.
  EXPECT_GT(match.captured(2).toLongLong(), 0);
}

TEST_F(AppStartup, AColdStartShowsTheDesignedWindow) {
  // A fresh window, as a cold start builds it.
  delete static_cast<QObject*>(Main::existing());
  ASSERT_TRUE(open());
  Main* main = Main::existing();
  ASSERT_NE(main, nullptr);
  EXPECT_EQ(main->windowTitle(), QStringLiteral("Quillhaven v5"));
  ASSERT_EQ(main->roomarray.size(), 1u);
  EXPECT_EQ(main->centralWidget()->size(), QSize(512, 494));
  const QImage shot = main->grab().toImage();
  // Kept beside the test program for a look at it.
  shot.save(QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("main-window.png")));
  // The chat input's field shows in its theme colour inside its place.
  const QPoint input = main->TextField2->mapTo(main, QPoint(40, 12));
  EXPECT_EQ(shot.pixelColor(input), main->TextField2->palette().color(QPalette::Base));
}

TEST_F(AppStartup, WithAUserScriptNoLineIsWritten) {
  bool wrote = false;
  ASSERT_TRUE(open([&](App::Step step) {
    if (step != App::Step::UserScript) return;
    wrote = FileReadBack::write(QDir(AppInfo::UserSupport()).filePath(QStringLiteral("Cyborg.txt")), "; mine\n");
    Main::existing()->currentroom->logmsg(QStringLiteral("marker"));
  }));
  ASSERT_TRUE(wrote);
  EXPECT_EQ(Main::existing()->currentroom->LogLines().back().text, QStringLiteral("marker"));
}

TEST_F(AppStartup, TheQuitDoesNothingBeforeTheOpeningCompleted) {
  std::vector<App::Step> steps;
  App::Event_Close([&](App::Step step) { steps.push_back(step); });
  EXPECT_TRUE(steps.empty());
  EXPECT_FALSE(Globals::appIsQuitting);
}

TEST_F(AppStartup, AFailureWhileClosingTheBagStillSavesTheSettings) {
  ASSERT_TRUE(open());
  App::Bag.close = [] { throw IOException(QStringLiteral("bag"), 5); };
  std::vector<App::Step> steps;
  App::Event_Close([&](App::Step step) { steps.push_back(step); });
  App::Bag.close = {};
  EXPECT_NE(std::find(steps.begin(), steps.end(), App::Step::ClosePropBag), steps.end());
  EXPECT_NE(std::find(steps.begin(), steps.end(), App::Step::SaveSettings), steps.end());
  EXPECT_TRUE(sessionLines().last().startsWith(QStringLiteral("== clean shutdown ")));
}

TEST_F(AppStartup, ABagThatSaysQuitStopsTheOpening) {
  App::Bag.open = [] { return false; };
  std::vector<App::Step> steps;
  ASSERT_TRUE(open([&](App::Step step) { steps.push_back(step); }));
  App::Bag.open = {};
  EXPECT_EQ(steps.back(), App::Step::OpenPropBag);
  EXPECT_FALSE(App::AppOpenComplete);
}

}  // namespace
