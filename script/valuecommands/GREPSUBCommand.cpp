#include "script/valuecommands/GREPSUBCommand.h"

#include "script/IptExecutionContext.h"
#include "script/IptManager.h"
#include "script/IptText.h"
#include "script/IptTokenStack.h"
#include "script/StringToken.h"

#include <QRegularExpression>

void GREPSUBCommand::execute(IptExecutionContext& context) {
  const IptRef<IptToken> pattern = context.stack->popType(IptConstants::String);
  QByteArray text = pattern->toString();
  const QRegularExpressionMatch& match = context.manager->grepMatchData;
  if (match.hasMatch()) {
    for (int n = 0; n <= 9; ++n) {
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
