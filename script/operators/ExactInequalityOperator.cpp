#include "script/operators/ExactInequalityOperator.h"

#include "script/IptExecutionContext.h"
#include "script/IptTokenStack.h"
#include "script/operators/IptOperands.h"

void ExactInequalityOperator::execute(IptExecutionContext& context) {
  const IptOperands::Pair pair = IptOperands::popValues(*context.stack);
  IptOperands::pushTruth(context, !IptOperands::exactEqual(*pair.left, *pair.right));
}
