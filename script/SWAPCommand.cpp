#include "script/SWAPCommand.h"

#include "script/IptExecutionContext.h"
#include "script/IptTokenStack.h"

void SWAPCommand::execute(IptExecutionContext& context) {
  IptRef<IptToken> first = context.stack->pop();
  IptRef<IptToken> second = context.stack->pop();
  context.stack->Push(std::move(first));
  context.stack->Push(std::move(second));
}
