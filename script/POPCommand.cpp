#include "script/POPCommand.h"

#include "script/IptExecutionContext.h"
#include "script/IptTokenStack.h"

void POPCommand::execute(IptExecutionContext& context) { (void)context.stack->pop(); }
