#include "script/OVERCommand.h"

#include "script/IptExecutionContext.h"
#include "script/IptTokenStack.h"

void OVERCommand::execute(IptExecutionContext& context) { context.stack->Push(context.stack->pick(1)); }
