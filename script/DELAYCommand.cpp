#include "script/DELAYCommand.h"

#include "script/IptExecutionContext.h"
#include "script/IptTokenStack.h"

void DELAYCommand::execute(IptExecutionContext& context) { (void)context.stack->popType(IptConstants::Integer); }
