#include "script/BREAKCommand.h"

#include "script/IptExecutionContext.h"

void BREAKCommand::execute(IptExecutionContext& context) { context.breakRequested = true; }
