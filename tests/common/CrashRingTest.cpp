#include "common/BridgeCallTiming.h"
#include "common/CrashRing.h"
#include "common/StallWatch.h"
#include "tests/support/DiagnosticsFixture.h"
#include "tests/support/FileReadBack.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <unistd.h>

#include <gtest/gtest.h>

using namespace Globals;

namespace {

std::string S(const QString& s) { return s.toStdString(); }

// Distinct texts: their last characters differ, so no two share a shape.
QString Numbered(int i) { return QStringLiteral("event number %1").arg(i); }

}  // namespace

class CrashRing : public DiagnosticsTest {};

TEST_F(CrashRing, EntryLineHoldsLocalTimeWithMillisecondsKindAndText) {
  mClock.advanceMs(375);
  DebugLogCat(DebugCat::NET, QStringLiteral("connected to host"));
  ASSERT_EQ(DumpLines().size(), 1);
  EXPECT_EQ(S(DumpLines()[0]), S(u'[' + ExpectedTime() + QStringLiteral("] [NET] connected to host")));
  EXPECT_EQ(ExpectedTime().right(4), QStringLiteral(".375"));
}

TEST_F(CrashRing, CategoriesMapToTheirTagsAndEverythingElseToLog) {
  const struct {
    qint64 category;
    const char* tag;
  } cases[] = {{1, "USR"}, {2, "HOT"}, {3, "NET"}, {4, "GFX"}, {5, "WEB"}, {6, "IPT"},
               {7, "UI"},  {8, "BOO"}, {0, "LOG"}, {9, "LOG"}, {-1, "LOG"}};
  for (const auto& c : cases) {
    CrashRingReset();
    SetLastMemoryLineTime(mClock.micros());
    DebugLogCat(c.category, QStringLiteral("text"));
    ASSERT_EQ(DumpLines().size(), 1) << c.category;
    EXPECT_TRUE(DumpLines()[0].endsWith(QStringLiteral("] [") + QLatin1String(c.tag) + QStringLiteral("] text")))
        << c.category << " " << S(DumpLines()[0]);
  }
  CrashRingReset();
  SetLastMemoryLineTime(mClock.micros());
  DebugLog(QStringLiteral("plain"));
  EXPECT_TRUE(DumpLines()[0].endsWith(QStringLiteral("] [LOG] plain")));
}

TEST_F(CrashRing, KeepsTheLast500EntriesOldestFirst) {
  for (int i = 1; i <= 500; ++i) AppendCrashLog(QStringLiteral("NET"), Numbered(i));
  EXPECT_EQ(DumpLines().size(), 500);
  EXPECT_TRUE(DumpLines().first().endsWith(Numbered(1)));

  AppendCrashLog(QStringLiteral("NET"), Numbered(501));
  const QStringList lines = DumpLines();
  ASSERT_EQ(lines.size(), 500);
  EXPECT_TRUE(lines.first().endsWith(QStringLiteral("] [NET] ") + Numbered(2))) << S(lines.first());
  EXPECT_TRUE(lines.last().endsWith(Numbered(501)));
  EXPECT_EQ(CrashRingEntries().size(), 500);
}

TEST_F(CrashRing, RepeatsFoldIntoTheirFirstEntryWithCountAndLatestTime) {
  DebugLogCat(DebugCat::NET, QStringLiteral("retrying connection"));
  const QString first = DumpLines()[0];
  mClock.advanceMs(1250);
  DebugLogCat(DebugCat::NET, QStringLiteral("retrying connection"));
  mClock.advanceMs(2125);
  DebugLogCat(DebugCat::NET, QStringLiteral("retrying connection"));
  const QStringList lines = DumpLines();
  ASSERT_EQ(lines.size(), 1);
  EXPECT_EQ(S(lines[0]), S(first + QStringLiteral(" (x3, last ") + ExpectedTime() + u')'));
  // The same text under another kind is another event.
  DebugLogCat(DebugCat::GFX, QStringLiteral("retrying connection"));
  EXPECT_EQ(DumpLines().size(), 2);
}

