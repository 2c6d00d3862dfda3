#include "script/BEEPCommand.h"

#include "script/IptExecutionContext.h"
#include "script/IptManager.h"

void BEEPCommand::execute(IptExecutionContext& context) {
  if (context.manager) context.manager->beep();
}
