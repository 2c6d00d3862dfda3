#include "script/EXITCommand.h"

#include "script/IptExecutionContext.h"

void EXITCommand::execute(IptExecutionContext& context) { context.exitRequested = true; }
