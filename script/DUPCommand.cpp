#include "script/DUPCommand.h"

#include "script/IptExecutionContext.h"
#include "script/IptTokenStack.h"

void DUPCommand::execute(IptExecutionContext& context) { context.stack->duplicate(); }