TEST_F(CrashRing, TextsAgreeingInTheirFirst32AndLast16CharactersFold) {
  const QString head = QStringLiteral("download of picture from server ");  // 32 characters
  const QString tail = QStringLiteral(" failed: timeout");                  // 16 characters
  ASSERT_EQ(head.size(), 32);
  ASSERT_EQ(tail.size(), 16);
  AppendCrashLog(QStringLiteral("GFX"), head + QStringLiteral("alpha.png") + tail);
  AppendCrashLog(QStringLiteral("GFX"), head + QStringLiteral("beta-longer-name.png") + tail);
  const QStringList lines = DumpLines();
  ASSERT_EQ(lines.size(), 1);
  EXPECT_TRUE(lines[0].contains(QStringLiteral("alpha.png")));
  EXPECT_FALSE(lines[0].contains(QStringLiteral("beta-longer-name")));
  EXPECT_TRUE(lines[0].contains(QStringLiteral(" (x2, last ")));
  // One character more at the start differs: a new entry.
  AppendCrashLog(QStringLiteral("GFX"), u'X' + head + QStringLiteral("alpha.png") + tail);
  EXPECT_EQ(DumpLines().size(), 2);
}

TEST_F(CrashRing, ARepeatWhoseSlotWasReusedBecomesANewEntry) {
  AppendCrashLog(QStringLiteral("ROOM"), QStringLiteral("entered room 7"));
  for (int i = 1; i <= 500; ++i) AppendCrashLog(QStringLiteral("NET"), Numbered(i));
  AppendCrashLog(QStringLiteral("ROOM"), QStringLiteral("entered room 7"));
  const QStringList lines = DumpLines();
  ASSERT_EQ(lines.size(), 500);
  EXPECT_TRUE(lines.last().endsWith(QStringLiteral("[ROOM] entered room 7"))) << S(lines.last());
  EXPECT_TRUE(lines.first().endsWith(Numbered(2)));
}

TEST_F(CrashRing, TooltipChatterOfHotAndBetaKindsNeverEntersTheRing) {
  const struct {
    const char* kind;
    const char* text;
    bool stored;
  } cases[] = {
      {"HOT", "SETTOOLTIP spot 4", false}, {"HOT", "spot 4 ROLLOVER", false}, {"HOT", "ROLLOUT of spot 4", false},
      {"BETA", "CLEARTOOLTIP", false},     {"BETA", "ROLLOVER 3", false},     {"NET", "SETTOOLTIP spot 4", true},
      {"HOT", "spot 4 moved", true},       {"BETA", "script alarm", true},
  };
  for (const auto& c : cases) {
    CrashRingReset();
    SetLastMemoryLineTime(mClock.micros());
    AppendCrashLog(QLatin1String(c.kind), QLatin1String(c.text));
    EXPECT_EQ(DumpLines().size(), c.stored ? 1 : 0) << c.kind << " " << c.text;
  }
}

TEST_F(CrashRing, ShapeDictionaryIsTestedThenEmptiedAboveItsLimit) {
  for (int i = 1; i <= 1201; ++i) AppendCrashLog(QStringLiteral("NET"), Numbered(i));
  EXPECT_EQ(CrashShapeCount(), 1201);
  // The next event still folds against the full dictionary, then empties it.
  AppendCrashLog(QStringLiteral("NET"), Numbered(1201));
  EXPECT_TRUE(DumpLines().last().contains(QStringLiteral(" (x2, last "))) << S(DumpLines().last());
  EXPECT_EQ(CrashShapeCount(), 0);
  // With its shape forgotten, the same text starts a new entry.
  AppendCrashLog(QStringLiteral("NET"), Numbered(1201));
  const QStringList lines = DumpLines();
  EXPECT_TRUE(lines.last().endsWith(Numbered(1201))) << S(lines.last());
  EXPECT_TRUE(lines[lines.size() - 2].contains(QStringLiteral(" (x2, last ")));
  EXPECT_EQ(CrashShapeCount(), 1);
}

