#include "script/operators/AssignOperator.h"

#include "script/IptExecutionContext.h"
#include "script/IptTokenStack.h"
#include "script/operators/IptOperands.h"
#include "script/IptVariable.h"

void AssignOperator::execute(IptExecutionContext& context) {
  const IptRef<IptVariable> variable = IptOperands::popVariable(*context.stack);
  IptRef<IptToken> value = context.stack->pop()->dereference();
  variable->setValue(std::move(value));
}
