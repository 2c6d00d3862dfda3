// The HTML day logs: file names per server, slot and day, the head, the
// line forms with every outside field escaped, slots of several tabs and
// the reopening of a day's file.
#include "common/AppInfo.h"
#include "common/ChatLogHead.h"
#include "common/Clock.h"
#include "common/Pref.h"
#include "common/StringUtils.h"
#include "common/Strings.h"
#include "room/Main.h"
#include "room/RoomHost.h"
#include "room/TheRoom.h"
#include "room/UserInfo.h"
#include "tests/room/RoomTestSupport.h"
#include "tests/support/TempHome.h"
#include "tests/support/TestClock.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QLocale>

#include <gtest/gtest.h>

#include <optional>

namespace {

// Noon of 7 March 2025 in local time.
double marchSeventh() { return double(QDateTime(QDate(2025, 3, 7), QTime(12, 0)).toSecsSinceEpoch()); }

class RoomDayLogTest : public ::testing::Test {
 protected:
  void SetUp() override {
    mHome.emplace();
    mSupportBefore = AppInfo::UserSupport();
    ASSERT_FALSE(AppInfo::SetUpUserSupport().isEmpty());
    Pref::logtofile = true;
    RoomHost host;
    host.TranscriptLine = [this](TheRoom&, const QString& text, quint32, bool) { mNotices << text; };
    RoomHosting::SetRoomHost(std::move(host));
    mRoom = mRooms.Add();
    named(*mRoom, QStringLiteral("Vivi Town"));
  }
  void TearDown() override {
    RoomHosting::SetRoomHost({});
    MainWindowRooms::clear();
    Pref::logtofile = mLogToFile;
    mHome.reset();
    if (!mSupportBefore.isEmpty()) AppInfo::SetUpUserSupport();
  }
  static void named(TheRoom& room, const QString& name) {
    room.servername = name;
    room.serverMedia = StringUtils::filterMediaName(name);
    room.EnsureLogSlot();
  }
  [[nodiscard]] QString logsFolder() const {
    return QDir(AppInfo::UserSupport()).filePath(QStringLiteral("Chat Logs"));
  }
  [[nodiscard]] QByteArray file(const QString& name) const {
    QFile f(QDir(logsFolder()).filePath(name));
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
  }
  [[nodiscard]] static QByteArray stamp() {
    const QDateTime at = QDateTime::fromMSecsSinceEpoch(qint64(Clock::EpochSeconds() * 1000.0));
    return "<span class=t2>[" + QLocale::system().toString(at.time(), QLocale::LongFormat).toUtf8() + "]  </span>";
  }
  [[nodiscard]] static QByteArray head(const QString& server) {
    const QDateTime at = QDateTime::fromMSecsSinceEpoch(qint64(Clock::EpochSeconds() * 1000.0));
    return Globals::LogToFileCSS(server, QLocale::system().toString(at.date(), QLocale::LongFormat)).toUtf8();
  }

