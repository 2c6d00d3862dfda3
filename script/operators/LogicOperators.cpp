#include "script/operators/LogicOperators.h"

#include "script/IptExecutionContext.h"
#include "script/IptTokenStack.h"
#include "script/operators/IptOperands.h"

void LogicalAndOperator::execute(IptExecutionContext& context) {
  const IptOperands::Pair pair = IptOperands::popTyped(*context.stack, IptConstants::AnyToken);
  IptOperands::pushTruth(context, pair.left->toBoolean() && pair.right->toBoolean());
}

void LogicalOrOperator::execute(IptExecutionContext& context) {
  const IptOperands::Pair pair = IptOperands::popTyped(*context.stack, IptConstants::AnyToken);
  IptOperands::pushTruth(context, pair.left->toBoolean() || pair.right->toBoolean());
}

void LogicalNotOperator::execute(IptExecutionContext& context) {
  const IptRef<IptToken> value = context.stack->pop()->dereference();
  IptOperands::pushTruth(context, !value->toBoolean());
}
