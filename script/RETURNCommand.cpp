#include "script/RETURNCommand.h"

#include "script/IptExecutionContext.h"

void RETURNCommand::execute(IptExecutionContext& context) { context.returnRequested = true; }
