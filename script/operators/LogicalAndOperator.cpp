#include "script/operators/LogicalAndOperator.h"

#include "script/IptExecutionContext.h"
#include "script/IptTokenStack.h"
#include "script/operators/IptOperands.h"

void LogicalAndOperator::execute(IptExecutionContext& context) {
  const IptOperands::Pair pair = IptOperands::popTyped(*context.stack, IptConstants::AnyToken);
  IptOperands::pushTruth(context, pair.left->toBoolean() && pair.right->toBoolean());
}
