#include "script/valuecommands/ITOACommand.h"

#include "script/IntegerToken.h"
#include "script/IptExecutionContext.h"
#include "script/IptTokenStack.h"
#include "script/StringToken.h"

void ITOACommand::execute(IptExecutionContext& context) {
  const IptRef<IptToken> number = context.stack->popType(IptConstants::Integer);
  context.stack->Push(makeIpt<StringToken>(number->toString(), -1));
}
