#include "common/CrashRing.h"
#include "common/SessionLog.h"
#include "tests/support/DiagnosticsFixture.h"
#include "tests/support/FileReadBack.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <gtest/gtest.h>

using namespace Globals;

namespace {
std::string S(const QString& s) { return s.toStdString(); }
const QString kNoRing = QStringLiteral("(no ring buffer captured before the crash)");
}  // namespace

class SessionLog : public DiagnosticsTest {
 protected:
  QString SessionPath() const { return LogsPath(QStringLiteral("session.log")); }
  QString RingPath() const { return LogsPath(QStringLiteral("crashring.log")); }
  void WriteLogs(const QByteArray& session, const QByteArray* ring) {
    ASSERT_TRUE(QDir().mkpath(LogsPath()));
    ASSERT_TRUE(FileReadBack::write(SessionPath(), session));
    if (ring) {
      ASSERT_TRUE(FileReadBack::write(RingPath(), *ring));
    }
  }
  // A run ends without its quit sequence: the stream goes, no clean end.
  static void Crash() { SessionLogAbandon(); }
};

TEST_F(SessionLog, FirstStartFindsNothingAndWritesOnePrivateStartRecord) {
  EXPECT_EQ(DetectPriorCrash(), QString());
  SessionLogOpen();
  ASSERT_TRUE(SessionLogIsOpen());
  const QStringList lines = FileReadBack::lines(SessionPath());
  ASSERT_EQ(lines.size(), 1);
  EXPECT_TRUE(lines[0].startsWith(QStringLiteral("== session start ")));
  EXPECT_TRUE(lines[0].endsWith(QStringLiteral(" Quillhaven/5.0.2900 (Windows) gzip ==")));
  EXPECT_EQ(FileReadBack::mode(SessionPath()), 0600);
}

TEST_F(SessionLog, ACleanRunIsNotReportedAndACrashedRunHandsOnItsRing) {
  // A clean run.
  SessionLogOpen();
  DebugLog(QStringLiteral("working"));
  CrashRingFlush();
  SessionLogCloseClean();
  EXPECT_FALSE(SessionLogIsOpen());
  EXPECT_EQ(DetectPriorCrash(), QString());

  // A run that crashes after its ring reached the disk.
  SessionLogOpen();
  DebugLog(QStringLiteral("about to fail"));
  CrashRingFlush();
  Crash();
  const QString ring = FileReadBack::text(RingPath());
  ASSERT_TRUE(ring.endsWith(QStringLiteral("about to fail")));
  EXPECT_EQ(S(DetectPriorCrash()), S(ring));

  // The next run's start record hides nothing: it is detected before opening.
  SessionLogOpen();
  SessionLogCloseClean();
  EXPECT_EQ(DetectPriorCrash(), QString());
  const QStringList lines = FileReadBack::lines(SessionPath());
  EXPECT_EQ(lines.filter(QStringLiteral("== session start ")).size(), 3);
  EXPECT_EQ(lines.filter(QStringLiteral("== clean shutdown ")).size(), 2);
}

TEST_F(SessionLog, DetectionReadsOnlyTheLastStartRecordAndWhatFollowsIt) {
  const QByteArray ringX = "X";
  const QByteArray ringEmpty;
  const struct {
    const char* name;
    QByteArray session;
    const QByteArray* ring;
    QString expected;
  } cases[] = {
      {"crash with ring", "== session start a ==\n[10:00:00.000] [LOG] x\n", &ringX, QStringLiteral("X")},
      {"crash without ring", "== session start a ==\n", nullptr, kNoRing},
      {"crash with empty ring", "== session start a ==\n", &ringEmpty, kNoRing},
      {"clean", "== session start a ==\n[t] [LOG] x\n== clean shutdown b ==\n", &ringX, QString()},
      {"earlier clean end does not count", "== session start a ==\n== clean shutdown b ==\n== session start c ==\n",
       &ringX, QStringLiteral("X")},
      {"entry quoting a clean end", "== session start a ==\n[t] [LOG] said == clean shutdown x ==\n", &ringX,
       QStringLiteral("X")},
      {"entry quoting a start record", "[t] [LOG] said == session start z ==\n", &ringX, QString()},
      {"no start record", "[t] [LOG] x\n", &ringX, QString()},
      {"empty log", "", &ringX, QString()},
      {"windows line ends", "== session start a ==\r\n== clean shutdown b ==\r\n", &ringX, QString()},
  };
  for (const auto& c : cases) {
    QFile::remove(RingPath());
    WriteLogs(c.session, c.ring);
    EXPECT_EQ(S(DetectPriorCrash()), S(c.expected)) << c.name;
  }
}

TEST_F(SessionLog, NoLogsFolderOrNoSessionLogMeansNothingToReport) {
  EXPECT_EQ(DetectPriorCrash(), QString());
  ASSERT_TRUE(QDir().mkpath(LogsPath()));
  ASSERT_TRUE(FileReadBack::write(RingPath(), "X"));
  EXPECT_EQ(DetectPriorCrash(), QString());
}

