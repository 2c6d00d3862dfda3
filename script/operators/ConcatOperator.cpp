#include "script/operators/ConcatOperator.h"

#include "script/IptExecutionContext.h"
#include "script/IptTokenStack.h"
#include "script/operators/IptOperands.h"
#include "script/IptText.h"

void ConcatOperator::execute(IptExecutionContext& context) {
  const IptOperands::Pair pair = IptOperands::popTyped(*context.stack, IptConstants::String);
  IptOperands::pushText(context, IptText::join(pair.left->toString(), pair.right->toString()));
}
