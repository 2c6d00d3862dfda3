#include "script/TOPTYPECommand.h"

#include "script/IntegerToken.h"
#include "script/IptExecutionContext.h"
#include "script/IptTokenStack.h"

void TOPTYPECommand::execute(IptExecutionContext& context) {
  const std::int64_t code = context.stack->depth() == 0 ? 0 : std::int64_t(context.stack->pick(0)->tokenType());
  context.stack->Push(makeIpt<IntegerToken>(code, -1));
}
