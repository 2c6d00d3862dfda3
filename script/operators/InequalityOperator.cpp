#include "script/operators/InequalityOperator.h"

#include "script/IptExecutionContext.h"
#include "script/IptTokenStack.h"
#include "script/operators/IptOperands.h"

void InequalityOperator::execute(IptExecutionContext& context) {
  const IptOperands::Pair pair = IptOperands::popValues(*context.stack);
  IptOperands::pushTruth(context, IptOperands::plainUnequal(*pair.left, *pair.right));
}
