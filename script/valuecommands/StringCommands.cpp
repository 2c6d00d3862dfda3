#include "script/valuecommands/StringCommands.h"

#include "script/IntegerToken.h"
#include "script/IptError.h"
#include "script/IptExecutionContext.h"
#include "script/IptManager.h"
#include "script/IptParser.h"
#include "script/IptText.h"
#include "script/IptTokenList.h"
#include "script/IptTokenStack.h"
#include "script/StringToken.h"
#include "script/valuecommands/IptPatternSearch.h"

#include <QRegularExpression>

#include <algorithm>

void ATOICommand::execute(IptExecutionContext& context) {
  const QByteArray text = context.stack->popType(IptConstants::String)->toString();
  context.chargeWork(0, text.size());
  context.stack->Push(makeIpt<IntegerToken>(StringToken::leadingInteger(text), -1));
}

void ITOACommand::execute(IptExecutionContext& context) {
  const IptRef<IptToken> number = context.stack->popType(IptConstants::Integer);
  context.stack->Push(makeIpt<StringToken>(number->toString(), -1));
}

void STRLENCommand::execute(IptExecutionContext& context) {
  const QByteArray text = context.stack->popType(IptConstants::String)->toString();
  context.chargeWork(0, text.size());
  context.stack->Push(makeIpt<IntegerToken>(IptText::characterCount(text), -1));
}

void STRINDEXCommand::execute(IptExecutionContext& context) {
  const QByteArray needle = context.stack->popType(IptConstants::String)->toString();
  const QByteArray haystack = context.stack->popType(IptConstants::String)->toString();
  context.chargeWork(0, std::int64_t(haystack.size()) + needle.size());
  const std::int64_t at = haystack.isEmpty() ? -1 : IptText::indexOfFolded(haystack, needle);
  context.stack->Push(makeIpt<IntegerToken>(at, -1));
}

void SUBSTRCommand::execute(IptExecutionContext& context) {
  const QByteArray needle = context.stack->popType(IptConstants::String)->toString();
  const QByteArray haystack = context.stack->popType(IptConstants::String)->toString();
  context.chargeWork(0, std::int64_t(haystack.size()) + needle.size());
  const bool found = !needle.isEmpty() && !haystack.isEmpty() && IptText::indexOfFolded(haystack, needle) >= 0;
  context.stack->Push(makeIpt<IntegerToken>(found, -1));
}

void SUBSTRINGCommand::execute(IptExecutionContext& context) {
  const std::int64_t length = context.stack->popType(IptConstants::Integer)->toInteger();
  const std::int64_t offset = context.stack->popType(IptConstants::Integer)->toInteger();
  const IptRef<IptToken> text = context.stack->popType(IptConstants::String);
  if (offset < 0) throw IptError(QStringLiteral("Offset cannot be negative."), -1);
  const QByteArray whole = text->toString();
  // Counted from the offset, so offset + length never needs computing.
  QByteArray cut = length < 0 ? whole : IptText::characters(whole, offset, length);
  // The walk to the offset reads at least a byte a character.
  context.chargeWork(0, std::min<std::int64_t>(offset, whole.size()) + cut.size());
  context.stack->Push(makeIpt<StringToken>(std::move(cut), -1));
}

void UPPERCASECommand::execute(IptExecutionContext& context) {
  const QByteArray text = context.stack->popType(IptConstants::String)->toString();
  context.chargeWork(0, 2 * std::int64_t(text.size()));
  context.stack->Push(makeIpt<StringToken>(IptText::toUpper(text), -1));
}

void LOWERCASECommand::execute(IptExecutionContext& context) {
  const QByteArray text = context.stack->popType(IptConstants::String)->toString();
  context.chargeWork(0, 2 * std::int64_t(text.size()));
  context.stack->Push(makeIpt<StringToken>(IptText::toLower(text), -1));
}

namespace {

// The tokens of a block and of the blocks inside it.
std::int64_t tokenCount(const IptTokenList& list) {
  std::int64_t count = std::int64_t(list.tokens().size());
  for (const auto& token : list.tokens()) {
    if (token->tokenType() == IptConstants::TokenList) count += tokenCount(static_cast<const IptTokenList&>(*token));
  }
  return count;
}

}  // namespace

void STRTOATOMCommand::execute(IptExecutionContext& context) {
  const IptRef<IptToken> text = context.stack->popType(IptConstants::String);
  const QByteArray source = text->toString();
  // A text from a literal lines up with the script: its tokens' positions
  // count from the literal's first character.
  const std::int64_t base = text->scriptCharacterOffset + 1;
  IptRef<IptTokenList> block = context.manager->parser->tokenize(source, nullptr, base, false);
  const std::int64_t tokens = tokenCount(*block);
  context.chargeWork(tokens, source.size());
  IptObject::noteMade(tokens);
  context.stack->Push(std::move(block));
}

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
  const QByteArray pattern = context.stack->popType(IptConstants::String)->toString();
  const QByteArray subject = context.stack->popType(IptConstants::String)->toString();
  const std::optional<bool> found =
      IptPatternSearch::searchAndKeep(translate(QString::fromUtf8(pattern)), subject, context);
  if (found) context.stack->Push(makeIpt<IntegerToken>(*found, -1));
}

void GREPSUBCommand::execute(IptExecutionContext& context) {
  const IptRef<IptToken> pattern = context.stack->popType(IptConstants::String);
  QByteArray text = pattern->toString();
  const QRegularExpressionMatch& match = context.manager->grepMatchData;
  if (match.hasMatch()) {
    for (int n = 0; n <= 9; ++n) {
      // Each pass reads the text and may rebuild it.
      context.chargeWork(0, text.size());
      if (context.overTimeBudget()) return;
      const QByteArray mark = QByteArray("$") + char('0' + n);
      const QByteArray group = n <= match.lastCapturedIndex() ? match.captured(n).toUtf8() : QByteArray();
      // Inserted text is searched again by the later passes, so the growth
      // is checked before each pass builds its result.
      const std::int64_t count = text.count(mark);
      if (count == 0) continue;
      IptText::checkLength(std::int64_t(text.size()) + count * (std::int64_t(group.size()) - 2));
      text.replace(mark, group);
    }
  }
  context.stack->Push(makeIpt<StringToken>(std::move(text), -1));
}
