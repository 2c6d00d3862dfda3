#include "script/VariableToken.h"

#include "script/IptTokenStack.h"
#include "script/IptVariable.h"
#include "script/IptVariableStore.h"

VariableToken::~VariableToken() = default;

void VariableToken::lookUp(IptExecutionContext& context) {
  IptVariableStore& store = *context.variableStore;
  IptRef<IptVariable> variable = store.getVariable(name);
  mCached = variable.get();
  mCachedSerial = store.serial();
  context.stack->Push(std::move(variable));
}
