// The application object's own facts and actions: version data, zoom
// steps, the last-resort handler, the vivivu: registration and the clean-up
// of temporary prop pictures.
#include "app/App.h"
#include "common/Files.h"
#include "common/FolderItem.h"
#include "common/Pref.h"
#include "common/RuntimeException.h"
#include "room/Main.h"
#include "room/TheRoom.h"
#include "tests/support/FakeAlertService.h"
#include "tests/support/FileReadBack.h"
#include "tests/support/TempHome.h"
#include "ui/menus/MenuItem.h"

#include <QDir>
#include <QFile>
#include <QStandardPaths>

#include <gtest/gtest.h>

#include <stdexcept>

namespace {

TEST(AppFacts, VersionDataAndBuildDate) {
  EXPECT_EQ(App::ShortVersion(), QStringLiteral("5.0.290.0"));
  EXPECT_EQ(App::PackageInfo(), QStringLiteral("Quillhaven"));
  EXPECT_EQ(App::StageFinal, 3);
  QDateTime date = App::BuildDate();
  EXPECT_EQ(date, QDateTime(QDate(2026, 10, 9), QTime(15, 55, 56)));
  date = date.addDays(3);
  EXPECT_EQ(App::BuildDate(), QDateTime(QDate(2026, 10, 9), QTime(15, 55, 56)));
  EXPECT_TRUE(App::IsEventImplemented(QStringLiteral("Open")));
  EXPECT_TRUE(App::IsEventImplemented(QStringLiteral("UnhandledException")));
  EXPECT_FALSE(App::IsEventImplemented(QStringLiteral("Paint")));
}

class ZoomTest : public ::testing::Test {
 protected:
  ZoomTest() {
    App::Beep = [this] { ++mBeeps; };
    mRoom = Main::instance()->currentroom;
    mRoom->servername.clear();
  }
  ~ZoomTest() override {
    App::Beep = [] { QApplication::beep(); };
    mRoom->zoom = 1.0f;
  }
  [[nodiscard]] static QString title() { return Main::instance()->windowTitle(); }

