#include "script/VariableToken.h"

#include "script/IptExecutionContext.h"
#include "script/IptTokenStack.h"
#include "script/IptVariable.h"
#include "script/IptVariableStore.h"
#include "script/StringToken.h"

VariableToken::~VariableToken() = default;

void VariableToken::execute(IptExecutionContext& context) {
  IptVariableStore& store = *context.variableStore;
  IptRef<IptVariable> variable;
  if (mCached && mCachedSerial == store.serial() && mCachedGeneration == store.generation() && !mCached->isChatText) {
    variable = IptRef<IptVariable>(mCached);
  } else {
    variable = store.getVariable(name);
    mCached = variable.get();
    mCachedSerial = store.serial();
    mCachedGeneration = store.generation();
  }
  context.stack->Push(std::move(variable));
}
