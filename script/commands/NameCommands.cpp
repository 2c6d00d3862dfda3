#include "script/commands/NameCommands.h"

#include "script/IptCommands.h"
#include "script/IptExecutionContext.h"
#include "script/IptManager.h"
#include "script/IptText.h"
#include "script/IptTokenStack.h"
#include "script/IptVariable.h"
#include "script/IptVariableStore.h"
#include "script/operators/IptOperands.h"

void ISFUNCTIONCommand::execute(IptExecutionContext& context) {
  const QByteArray word = context.stack->popType(IptConstants::String)->toString();
  context.chargeWork(0, word.size());
  // The table is asked without making an object: a keyword whose class is
  // not built yet is still a keyword.
  const bool keyword = !word.isEmpty() && IptCommands::findKeyword(IptText::toUpper(word)) != nullptr;
  IptOperands::pushTruth(context, keyword);
}

void SGLOBALCommand::execute(IptExecutionContext& context) {
  IptManager& manager = *context.manager;
  const bool roomScript = manager.isRoomScript();
  const IptRef<IptToken> token = context.stack->popType(IptConstants::Variable);
  auto* local = static_cast<IptVariable*>(token.get());
  IptRef<IptVariableStore>& store = roomScript ? manager.globalVariableStoreRoom : manager.globalVariableStoreCyborg;
  // The store belongs to the manager, not to the run that made it, so it
  // holds no context.
  if (!store) store = makeIpt<IptVariableStore>(nullptr);
  IptRef<IptVariable> shared = store->getVariable(local->name());
  if (shared.get() == local) return;
  if (local->initialized) shared->setValue(local->value());
  local->globalize(shared);
}
