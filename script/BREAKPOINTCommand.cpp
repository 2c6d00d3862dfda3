#include "script/BREAKPOINTCommand.h"

void BREAKPOINTCommand::execute(IptExecutionContext& context) { (void)context; }
