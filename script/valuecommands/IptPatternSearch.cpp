#include "script/valuecommands/IptPatternSearch.h"

#include "script/IptError.h"
#include "script/IptExecutionContext.h"
#include "script/IptManager.h"

#include <array>

namespace IptPatternSearch {
namespace {

// Start positions one engine call tries at most.
constexpr qsizetype kWidestWindow = 4096;
// Start positions tried one at a time between two looks at the clock.
constexpr qsizetype kPositionsPerTimeCheck = 64;
// Each engine call backtracks at most a million times (a tenth of the
// engine's default, some milliseconds of work), nests its backtracking at
// most 100 000 deep and takes at most 64 MiB for it. A pattern can only
// lower these.
const QString kLimits = QStringLiteral("(*LIMIT_MATCH=1000000)(*LIMIT_DEPTH=100000)(*LIMIT_HEAP=65536)");

// What the search needs to know of a pattern's text.
struct Pattern {
  // The text with \G (the start of the search) written as \A (the start of
  // the subject), which is the same while every search starts at 0 and
  // stays so when the engine is started at later positions.
  QString fromSubjectStart;
  bool hasVerbs = false;  // "(*" outside escapes: a verb or a start-of-pattern setting
};

Pattern inspect(const QString& pattern) {
  Pattern result;
  QString& text = result.fromSubjectStart;
  text.reserve(pattern.size());
  const qsizetype n = pattern.size();
  for (qsizetype i = 0; i < n; ++i) {
    const QChar c = pattern[i];
    if (c == u'\\' && i + 1 < n) {
      const QChar escaped = pattern[i + 1];
      if (escaped == u'Q') {
        // Quoted up to the next \E (or the end): every character literal.
        const qsizetype close = pattern.indexOf(QLatin1String("\\E"), i + 2);
        const qsizetype end = close < 0 ? n : close + 2;
        text += QStringView(pattern).mid(i, end - i);
        i = end - 1;
        continue;
      }
      text += c;
      text += escaped == u'G' ? QChar(u'A') : escaped;
      ++i;
      continue;
    }
    if (c == u'(' && i + 1 < n && pattern[i + 1] == u'*') result.hasVerbs = true;
    text += c;
  }
  return result;
}

// A pattern that tries the start positions [offset, offset + width) in order
// (the lazy prefix; \K drops it from the match) and, when none matches, matches
// nothing in an extra group of its own at the end: the engine call then
// tells an exhausted window (a match of that group) from a call that gave up
// (no match at all). The \E closes a quote left open at the pattern's end.
QString windowPattern(const QString& pattern, qsizetype width) {
  return kLimits + QStringLiteral("[\\s\\S]{0,%1}?\\K(?:").arg(width - 1) + pattern + QStringLiteral("\\E)|()");
}

// The position after `units` UTF-16 units from `at`, moved off the second
// half of a surrogate pair.
qsizetype advance(const QString& subject, qsizetype at, qsizetype units) {
  qsizetype next = at + units;
  if (next < subject.size() && subject[next].isLowSurrogate()) ++next;
  return next;
}

std::optional<QRegularExpressionMatch> searchByPositions(const QString& pattern, const QString& subject,
                                                         const IptExecutionContext& context) {
  const QRegularExpression anchored(kLimits + pattern, QRegularExpression::DotMatchesEverythingOption);
  for (qsizetype at = 0, tried = 0; at <= subject.size(); at = advance(subject, at, 1), ++tried) {
    if (tried % kPositionsPerTimeCheck == 0 && context.overTimeBudget()) return std::nullopt;
    QRegularExpressionMatch match =
        anchored.match(subject, at, QRegularExpression::NormalMatch, QRegularExpression::AnchorAtOffsetMatchOption);
    if (match.hasMatch()) return match;
  }
  return QRegularExpressionMatch();
}

std::optional<QRegularExpressionMatch> searchByWindows(const QString& pattern, int groups, const QString& subject,
                                                       const IptExecutionContext& context) {
  // One compiled pattern per window width (powers of two), made when needed.
  std::array<std::optional<QRegularExpression>, 13> windows;
  qsizetype width = kWidestWindow;
  qsizetype at = 0;
  while (at <= subject.size()) {
    if (context.overTimeBudget()) return std::nullopt;
    std::size_t index = 0;
    while ((qsizetype(1) << index) < width) ++index;
    auto& window = windows[index];
    if (!window) window.emplace(windowPattern(pattern, width), QRegularExpression::DotMatchesEverythingOption);
    if (!window->isValid()) return searchByPositions(pattern, subject, context);
    QRegularExpressionMatch match =
        window->match(subject, at, QRegularExpression::NormalMatch, QRegularExpression::AnchorAtOffsetMatchOption);
    if (!match.hasMatch()) {
      // The engine gave up within the window. Alone, the first position is
      // what the engine's own search would try next: giving up there ends
      // the search; else the windows widen again from it.
      if (width == 1) return QRegularExpressionMatch();
      width = 1;
      continue;
    }
    if (match.capturedStart(groups + 1) < 0) return match;
    at = advance(subject, at, width);
    width = std::min(width * 2, kWidestWindow);
  }
  return QRegularExpressionMatch();
}

}  // namespace

std::optional<QRegularExpressionMatch> firstMatch(const QRegularExpression& expression, const QString& subject,
                                                  const IptExecutionContext& context) {
  const Pattern pattern = inspect(expression.pattern());
  if (pattern.hasVerbs) return searchByPositions(pattern.fromSubjectStart, subject, context);
  return searchByWindows(pattern.fromSubjectStart, expression.captureCount(), subject, context);
}

std::optional<bool> searchAndKeep(const QString& pattern, const QByteArray& subject, IptExecutionContext& context) {
  context.chargeWork(0, std::int64_t(pattern.size()) + subject.size());
  const QRegularExpression expression(pattern, QRegularExpression::DotMatchesEverythingOption);
  if (!expression.isValid()) {
    throw IptError(QStringLiteral("Bad GREPSTR search pattern: ") + expression.errorString(), -1);
  }
  // A search that runs into the engine's limits comes back as no match; one
  // that runs out of time leaves nothing, as the run ends after this step.
  std::optional<QRegularExpressionMatch> match = firstMatch(expression, QString::fromUtf8(subject), context);
  if (!match) return std::nullopt;
  const bool found = match->hasMatch();
  context.manager->grepMatchData = found ? std::move(*match) : QRegularExpressionMatch();
  return found;
}

}  // namespace IptPatternSearch
