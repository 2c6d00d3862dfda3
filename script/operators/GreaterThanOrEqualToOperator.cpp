#include "script/operators/GreaterThanOrEqualToOperator.h"

#include "script/IptExecutionContext.h"
#include "script/IptTokenStack.h"
#include "script/operators/IptOperands.h"

void GreaterThanOrEqualToOperator::execute(IptExecutionContext& context) {
  const IptOperands::Pair pair = IptOperands::popValues(*context.stack);
  const std::optional<int> c = IptOperands::order(*pair.left, *pair.right);
  IptOperands::pushTruth(context, c && *c >= 0);
}
