#include "script/VARTYPECommand.h"

#include "script/IntegerToken.h"
#include "script/IptExecutionContext.h"
#include "script/IptTokenStack.h"

void VARTYPECommand::execute(IptExecutionContext& context) {
  const std::int64_t code =
      context.stack->depth() == 0 ? 0 : std::int64_t(context.stack->pick(0)->dereference()->tokenType());
  context.stack->Push(makeIpt<IntegerToken>(code, -1));
}