TEST_F(SessionLog, EntriesAreWrittenRedactedWhileADebugModeIsOn) {
  SessionLogOpen();
  DebugLog(QStringLiteral("not while debugging is off"));
  mMain.exists = true;
  DebugLog(QStringLiteral("still off"));
  mMain.DebugEnabled = true;
  mClock.advanceMs(125);
  DebugLogCat(DebugCat::NET, QStringLiteral("CHAT bob hello there"));
  AppendCrashLog(QStringLiteral("HOT"), QStringLiteral("SETTOOLTIP spot 3"));
  mMain.DebugEnabled = false;
  mMain.BetaDebugEnabled = true;
  DebugLog(QStringLiteral("logon password: hunter2"));
  SessionLogCloseClean();

  const QStringList lines = FileReadBack::lines(SessionPath());
  ASSERT_EQ(lines.size(), 5) << S(lines.join(u'|'));
  EXPECT_EQ(S(lines[1]), S(u'[' + ExpectedTime() + QStringLiteral("] [NET] CHAT [redacted]")));
  // Kept out of the ring, but a debugging user's session log has it.
  EXPECT_TRUE(lines[2].endsWith(QStringLiteral("] [HOT] SETTOOLTIP spot 3")));
  EXPECT_FALSE(DumpCrashLog().contains(QStringLiteral("SETTOOLTIP")));
  EXPECT_TRUE(lines[3].endsWith(QStringLiteral("] [LOG] logon password=[redacted]")));
  EXPECT_TRUE(lines[4].startsWith(QStringLiteral("== clean shutdown ")));
  EXPECT_FALSE(FileReadBack::text(SessionPath()).contains(QStringLiteral("off")));
}

TEST_F(SessionLog, ALoggedTextCannotForgeACleanEnd) {
  SessionLogOpen();
  mMain.exists = true;
  mMain.DebugEnabled = true;
  DebugLog(QStringLiteral("quoted\n== clean shutdown today ==\nmore"));
  CrashRingFlush();
  Crash();
  const QStringList lines = FileReadBack::lines(SessionPath());
  ASSERT_EQ(lines.size(), 2);
  EXPECT_TRUE(lines[1].endsWith(QStringLiteral("quoted\\n== clean shutdown today ==\\nmore")));
  EXPECT_FALSE(DetectPriorCrash().isEmpty());
}

TEST_F(SessionLog, AStartRecordAfterATornLastLineBeginsItsOwnLine) {
  WriteLogs("== session start a ==\n[t] [LOG] cut sho", nullptr);
  SessionLogOpen();
  const QStringList lines = FileReadBack::lines(SessionPath());
  ASSERT_EQ(lines.size(), 3);
  EXPECT_EQ(lines[1], QStringLiteral("[t] [LOG] cut sho"));
  EXPECT_TRUE(lines[2].startsWith(QStringLiteral("== session start ")));
  SessionLogCloseClean();
  EXPECT_EQ(DetectPriorCrash(), QString());
}

TEST_F(SessionLog, ALogAboveOneMebibyteIsRotatedAtOpening) {
  ASSERT_TRUE(QDir().mkpath(LogsPath()));
  const QString old = SessionPath() + QStringLiteral(".old");
  const QByteArray big(kSessionLogRotateBytes + 1, 'a');
  ASSERT_TRUE(FileReadBack::write(old, "earlier old log"));
  ASSERT_TRUE(FileReadBack::write(SessionPath(), big));
  SessionLogOpen();
  ASSERT_TRUE(SessionLogIsOpen());
  EXPECT_EQ(FileReadBack::bytes(old), big);
  const QStringList lines = FileReadBack::lines(SessionPath());
  ASSERT_EQ(lines.size(), 1);
  EXPECT_TRUE(lines[0].startsWith(QStringLiteral("== session start ")));
  EXPECT_EQ(FileReadBack::mode(SessionPath()), 0600);
}

TEST_F(SessionLog, ALogOfExactlyOneMebibyteIsAppendedTo) {
  ASSERT_TRUE(QDir().mkpath(LogsPath()));
  QByteArray exact(kSessionLogRotateBytes - 1, 'a');
  exact.append('\n');
  ASSERT_TRUE(FileReadBack::write(SessionPath(), exact));
  SessionLogOpen();
  const QByteArray now = FileReadBack::bytes(SessionPath());
  EXPECT_TRUE(now.startsWith(exact));
  EXPECT_TRUE(now.mid(exact.size()).startsWith("== session start "));
  EXPECT_FALSE(QFileInfo::exists(SessionPath() + QStringLiteral(".old")));
}

TEST_F(SessionLog, AnUnusableLogsFolderLeavesTheLogClosed) {
  ASSERT_TRUE(FileReadBack::write(LogsPath(), "a file, not a folder"));
  SessionLogOpen();
  EXPECT_FALSE(SessionLogIsOpen());
  mMain.exists = true;
  mMain.DebugEnabled = true;
  DebugLog(QStringLiteral("goes to the ring only"));
  SessionLogCloseClean();
  EXPECT_EQ(DetectPriorCrash(), QString());
  EXPECT_EQ(FileReadBack::bytes(LogsPath()), QByteArray("a file, not a folder"));
}

TEST_F(SessionLog, APriorRingHandedToAReportLosesChatAndSecrets) {
  // Written during a debug session, the file keeps chat text; a report
  // leaving the machine must not.
  SessionLogOpen();
  mMain.exists = true;
  mMain.DebugEnabled = true;
  DebugLog(QStringLiteral("CHAT ann meet at five"));
  DebugLog(QStringLiteral("token=abc123"));
  CrashRingFlush();
  Crash();
  mMain = {};
  const QString prior = DetectPriorCrash();
  ASSERT_TRUE(prior.contains(QStringLiteral("meet at five")));
  const QString report = RedactSensitive(prior);
  EXPECT_FALSE(report.contains(QStringLiteral("meet at five")));
  EXPECT_FALSE(report.contains(QStringLiteral("abc123")));
  EXPECT_TRUE(report.contains(QStringLiteral("[LOG] CHAT [redacted]")));
}