TEST_F(CrashRing, EntriesDuringABridgeCallNameTheInnermostCall) {
  DebugLog(QStringLiteral("painting"));
  WV2CallEnter(QStringLiteral("WV2_CreateView"));
  DebugLog(QStringLiteral("painting"));
  WV2CallEnter(QStringLiteral("WV2_NavigateView"));
  DebugLog(QStringLiteral("painting"));
  WV2CallLeave();
  WV2CallLeave();
  const QStringList lines = DumpLines();
  QStringList painting;
  for (const QString& line : lines)
    if (line.contains(QStringLiteral("painting"))) painting << line;
  // The prefix is part of the shape: three entries, no fold.
  ASSERT_EQ(painting.size(), 3);
  EXPECT_TRUE(painting[0].endsWith(QStringLiteral("] [LOG] painting")));
  EXPECT_TRUE(painting[1].endsWith(QStringLiteral("] [LOG] {in WV2_CreateView} painting")));
  EXPECT_TRUE(painting[2].endsWith(QStringLiteral("] [LOG] {in WV2_NavigateView} painting")));
}

TEST_F(CrashRing, AMemoryLineFollowsTheFirstStoredEventOfEachMinute) {
  SetLastMemoryLineTime(0);  // as at process start
  DebugLog(QStringLiteral("start"));
  QStringList lines = DumpLines();
  ASSERT_EQ(lines.size(), 2);
  EXPECT_TRUE(lines[1].contains(QStringLiteral("] [MEM] ")));
  EXPECT_TRUE(lines[1].endsWith(QStringLiteral(" (minute)")));

  mClock.advanceMs(59'000);
  DebugLog(QStringLiteral("second"));
  EXPECT_EQ(DumpLines().size(), 3);
  // The memory figures of a quiet process can repeat exactly, and an equal
  // line would fold into the first; a stall in this minute tells them apart.
  AppActive = true;
  StallTick();
  mClock.advanceMs(300);
  StallTick();
  mClock.advanceMs(1'001);
  DebugLog(QStringLiteral("third"));
  lines = DumpLines();
  ASSERT_EQ(lines.size(), 5);
  EXPECT_TRUE(lines[4].contains(QStringLiteral("] [MEM] ")));
  // A folded event takes no slot and starts no memory line.
  mClock.advanceMs(61'000);
  DebugLog(QStringLiteral("third"));
  EXPECT_EQ(DumpLines().size(), 5);
}

TEST_F(CrashRing, AMemoryEntryNeverStartsAnotherMemoryLine) {
  SetLastMemoryLineTime(0);
  AppendCrashLog(QStringLiteral("MEM"), QStringLiteral("figures"));
  EXPECT_EQ(DumpLines().size(), 1);
}

TEST_F(CrashRing, RingIsWrittenToDiskAtMostEveryTwoAndAHalfSeconds) {
  const QString file = LogsPath(QStringLiteral("crashring.log"));
  DebugLog(Numbered(1));  // sets the pace's start
  mClock.advanceMs(2500);
  DebugLog(Numbered(2));
  EXPECT_FALSE(QFileInfo::exists(file));
  mClock.advanceMs(1);
  DebugLog(Numbered(3));
  ASSERT_TRUE(QFileInfo::exists(file));
  EXPECT_EQ(FileReadBack::text(file), DumpCrashLog());
  EXPECT_EQ(FileReadBack::lines(file).size(), 3);
  // Folded events do not write.
  QFile::remove(file);
  mClock.advanceMs(3000);
  DebugLog(Numbered(3));
  EXPECT_FALSE(QFileInfo::exists(file));
}

TEST_F(CrashRing, DuringABridgeCallEveryEventWritesAtMostEvery100Ms) {
  const QString file = LogsPath(QStringLiteral("crashring.log"));
  WV2CallEnter(QStringLiteral("WV2_CreateView"));
  ASSERT_TRUE(QFileInfo::exists(file));  // written on entering
  mClock.advanceMs(10);
  DebugLog(QStringLiteral("a"));  // the first event in the call writes
  EXPECT_TRUE(FileReadBack::text(file).endsWith(QStringLiteral("{in WV2_CreateView} a")));
  QFile::remove(file);
  mClock.advanceMs(100);
  AppendCrashLog(QStringLiteral("HOT"), QStringLiteral("SETTOOLTIP x"));  // skipped, same pace
  EXPECT_FALSE(QFileInfo::exists(file));
  mClock.advanceMs(1);
  AppendCrashLog(QStringLiteral("HOT"), QStringLiteral("SETTOOLTIP x"));
  EXPECT_TRUE(QFileInfo::exists(file));
  WV2CallLeave();
}

TEST_F(CrashRing, RedactionRemovesChatAndSecretValues) {
  const struct {
    const char* in;
    const char* out;
  } cases[] = {
      {"CHAT bob hi there", "CHAT [redacted]"},
      {"x CHAT bob hi\nthere", "x CHAT [redacted]"},
      {"recv chat Bob: see you", "recv CHAT [redacted]"},
      {"Password: x", "Password=[redacted]"},
      {"login pwd=abc123 ok", "login pwd=[redacted] ok"},
      {R"({"password":"hunter2","a":1})", R"({"password=[redacted]","a":1})"},
      {"Authorization: Basic QWxhZGRpbjpvcGVuIHNlc2FtZQ==", "Authorization=[redacted]"},
      {"hdr authorization=Bearer abc\nnext", "hdr authorization=[redacted]\nnext"},
      {"Userkey: 1234", "Userkey=[redacted]"},
      {"api_key=k1 token:t2", "api_key=[redacted] token=[redacted]"},
      {"plain text", "plain text"},
      {"CHATTER only", "CHATTER only"},
      {"", ""},
  };
  for (const auto& c : cases) EXPECT_EQ(S(RedactSensitive(QString::fromUtf8(c.in))), c.out) << c.in;
}

TEST_F(CrashRing, SecretRulesAloneKeepChatText) {
  EXPECT_EQ(S(RedactSecrets(QStringLiteral("CHAT bob my password: hunter2 ok"))), "CHAT bob my password=[redacted] ok");
  EXPECT_EQ(S(RedactSecrets(QStringLiteral("CHAT bob hi there"))), "CHAT bob hi there");
}

TEST_F(CrashRing, EntriesAreStoredWholeAndRedactedInTheDump) {
  mMain.exists = true;
  AppendCrashLog(QStringLiteral("ROOM"), QStringLiteral("CHAT bob hello all"));
  AppendCrashLog(QStringLiteral("NET"), QStringLiteral("logon password: hunter2"));
  const QStringList entries = CrashRingEntries();
  ASSERT_EQ(entries.size(), 2);
  EXPECT_TRUE(entries[0].endsWith(QStringLiteral("CHAT bob hello all")));
  EXPECT_TRUE(entries[1].endsWith(QStringLiteral("password: hunter2")));

  QStringList lines = DumpLines();
  EXPECT_TRUE(lines[0].endsWith(QStringLiteral("] [ROOM] CHAT [redacted]"))) << S(lines[0]);
  EXPECT_TRUE(lines[1].endsWith(QStringLiteral("] [NET] logon password=[redacted]")));

  // A debugging user keeps chat text; secret values go in either debug mode.
  for (const auto& [debug, beta] : {std::pair{true, false}, std::pair{false, true}}) {
    mMain.DebugEnabled = debug;
    mMain.BetaDebugEnabled = beta;
    lines = DumpLines();
    EXPECT_TRUE(lines[0].endsWith(QStringLiteral("] [ROOM] CHAT bob hello all")));
    EXPECT_TRUE(lines[1].endsWith(QStringLiteral("] [NET] logon password=[redacted]")));
  }
}

TEST_F(CrashRing, AnEmptyRingDumpsAsEmptyTextAndWritesAnEmptyFile) {
  EXPECT_EQ(DumpCrashLog(), QString());
  CrashRingFlush();
  const QString file = LogsPath(QStringLiteral("crashring.log"));
  ASSERT_TRUE(QFileInfo::exists(file));
  EXPECT_EQ(QFileInfo(file).size(), 0);
}

TEST_F(CrashRing, FileIsRedactedPrivateAndJoinedByCrLf) {
  AppendCrashLog(QStringLiteral("ROOM"), QStringLiteral("CHAT ann see you"));
  AppendCrashLog(QStringLiteral("NET"), QStringLiteral("Authorization: Basic QWxh"));
  CrashRingFlush();
  const QString file = LogsPath(QStringLiteral("crashring.log"));
  const QByteArray bytes = FileReadBack::bytes(file);
  EXPECT_FALSE(bytes.contains("see you"));
  EXPECT_FALSE(bytes.contains("QWxh"));
  EXPECT_TRUE(bytes.contains("[ROOM] CHAT [redacted]\r\n["));
  EXPECT_TRUE(bytes.endsWith("[NET] Authorization=[redacted]"));  // no trailing line end
  EXPECT_EQ(FileReadBack::mode(file), 0600);
}

TEST_F(CrashRing, FileIsReplacedByRenameNotRewrittenInPlace) {
  const QString file = LogsPath(QStringLiteral("crashring.log"));
  DebugLog(QStringLiteral("first run"));
  CrashRingFlush();
  // A second name for the old file: a rewrite in place would change it too.
  const QString oldCopy = LogsPath(QStringLiteral("old-link"));
  ASSERT_EQ(::link(QFile::encodeName(file).constData(), QFile::encodeName(oldCopy).constData()), 0);
  DebugLog(QStringLiteral("second entry"));
  CrashRingFlush();
  EXPECT_TRUE(FileReadBack::text(file).contains(QStringLiteral("second entry")));
  EXPECT_FALSE(FileReadBack::text(oldCopy).contains(QStringLiteral("second entry")));
  EXPECT_TRUE(FileReadBack::text(oldCopy).contains(QStringLiteral("first run")));
  EXPECT_FALSE(QFileInfo::exists(file + QStringLiteral(".tmp")));
}

TEST_F(CrashRing, ALeftoverTemporaryFileIsNeverWrittenThrough) {
  const QString file = LogsPath(QStringLiteral("crashring.log"));
  ASSERT_TRUE(QDir().mkpath(LogsPath()));
  const QString elsewhere = mHome->root() + QStringLiteral("/elsewhere.txt");
  ASSERT_TRUE(FileReadBack::write(elsewhere, "untouched"));
  ASSERT_TRUE(QFile::link(elsewhere, file + QStringLiteral(".tmp")));
  DebugLog(QStringLiteral("entry"));
  CrashRingFlush();
  EXPECT_EQ(FileReadBack::bytes(elsewhere), QByteArray("untouched"));
  EXPECT_TRUE(FileReadBack::text(file).endsWith(QStringLiteral("[LOG] entry")));
  EXPECT_FALSE(QFileInfo(file).isSymLink());
}

TEST_F(CrashRing, WritingFailuresAreIgnored) {
  // "logs" is taken by a file: nothing can be written, nothing is thrown.
  ASSERT_TRUE(FileReadBack::write(LogsPath(), "not a folder"));
  DebugLog(QStringLiteral("entry"));
  CrashRingFlush();
  EXPECT_EQ(FileReadBack::bytes(LogsPath()), QByteArray("not a folder"));
  EXPECT_EQ(DumpLines().size(), 1);
}

TEST_F(CrashRing, DebugLogReachesTheConsoleOnlyWhileDebuggingIsOn) {
  const QColor red(0xFF, 0, 0);
  DebugLog(QStringLiteral("no window"), red);  // no main window: ring only
  mMain.exists = true;
  DebugLog(QStringLiteral("off"), red);
  DebugLogCat(DebugCat::NET, QStringLiteral("off too"), red);
  EXPECT_TRUE(mMain.debugConsole.empty());

  mMain.DebugEnabled = true;
  DebugLog(QStringLiteral("shown"), red);
  DebugLogCat(DebugCat::GFX, QStringLiteral("picture"), red);
  ASSERT_EQ(mMain.debugConsole.size(), 2u);
  EXPECT_EQ(mMain.debugConsole[0].category, 0);
  EXPECT_EQ(mMain.debugConsole[0].text, QStringLiteral("shown"));
  EXPECT_EQ(mMain.debugConsole[0].colour, red);
  EXPECT_EQ(mMain.debugConsole[1].category, DebugCat::GFX);
  EXPECT_EQ(mMain.debugConsole[1].text, QStringLiteral("picture"));
  EXPECT_EQ(DumpLines().size(), 5);  // every message reached the ring
}

TEST_F(CrashRing, TimeStaysCorrectAcrossSecondBoundaries) {
  // The clock part is cached per second; each new second must show.
  mClock.advanceMs(875);
  DebugLog(Numbered(1));
  mClock.advanceMs(250);
  DebugLog(Numbered(2));
  const QString second = ExpectedTime();
  const QStringList lines = DumpLines();
  EXPECT_TRUE(lines[1].startsWith(u'[' + second + QStringLiteral("] "))) << S(lines[1]);
  EXPECT_TRUE(second.endsWith(QStringLiteral(".125")));
}
