#include "script/valuecommands/GREPSTRCommand.h"

#include "script/IntegerToken.h"
#include "script/IptError.h"
#include "script/IptExecutionContext.h"
#include "script/IptManager.h"
#include "script/IptTokenStack.h"

#include <QRegularExpression>

namespace {

// A leading "^^" stands for the start followed by a literal caret.
QString escapeDoubleCaret(const QString& pattern) {
  if (pattern.startsWith(QLatin1String("^^"))) return QStringLiteral("^\\^") + pattern.mid(2);
  return pattern;
}

// On each line, the stretch from the first "[" to the last "]" has its last
// backslash that is followed by a "]" doubled, so a backslash in brackets
// stands for itself.
QString doubleBracketBackslash(const QString& pattern) {
  QString result;
  qsizetype lineStart = 0;
  while (lineStart <= pattern.size()) {
    qsizetype lineEnd = lineStart;
    // Lines end where the engine's default "." stops: at a line feed.
    while (lineEnd < pattern.size() && pattern[lineEnd] != u'\n') ++lineEnd;
    QString line = pattern.mid(lineStart, lineEnd - lineStart);
    const qsizetype open = line.indexOf(u'[');
    const qsizetype close = line.lastIndexOf(u']');
    if (open >= 0 && close > open) {
      const qsizetype slash = line.lastIndexOf(u'\\', close - 1);
      if (slash > open) line.insert(slash, u'\\');
    }
    result += line;
    if (lineEnd >= pattern.size()) break;
    result += pattern[lineEnd];
    lineStart = lineEnd + 1;
  }
  return result;
}

QString translate(const QString& pattern) {
  QString translated = doubleBracketBackslash(escapeDoubleCaret(pattern));
  translated.replace(QLatin1String("|"), QLatin1String("\\|"));
  translated.replace(QLatin1String("?"), QLatin1String("\\?"));
  return translated;
}

}  // namespace

void GREPSTRCommand::execute(IptExecutionContext& context) {
  const IptRef<IptToken> pattern = context.stack->popType(IptConstants::String);
  const IptRef<IptToken> subject = context.stack->popType(IptConstants::String);
  const QRegularExpression expression(translate(QString::fromUtf8(pattern->toString())),
                                      QRegularExpression::DotMatchesEverythingOption);
  if (!expression.isValid()) {
    throw IptError(QStringLiteral("Bad GREPSTR search pattern: ") + expression.errorString(), -1);
  }
  // A match that runs into the engine's match limit comes back as no match.
  QRegularExpressionMatch match = expression.match(QString::fromUtf8(subject->toString()));
  const bool found = match.hasMatch();
  context.manager->grepMatchData = found ? std::move(match) : QRegularExpressionMatch();
  context.stack->Push(makeIpt<IntegerToken>(found, -1));
}