  TestClock mClock{1e9, marchSeventh()};
  std::optional<TempHome> mHome;
  QString mSupportBefore;
  bool mLogToFile = Pref::logtofile;
  MainWindowRooms mRooms;
  std::shared_ptr<TheRoom> mRoom;
  QStringList mNotices;
};

TEST_F(RoomDayLogTest, TheDaysFileHoldsTheHeadAndEveryLineForm) {
  mRoom->LogToFile(QStringLiteral("Bea"), 5, 0, QStringLiteral("hi <b>you</b> & me"), false);
  mRoom->LogToFile(QStringLiteral("Bea"), 5, 0, QStringLiteral("psst"), true);
  mRoom->logmsg(QStringLiteral("orange"), 0xFF8800);
  mRoom->logmsg(QStringLiteral("black\x0Bline"));
  const QString name = QStringLiteral("Vivi Town - 3-7-2025.html");
  EXPECT_EQ(mNotices.value(0), Strings::creatingchatlog() + QStringLiteral(": ") + name);
  const QByteArray s = stamp();
  const QByteArray expected = head(QStringLiteral("Vivi Town")) + s +
                              "<h1><span class=c5>Bea: </span></h1>hi &lt;b&gt;you&lt;/b&gt; &amp; me<br>\r\n" + s +
                              "<h2><span class=c5>Bea: </span></h2><span class=t1>psst</span><br>\r\n" + s +
                              "<font color=FF8800>orange</font><br>\r\n" + s + "black line<br>\r\n";
  EXPECT_EQ(file(name), expected);
  EXPECT_EQ(head(QStringLiteral("x")).count("\r\n"), 40);
}

TEST_F(RoomDayLogTest, AHostileServerNameCannotAddMarkupOrLeaveTheFolder) {
  named(*mRoom, QStringLiteral("<script>a/b:c.d</script>"));
  mRoom->logmsg(QStringLiteral("line"));
  const QStringList files = QDir(logsFolder()).entryList(QDir::Files);
  ASSERT_EQ(files.size(), 1);
  EXPECT_EQ(files[0], mRoom->LogFileName(1, QDateTime(QDate(2025, 3, 7), QTime(12, 0))));
  EXPECT_TRUE(files[0].contains(QStringLiteral("a2Fb3Acd"))) << files[0].toStdString();
  const QByteArray text = file(files[0]);
  EXPECT_FALSE(text.contains("<script>"));
  EXPECT_TRUE(text.contains("&lt;script&gt;"));
}

TEST_F(RoomDayLogTest, ASecondTabTakesTheNextSlotAndAReconnectContinues) {
  const auto second = mRooms.Add(false);
  named(*second, QStringLiteral("Vivi Town"));
  EXPECT_EQ(mRoom->logSlot, 1);
  EXPECT_EQ(second->logSlot, 2);
  mRoom->logmsg(QStringLiteral("one"));
  second->logmsg(QStringLiteral("two"));
  EXPECT_TRUE(file(QStringLiteral("Vivi Town - 3-7-2025.html")).endsWith("one<br>\r\n"));
  EXPECT_TRUE(file(QStringLiteral("Vivi Town 2tab - 3-7-2025.html")).endsWith("two<br>\r\n"));

  // A reconnect on the same day reopens the file and adds no second head.
  mRoom->LogtoFileClose();
  mRoom->logstreamDayLogStarted = -1;
  mNotices.clear();
  mRoom->logmsg(QStringLiteral("three"));
  EXPECT_EQ(mNotices.value(0), Strings::continuingchatlogtofile() + QStringLiteral(": Vivi Town - 3-7-2025.html"));
  const QByteArray text = file(QStringLiteral("Vivi Town - 3-7-2025.html"));
  EXPECT_EQ(text.count("<!DOCTYPE html>"), 1);
  EXPECT_TRUE(text.endsWith("three<br>\r\n"));
}

TEST_F(RoomDayLogTest, TheNextDayGetsAFreshFile) {
  mRoom->logmsg(QStringLiteral("today"));
  mClock.advanceMs(24.0 * 3600 * 1000);
  mRoom->logmsg(QStringLiteral("tomorrow"));
  const QByteArray text = file(QStringLiteral("Vivi Town - 3-8-2025.html"));
  EXPECT_TRUE(text.startsWith("<!DOCTYPE html>"));
  EXPECT_TRUE(text.endsWith("tomorrow<br>\r\n"));
  EXPECT_FALSE(file(QStringLiteral("Vivi Town - 3-7-2025.html")).contains("tomorrow"));
}

TEST_F(RoomDayLogTest, NothingIsWrittenWithoutAServerNameOrWithLoggingOff) {
  Pref::logtofile = false;
  mRoom->logmsg(QStringLiteral("off"));
  Pref::logtofile = true;
  const auto unnamed = mRooms.Add(false);
  unnamed->logmsg(QStringLiteral("no name"));
  EXPECT_FALSE(QDir(logsFolder()).exists() && !QDir(logsFolder()).entryList(QDir::Files).isEmpty());
  for (const QString& notice : mNotices) EXPECT_FALSE(notice.startsWith(Strings::creatingchatlog()));
}

}  // namespace
