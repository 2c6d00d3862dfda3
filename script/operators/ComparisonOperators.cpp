#include "script/operators/ComparisonOperators.h"

#include "script/IptExecutionContext.h"
#include "script/IptTokenStack.h"
#include "script/operators/IptOperands.h"

void EqualityOperator::execute(IptExecutionContext& context) {
  const IptOperands::Pair pair = IptOperands::popValues(*context.stack);
  if (const std::optional<bool> equal = IptOperands::plainEqual(context, *pair.left, *pair.right)) {
    IptOperands::pushTruth(context, *equal);
  }
}

void InequalityOperator::execute(IptExecutionContext& context) {
  const IptOperands::Pair pair = IptOperands::popValues(*context.stack);
  if (const std::optional<bool> unequal = IptOperands::plainUnequal(context, *pair.left, *pair.right)) {
    IptOperands::pushTruth(context, *unequal);
  }
}

void ExactEqualityOperator::execute(IptExecutionContext& context) {
  const IptOperands::Pair pair = IptOperands::popValues(*context.stack);
  IptOperands::pushTruth(context, IptOperands::exactEqual(*pair.left, *pair.right));
}

void ExactInequalityOperator::execute(IptExecutionContext& context) {
  const IptOperands::Pair pair = IptOperands::popValues(*context.stack);
  IptOperands::pushTruth(context, !IptOperands::exactEqual(*pair.left, *pair.right));
}

void LessThanOperator::execute(IptExecutionContext& context) {
  const IptOperands::Pair pair = IptOperands::popValues(*context.stack);
  const std::optional<int> c = IptOperands::order(context, *pair.left, *pair.right);
  IptOperands::pushTruth(context, c && *c < 0);
}

void LessThanOrEqualToOperator::execute(IptExecutionContext& context) {
  const IptOperands::Pair pair = IptOperands::popValues(*context.stack);
  const std::optional<int> c = IptOperands::order(context, *pair.left, *pair.right);
  IptOperands::pushTruth(context, c && *c <= 0);
}

void GreaterThanOperator::execute(IptExecutionContext& context) {
  const IptOperands::Pair pair = IptOperands::popValues(*context.stack);
  const std::optional<int> c = IptOperands::order(context, *pair.left, *pair.right);
  IptOperands::pushTruth(context, c && *c > 0);
}

void GreaterThanOrEqualToOperator::execute(IptExecutionContext& context) {
  const IptOperands::Pair pair = IptOperands::popValues(*context.stack);
  const std::optional<int> c = IptOperands::order(context, *pair.left, *pair.right);
  IptOperands::pushTruth(context, c && *c >= 0);
}