  std::shared_ptr<TheRoom> mRoom;
  int mBeeps = 0;
};

TEST_F(ZoomTest, StepsUpSnapAtTwoAndStopAtThree) {
  mRoom->zoom = 1.95f;
  App::Zlarger();
  EXPECT_EQ(mRoom->zoom, 2.0f);
  EXPECT_EQ(title(), QStringLiteral("Quillhaven v5 (200%)"));
  mRoom->zoom = 2.95f;
  App::Zlarger();
  EXPECT_FLOAT_EQ(mRoom->zoom, 3.0f);
  EXPECT_EQ(title(), QStringLiteral("Quillhaven v5 (300%)"));
  EXPECT_EQ(mBeeps, 0);
  App::Zlarger();
  EXPECT_FLOAT_EQ(mRoom->zoom, 3.0f);
  EXPECT_EQ(mBeeps, 1);
  // Only the value before the step is tested.
  mRoom->zoom = 2.97f;
  App::Zlarger();
  EXPECT_FLOAT_EQ(mRoom->zoom, 3.02f);
  App::ZoomStringsreset_Action();
  EXPECT_EQ(mRoom->zoom, 1.0f);
  EXPECT_EQ(title(), QStringLiteral("Quillhaven v5"));
}

TEST_F(ZoomTest, StepsDownClampAtTheLowerLimit) {
  mRoom->zoom = 0.43f;
  App::Zsmaller();
  EXPECT_FLOAT_EQ(mRoom->zoom, 0.4f);
  EXPECT_EQ(title(), QStringLiteral("Quillhaven v5 (40%)"));
  App::Zsmaller();
  EXPECT_FLOAT_EQ(mRoom->zoom, 0.4f);
  EXPECT_EQ(mBeeps, 1);
  mRoom->zoom = 1.0f;
  App::Zsmaller();
  EXPECT_FLOAT_EQ(mRoom->zoom, 0.95f);
}

TEST(AppActions, FullScreenTogglesAndTicks) {
  Main* main = Main::instance();
  main->showNormal();
  App::viewFullscreen_Action();
  EXPECT_TRUE(main->isFullScreen());
  EXPECT_TRUE(main->viewFullscreen()->Checked());
  App::viewFullscreen_Action();
  EXPECT_FALSE(main->isFullScreen());
  EXPECT_FALSE(main->viewFullscreen()->Checked());
}

TEST(AppActions, HomeWithoutAHomeServerDoesNothing) {
  Main* main = Main::instance();
  const QString before = main->currentroom->Address;
  const QString home = Pref::homevivivu;
  Pref::homevivivu.clear();
  App::HistoryHome_Action();
  EXPECT_EQ(main->currentroom->Address, before);
  EXPECT_TRUE(main->currentroom->error);
  Pref::homevivivu = home;
}

struct CrashCase {
  std::function<void()> raise;
  QString start;  // how the crash text begins
  bool stack;
};

TEST(LastResort, CrashTextNamesTheKind) {
  const CrashCase cases[] = {
      {[] { throw IOException(QStringLiteral("disk"), 112); }, QStringLiteral("IO exception ERROR: 112  disk"), true},
      {[] { throw NilObjectException(QStringLiteral("nil")); }, QStringLiteral("Nil object ERROR: 0  nil"), true},
      {[] { throw OLEException(QStringLiteral("ole"), 5); }, QStringLiteral("OLE Exception ERROR: 5  ole"), true},
      {[] { throw std::runtime_error("plain"); }, QStringLiteral(" ERROR: 0  plain"), false},
      {[] { throw std::bad_alloc(); }, QStringLiteral("Out Of Memory ERROR: 0  "), false},
  };
  for (const CrashCase& c : cases) {
    try {
      c.raise();
      ADD_FAILURE() << "nothing raised";
    } catch (const std::exception& e) {
      const QString text = App::CrashText(e);
      EXPECT_TRUE(text.startsWith(c.start)) << text.toStdString();
      EXPECT_EQ(text.endsWith(QStringLiteral("\n\nStack:")), c.stack) << text.toStdString();
    }
  }
}

TEST(LastResort, AsksContinueOrExitAndSwallowsASecondOne) {
  ScopedFakeAlerts alerts;
  QStringList systemLog;
  App::SystemLog = [&](const QString& line) { systemLog << line; };
  EXPECT_TRUE(App::Event_UnhandledException(IOException(QStringLiteral("outer"), 112)));
  ASSERT_EQ(alerts->alerts.size(), 1u);
  const auto& alert = alerts->alerts[0].alert;
  EXPECT_TRUE(alert.message.startsWith(QStringLiteral("IO exception ERROR: 112  outer")));
  EXPECT_TRUE(alert.explanation.endsWith(QStringLiteral(".....")));
  EXPECT_EQ(alert.actionCaption, QStringLiteral("Continue"));
  EXPECT_EQ(alert.cancelCaption, QStringLiteral("Exit"));
  ASSERT_EQ(systemLog.size(), 1);

  // While the question is open a second one is only logged.
  EXPECT_TRUE(App::Event_UnhandledException(IOException(QStringLiteral("inner"), 112)));
  EXPECT_EQ(alerts->alerts.size(), 1u);
  ASSERT_EQ(systemLog.size(), 2);
  EXPECT_EQ(systemLog[1], QStringLiteral("Re-entrant unhandled exception swallowed: inner"));

  // Continue: the next one gets the whole sequence again.
  alerts->alerts[0].done(AlertService::ActionButton);
  EXPECT_FALSE(App::mInUnhandledException);
  EXPECT_TRUE(App::Event_UnhandledException(std::runtime_error("again")));
  EXPECT_EQ(alerts->alerts.size(), 2u);
  alerts->alerts[1].done(AlertService::ActionButton);
  App::SystemLog = {};
}

class RegistrationTest : public TempHomeTest {};

TEST_F(RegistrationTest, DesktopEntryAndDefaultKeepOtherLines) {
  const QString mimeapps = QDir(mHome->configHome()).filePath(QStringLiteral("mimeapps.list"));
  ASSERT_TRUE(FileReadBack::write(mimeapps,
                                  "[Default Applications]\ntext/html=browser.desktop\n"
                                  "x-scheme-handler/vivivu=other.desktop\n\n[Added Associations]\n"
                                  "image/png=viewer.desktop\n"));
  App::registryprotocol();
  App::registryprotocol();  // written again at every start, the same
  const QString entry =
      FileReadBack::text(QDir(mHome->dataHome()).filePath(QStringLiteral("applications/quillhaven.desktop")));
  EXPECT_TRUE(entry.contains(QStringLiteral("MimeType=x-scheme-handler/vivivu;\n")));
  EXPECT_TRUE(
      entry.contains(QStringLiteral("Exec=\"") + QCoreApplication::applicationFilePath() + QStringLiteral("\" %u\n")));
  EXPECT_EQ(FileReadBack::text(mimeapps),
            QStringLiteral("[Default Applications]\ntext/html=browser.desktop\n"
                           "x-scheme-handler/vivivu=quillhaven.desktop\n\n[Added Associations]\n"
                           "image/png=viewer.desktop\n"));
}

TEST_F(RegistrationTest, ANewListGetsTheSection) {
  App::registryprotocol();
  EXPECT_EQ(FileReadBack::text(QDir(mHome->configHome()).filePath(QStringLiteral("mimeapps.list"))),
            QStringLiteral("[Default Applications]\nx-scheme-handler/vivivu=quillhaven.desktop\n"));
}

TEST_F(RegistrationTest, TemporaryPropPicturesGoOthersStay) {
  const QDir temp(Globals::TemporaryFolder().NativePath());
  QTemporaryDir outside;
  const QString kept = QDir(outside.path()).filePath(QStringLiteral("wulmo_prop_target.png"));
  ASSERT_TRUE(FileReadBack::write(kept, "outside"));
  for (const char* name : {"wulmo_prop_1.png", "wulmo_tmp_2.png", "other.png", "wulmo_prop_3.jpg"})
    ASSERT_TRUE(FileReadBack::write(temp.filePath(QLatin1String(name)), "x"));
  ASSERT_TRUE(QFile::link(kept, temp.filePath(QStringLiteral("wulmo_prop_link.png"))));
  App::RemoveTemporaryPropPictures();
  EXPECT_FALSE(QFile::exists(temp.filePath(QStringLiteral("wulmo_prop_1.png"))));
  EXPECT_FALSE(QFile::exists(temp.filePath(QStringLiteral("wulmo_tmp_2.png"))));
  EXPECT_TRUE(QFile::exists(temp.filePath(QStringLiteral("other.png"))));
  EXPECT_TRUE(QFile::exists(temp.filePath(QStringLiteral("wulmo_prop_3.jpg"))));
  // The link goes; what it pointed at stays.
  EXPECT_FALSE(QFileInfo(temp.filePath(QStringLiteral("wulmo_prop_link.png"))).isSymLink());
  EXPECT_EQ(FileReadBack::bytes(kept), QByteArray("outside"));
}

}  // namespace
