#include "script/valuecommands/STRINDEXCommand.h"

#include "script/IntegerToken.h"
#include "script/IptExecutionContext.h"
#include "script/IptTokenStack.h"
#include "script/StringToken.h"
#include "script/IptText.h"

void STRINDEXCommand::execute(IptExecutionContext& context) {
  const IptRef<IptToken> part = context.stack->popType(IptConstants::String);
  const IptRef<IptToken> text = context.stack->popType(IptConstants::String);
  const QByteArray haystack = text->toString();
  const std::int64_t at = haystack.isEmpty() ? -1 : IptText::indexOfFolded(haystack, part->toString());
  context.stack->Push(makeIpt<IntegerToken>(at, -1));
}
