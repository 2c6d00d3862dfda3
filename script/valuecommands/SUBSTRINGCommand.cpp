#include "script/valuecommands/SUBSTRINGCommand.h"

#include "script/IntegerToken.h"
#include "script/IptExecutionContext.h"
#include "script/IptTokenStack.h"
#include "script/StringToken.h"
#include "script/IptError.h"
#include "script/IptText.h"

void SUBSTRINGCommand::execute(IptExecutionContext& context) {
  const std::int64_t length = context.stack->popType(IptConstants::Integer)->toInteger();
  const std::int64_t offset = context.stack->popType(IptConstants::Integer)->toInteger();
  const IptRef<IptToken> text = context.stack->popType(IptConstants::String);
  if (offset < 0) throw IptError(QStringLiteral("Offset cannot be negative."), -1);
  const QByteArray whole = text->toString();
  // Counted from the offset, so offset + length never needs computing.
  QByteArray cut = length < 0 ? whole : IptText::characters(whole, offset, length);
  context.stack->Push(makeIpt<StringToken>(std::move(cut), -1));
}
