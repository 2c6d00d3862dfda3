#include "script/operators/ExactEqualityOperator.h"

#include "script/IptExecutionContext.h"
#include "script/IptTokenStack.h"
#include "script/operators/IptOperands.h"

void ExactEqualityOperator::execute(IptExecutionContext& context) {
  const IptOperands::Pair pair = IptOperands::popValues(*context.stack);
  IptOperands::pushTruth(context, IptOperands::exactEqual(*pair.left, *pair.right));
}
