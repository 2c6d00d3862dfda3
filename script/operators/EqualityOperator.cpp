#include "script/operators/EqualityOperator.h"

#include "script/IptExecutionContext.h"
#include "script/IptTokenStack.h"
#include "script/operators/IptOperands.h"

void EqualityOperator::execute(IptExecutionContext& context) {
  const IptOperands::Pair pair = IptOperands::popValues(*context.stack);
  IptOperands::pushTruth(context, IptOperands::plainEqual(*pair.left, *pair.right));
}
