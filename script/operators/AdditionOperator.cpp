#include "script/operators/AdditionOperator.h"

#include "script/IptExecutionContext.h"
#include "script/IptTokenStack.h"
#include "script/operators/IptOperands.h"
#include "script/IptError.h"
#include "script/IptText.h"
#include "script/operators/IptArithmetic.h"

void AdditionOperator::execute(IptExecutionContext& context) {
  const IptOperands::Pair pair = IptOperands::popValues(*context.stack);
  if (!pair.left->isVariant() || !pair.right->isVariant()) {
    throw IptError(QStringLiteral("Argument type mismatch."), -1);
  }
  if (pair.left->tokenType() == IptConstants::String || pair.right->tokenType() == IptConstants::String) {
    const QByteArray left = pair.left->toString();
    IptOperands::pushText(context, IptText::join(left, pair.right->toString()));
    return;
  }
  const std::int64_t left = pair.left->toInteger();
  IptOperands::pushInteger(context, IptArithmetic::add(left, pair.right->toInteger()));
}
