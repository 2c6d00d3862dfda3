// The script error log: the block each new error writes, the source label,
// line colours, and the folding of repeats, which the whole program shares.
#include "tests/room/ScriptHostSupport.h"

#include <QUuid>

#include <gtest/gtest.h>

namespace {

class ScriptErrorLogTest : public ScriptHostTest {
 protected:
  // Starts from a known fold state: a new error, then nothing recorded.
  QString prime() {
    const QString message = QStringLiteral("primer ") + QUuid::createUuid().toString();
    host().logError(message);
    errorLines.clear();
    return message;
  }
  void as(bool roomScript, qint64 spot) {
    host().isRoomScript = roomScript;
    host().lastParsedSpotid = spot;
  }
  [[nodiscard]] QStringList texts() const {
    QStringList found;
    for (const auto& line : errorLines) found << line.text;
    return found;
  }
};
INSTANTIATE_TEST_SUITE_P(ByteOrders, ScriptErrorLogTest, ::testing::Values(false, true),
                         [](const auto& info) { return info.param ? "LittleEndian" : "BigEndian"; });

TEST_P(ScriptErrorLogTest, ANewErrorWritesItsBlockInColours) {
  as(true, 12);
  prime();
  host().logError(QStringLiteral("Cannot pop.\r\n  POP\n  ^\rHint: push first\n"));
  const std::vector<std::pair<QString, quint32>> expected = {
      {QString(40, u'-'), 0x808080},
      {QStringLiteral("Iptora error in Room Script (spot ID: 12)."), 0xFF0000},
      {QStringLiteral("Cannot pop."), 0xAA00FF},
      {QStringLiteral("  POP"), 0xAA00FF},
      {QStringLiteral("  ^"), 0xCC9900},
      {QStringLiteral("Hint: push first"), 0xFF8000},
      {QString(), 0xAA00FF},
  };
  ASSERT_EQ(errorLines.size(), expected.size());
  for (std::size_t i = 0; i < expected.size(); ++i) {
    EXPECT_EQ(errorLines[i].text, expected[i].first) << i;
    EXPECT_EQ(errorLines[i].colour, expected[i].second) << i;
  }
}

TEST_P(ScriptErrorLogTest, TheSourceLabelNamesTheKindAndSpot) {
  struct Row {
    bool room;
    qint64 spot;
    const char* header;
  } rows[] = {
      {true, RuzuduZizodezizi::kCachedSpotId, "Iptora error in Cached Script (server)."},
      {false, RuzuduZizodezizi::kCachedSpotId, "Iptora error in Cached Script (server)."},
      {true, 7, "Iptora error in Room Script (spot ID: 7)."},
      {false, -3, "Iptora error in User-provided Script (cyborg/macro, spot ID: -3)."},
      {false, 0, "Iptora error in User-provided Script (cyborg/macro, spot ID: 0)."},
  };
  for (const Row& row : rows) {
    as(row.room, row.spot);
    prime();
    host().logError(QStringLiteral("boom"));
    EXPECT_EQ(errorHeaders(), QStringList({QString::fromLatin1(row.header)}));
  }
}

TEST_P(ScriptErrorLogTest, RepeatsFoldIntoCountedNotes) {
  as(true, 4);
  prime();
  const QString message = QStringLiteral("fails in a loop");
  host().logError(message);
  errorLines.clear();
  for (int i = 1; i <= 49; ++i) host().logError(i % 2 ? message : message.toUpper());
  EXPECT_TRUE(errorLines.empty()) << "letter case does not make an error new";
  host().logError(message);
  EXPECT_EQ(texts(), QStringList({QStringLiteral("  (same error still repeating, x50)")}));
  EXPECT_EQ(errorLines[0].colour, 0x808080u);
  for (int i = 51; i <= 499; ++i) host().logError(message);
  EXPECT_EQ(errorLines.size(), 1u);
  host().logError(message);
  EXPECT_EQ(texts().last(), QStringLiteral("  (same error still repeating, x500)"));
  for (int i = 501; i <= 1000; ++i) host().logError(message);
  EXPECT_EQ(texts().last(), QStringLiteral("  (same error still repeating, x1000)"));
  EXPECT_EQ(errorLines.size(), 3u);
}

TEST_P(ScriptErrorLogTest, ANewErrorAfterRepeatsNotesTheirTotalFirst) {
  as(false, 0);
  prime();
  host().logError(QStringLiteral("first"));
  for (int i = 0; i < 7; ++i) host().logError(QStringLiteral("first"));
  errorLines.clear();
  host().logError(QStringLiteral("second"));
  EXPECT_EQ(texts(), QStringList({QStringLiteral("  (previous error repeated 7 more time(s))"), QString(40, u'-'),
                                  QStringLiteral("Iptora error in User-provided Script (cyborg/macro, spot ID: 0)."),
                                  QStringLiteral("second")}));
}

TEST_P(ScriptErrorLogTest, AlternatingSpotsWriteAFullBlockEveryTime) {
  prime();
  for (int i = 0; i < 4; ++i) {
    as(true, i % 2 ? 1 : 2);
    host().logError(QStringLiteral("same text"));
  }
  EXPECT_EQ(errorHeaders().size(), 4);
}

TEST_P(ScriptErrorLogTest, RoomsShareOneFoldState) {
  as(true, 9);
  prime();
  host().logError(QStringLiteral("shared"));
  const auto other = mRooms.Add(false);
  other->DaveveViridaz->isRoomScript = true;
  other->DaveveViridaz->lastParsedSpotid = 9;
  errorLines.clear();
  other->DaveveViridaz->logError(QStringLiteral("shared"));
  EXPECT_TRUE(errorLines.empty()) << "the other tab's identical error is a repeat";
}

TEST_P(ScriptErrorLogTest, AnEmptyTextGetsThePlaceholderAndEveryCallReachesTheDebugLog) {
  prime();
  host().logError(QString());
  EXPECT_EQ(texts().last(), QStringLiteral("(no error message provided by Iptora engine)"));
  EXPECT_GE(DebugLinesWith(QStringLiteral("Iptora error: ")).size(), 2);
}

TEST_P(ScriptErrorLogTest, WhileErrorsAreHiddenOnlyTheDebugLogGetsThemAndTheCountWaits) {
  as(true, 3);
  prime();
  host().logError(QStringLiteral("hidden later"));
  Main::instance()->ShowScriptErrors = false;
  errorLines.clear();
  host().logError(QStringLiteral("unseen"));
  host().logError(QStringLiteral("unseen too"));
  EXPECT_TRUE(errorLines.empty());
  EXPECT_EQ(DebugLinesWith(QStringLiteral("Iptora error: unseen")).size(), 2);
  Main::instance()->ShowScriptErrors = true;
  errorLines.clear();
  host().logError(QStringLiteral("hidden later"));
  EXPECT_TRUE(errorLines.empty()) << "compared with the last one written";
}

TEST_P(ScriptErrorLogTest, TracesOfAScriptAreBlocksOfTheirOwn) {
  prime();
  addSpot(5, "ON SELECT { \"look here\" _TRACE }");
  EXPECT_TRUE(host().triggerHotspotEvent(qint64(5), QStringLiteral("SELECT")));
  EXPECT_EQ(texts(), QStringList({QString(40, u'-'), QStringLiteral("Iptora error in Room Script (spot ID: 5)."),
                                  QStringLiteral("look here")}));
}

}  // namespace
