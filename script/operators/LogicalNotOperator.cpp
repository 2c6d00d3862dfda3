#include "script/operators/LogicalNotOperator.h"

#include "script/IptExecutionContext.h"
#include "script/IptTokenStack.h"
#include "script/operators/IptOperands.h"

void LogicalNotOperator::execute(IptExecutionContext& context) {
  const IptRef<IptToken> value = context.stack->pop()->dereference();
  IptOperands::pushTruth(context, !value->toBoolean());
}
