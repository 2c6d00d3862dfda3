#include "script/GLOBALCommand.h"

#include "script/IptExecutionContext.h"
#include "script/IptManager.h"
#include "script/IptTokenStack.h"
#include "script/IptVariable.h"
#include "script/IptVariableStore.h"

void GLOBALCommand::execute(IptExecutionContext& context) {
  IptRef<IptToken> token = context.stack->popType(IptConstants::Variable);
  auto* local = static_cast<IptVariable*>(token.get());
  IptRef<IptVariable> global = context.manager->globalVariableStore->getVariable(local->name());
  if (global.get() == local) return;  // a script run in the global store's own context
  if (local->initialized) global->setValue(local->value());
  local->globalize(global);
}
