#include "script/valuecommands/TICKSCommand.h"

#include "common/Clock.h"
#include "script/IntegerToken.h"
#include "script/IptExecutionContext.h"
#include "script/IptTokenStack.h"

void TICKSCommand::execute(IptExecutionContext& context) {
  context.stack->Push(makeIpt<IntegerToken>(Clock::Ticks(), -1));
}
