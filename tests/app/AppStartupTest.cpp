// The opening and quit sequences, in the order the diagnostics rely on.
#include "app/App.h"
#include "app/sendinfo.h"
#include "common/CrashRing.h"
#include "common/Globals.h"
#include "common/KeyboardMap.h"
#include "common/Pref.h"
#include "common/PrefNotice.h"
#include "common/SessionLog.h"
#include "common/StallWatch.h"
#include "platform/keyboard/Keyboard.h"
#include "tests/support/DiagnosticsFixture.h"
#include "tests/support/FakeAlertService.h"
#include "tests/support/FileReadBack.h"

#include <QDir>
#include <QLockFile>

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

  static bool open(const App::StepObserver& observe = {}) {
    return App::Event_Open({QStringLiteral("quillhaven")}, observe);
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

}  // namespace
