#include "script/STACKDEPTHCommand.h"

#include "script/IntegerToken.h"
#include "script/IptExecutionContext.h"
#include "script/IptTokenStack.h"

void STACKDEPTHCommand::execute(IptExecutionContext& context) {
  context.stack->Push(makeIpt<IntegerToken>(context.stack->depth(), -1));
}
