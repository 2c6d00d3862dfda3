#include "common/RuntimeException.h"
#include "script/IptError.h"
#include "tests/script/IptTestSupport.h"

#include <gtest/gtest.h>

namespace {

TEST(IptReports, HighlightSourcePutsTheCaretUnderThePosition) {
  const QString text = QStringLiteral("ab\ncd");
  EXPECT_EQ(IptManager::highlightSource(text, 3, 80), "cd\r\n^");
  EXPECT_EQ(IptManager::highlightSource(text, 4, 80), "cd\r\n ^");
  EXPECT_EQ(IptManager::highlightSource(text, 2, 80), "ab\r\n  ^");
  EXPECT_EQ(IptManager::highlightSource(text, 99, 80), "cd\r\n  ^");
  EXPECT_EQ(IptManager::highlightSource(text, -5, 80), "ab\r\n^");
  EXPECT_EQ(IptManager::highlightSource(text, -1, 80), "");
  EXPECT_EQ(IptManager::highlightSource(QStringLiteral("ab\r\ncd"), 3, 80), "cd\r\n^");
  EXPECT_EQ(IptManager::highlightSource(QString(), 0, 80), "\r\n^");
  EXPECT_EQ(IptManager::highlightSource(QStringLiteral("\U0001F600x"), 1, 80), "\U0001F600x\r\n ^")
      << "positions count characters, not UTF-16 units";

  QString line;
  for (int i = 0; i < 300; ++i) line += QChar(u'a' + i % 26);
  const QStringList middle = reportLines(IptManager::highlightSource(line, 150, 80));
  EXPECT_EQ(middle[0], QStringLiteral("...") + line.mid(70, 160) + QStringLiteral("..."));
  EXPECT_EQ(middle[1], QString(83, QLatin1Char(' ')) + QLatin1Char('^'));
  const QStringList start = reportLines(IptManager::highlightSource(line, 10, 80));
  EXPECT_EQ(start[0], line.left(160) + QStringLiteral("..."));
  EXPECT_EQ(start[1], QString(10, QLatin1Char(' ')) + QLatin1Char('^'));
  const QStringList end = reportLines(IptManager::highlightSource(line, 295, 80));
  EXPECT_EQ(end[0], QStringLiteral("...") + line.mid(140));
  EXPECT_EQ(end[1], QString(3 + 155, QLatin1Char(' ')) + QLatin1Char('^'));
}

TEST(IptReports, LastIndexAndCharacterOffsets) {
  EXPECT_EQ(IptManager::lastIndexOfStr(QStringLiteral("a\"b\"c"), QStringLiteral("\"")), 3);
  EXPECT_EQ(IptManager::lastIndexOfStr(QStringLiteral("abc"), QString()), -1);
  EXPECT_EQ(IptManager::lastIndexOfStr(QString(), QStringLiteral("a")), -1);
  EXPECT_EQ(IptManager::lastIndexOfStr(QStringLiteral("aaa"), QStringLiteral("aa")), 1);
  EXPECT_EQ(IptManager::charOffset("\xC3\xA9x", 2), 1);
  EXPECT_EQ(IptManager::charOffset("\xC3\xA9x", 5), 4);
  EXPECT_EQ(IptManager::charOffset("abc", -1), -1);
}

TEST(IptReports, HintsFollowTheirTable) {
  struct Row {
    const char* message;
    const char* hintStart;  // empty: no hint
  };
  const Row rows[] = {
      {"Parse Error: End of string not found.", "An opening quote was never closed."},
      {"Parse error: Unexpected '}' encountered", "An extra } was found"},
      {"Parse error: encountered a ']' without a matching '['.", "An extra ] was found"},
      {"Unexpected character at 3", "An unexpected character appeared"},
      {"Unable to pop token, the stack is empty.", "A command tried to read a value"},
      {"Max call stack depth of 256 exceeded.", "The script called itself too many times"},
      {"Stack depth of 15048 exceeded.", "The stack is full."},
      {"Expected StringToken element.  Got ArrayToken element instead.", "A command expected one type"},
      {"Expected a number", ""},
      {"Type mismatch or incompatible data type", "Wrong type passed to a command."},
      {"Variable 'X' does not contain a number.", "The variable holds the wrong kind of value"},
      {"Attempted to fetch nonexistant array item at index 0.", "An array index reached past the end."},
      {"You requested element #3 from the top", "An array index reached past the end."},
      {"Bad GREPSTR search pattern: missing )", "The regex pattern has a syntax error."},
      {"", ""},
      {"something else", ""},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.message);
    const QString hint = IptManager::friendlyHint(QString::fromLatin1(row.message));
    if (*row.hintStart) {
      EXPECT_TRUE(hint.startsWith(QString::fromLatin1(row.hintStart))) << hint.toStdString();
    } else {
      EXPECT_TRUE(hint.isEmpty()) << hint.toStdString();
    }
  }
}

class ScopedManager : public TestIptManager {
 public:
  QString scopeText() const override { return scope; }
  QString scope = QStringLiteral("room script (spot id=12)");
};

TEST(IptReports, ErrorWithoutPositionAndLongSources) {
  ScopedManager manager;
  const QByteArray longScript(201, 'x');
  manager.outputError(longScript, IptError(QStringLiteral("plain"), -1), 0);
  EXPECT_EQ(manager.traces.value(0), "plain");
  const QStringList block = reportLines(manager.debugBlocks.value(0));
  EXPECT_EQ(block, QStringList({"--- IPT ERROR ---", "scope: room script (spot id=12)", "class: IptError",
                                "msg:   plain", "char:  -1 (compensation=0)",
                                "src:   " + QString(200, QLatin1Char('x')) + "...", "------------------"}));
  manager.outputError(QByteArray(200, 'x'), IptError(QStringLiteral("plain"), -1), 0);
  EXPECT_TRUE(reportLines(manager.debugBlocks.value(1)).contains("src:   " + QString(200, QLatin1Char('x'))));
}

TEST(IptReports, UnclosedQuoteWithoutAnyQuoteKeepsThePosition) {
  TestIptManager manager;
  manager.outputError("abc", IptError(QStringLiteral("End of string not found."), 2), 0);
  EXPECT_EQ(reportLines(manager.traces.value(0)).value(0), "At character 2: ");
  manager.outputError("ab \"cd \"e", IptError(QStringLiteral("End of string not found."), 9), 0);
  const QStringList lines = reportLines(manager.traces.value(1));
  EXPECT_EQ(lines.value(0), "Unclosed quote opened at character 7 (parser ran out of script at 9): ");
  EXPECT_EQ(lines.value(3), "       ^");
}

TEST(IptReports, RuntimeExceptionWithNothingRunning) {
  TestIptManager manager;
  manager.outputRuntimeException(IOException(QStringLiteral("disk")), QByteArray(),
                                 QStringLiteral("parseEventHandlers"));
  EXPECT_EQ(reportLines(manager.debugBlocks.value(0)),
            QStringList({"--- IPT RUNTIME EXCEPTION ---", "site:  parseEventHandlers", "scope: user script",
                         "class: IOException", "msg:   disk", "-----------------------------"}));
  EXPECT_EQ(manager.debugBlocks.value(1), "IPT runtime exception at parseEventHandlers: disk");
  EXPECT_EQ(manager.traces.value(0), manager.debugBlocks.value(0));
}

}  // namespace
