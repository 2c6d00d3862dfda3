#include "script/commands/RegexCommands.h"

#include "common/FastBuffer.h"
#include "script/IntegerToken.h"
#include "script/IptExecutionContext.h"
#include "script/IptManager.h"
#include "script/IptText.h"
#include "script/IptTokenStack.h"
#include "script/operators/IptOperands.h"
#include "script/valuecommands/IptPatternSearch.h"

#include <QRegularExpressionMatch>

void REGEXPCommand::execute(IptExecutionContext& context) {
  const QByteArray pattern = context.stack->popType(IptConstants::String)->toString();
  const QByteArray subject = context.stack->popType(IptConstants::String)->toString();
  const std::optional<bool> found = IptPatternSearch::searchAndKeep(QString::fromUtf8(pattern), subject, context);
  if (found) IptOperands::pushTruth(context, *found);
}

namespace {

bool isDigit(char c) { return c >= '0' && c <= '9'; }

// The template filled from the match: one pass, so group texts are never
// read again as references.
QByteArray fill(const QByteArray& pattern, const QRegularExpressionMatch& match) {
  FastBuffer out(255);
  const auto append = [&out](const QByteArray& bytes) {
    IptText::checkLength(out.LenB() + bytes.size());
    out.AppendString(bytes);
  };
  qsizetype i = 0;
  while (i < pattern.size()) {
    const qsizetype dollar = pattern.indexOf('$', i);
    if (dollar < 0) {
      append(pattern.mid(i));
      break;
    }
    append(pattern.mid(i, dollar - i));
    qsizetype end = dollar + 1;
    if (end < pattern.size() && pattern[end] == '$') {
      append(QByteArrayLiteral("$"));
      i = end + 1;
      continue;
    }
    // Long numbers stop growing past any group a pattern can have.
    int group = 0;
    while (end < pattern.size() && isDigit(pattern[end])) {
      if (group <= 65535) group = group * 10 + (pattern[end] - '0');
      ++end;
    }
    if (end == dollar + 1) {
      append(QByteArrayLiteral("$"));  // a dollar sign before no number stands for itself
    } else if (group <= match.lastCapturedIndex()) {
      append(match.captured(group).toUtf8());
    }
    i = end;
  }
  return out.StringValue();
}

}  // namespace

void REGEXPREPLACECommand::execute(IptExecutionContext& context) {
  QByteArray pattern = context.stack->popType(IptConstants::String)->toString();
  const QRegularExpressionMatch& match = context.manager->grepMatchData;
  if (match.hasMatch()) pattern = fill(pattern, match);
  context.chargeWork(0, pattern.size());
  IptOperands::pushText(context, std::move(pattern));
}
