#include "script/valuecommands/SUBSTRCommand.h"

#include "script/IntegerToken.h"
#include "script/IptExecutionContext.h"
#include "script/IptTokenStack.h"
#include "script/StringToken.h"
#include "script/IptText.h"

void SUBSTRCommand::execute(IptExecutionContext& context) {
  const IptRef<IptToken> part = context.stack->popType(IptConstants::String);
  const IptRef<IptToken> text = context.stack->popType(IptConstants::String);
  const QByteArray needle = part->toString();
  const QByteArray haystack = text->toString();
  const bool found = !needle.isEmpty() && !haystack.isEmpty() && IptText::indexOfFolded(haystack, needle) >= 0;
  context.stack->Push(makeIpt<IntegerToken>(found, -1));
}
