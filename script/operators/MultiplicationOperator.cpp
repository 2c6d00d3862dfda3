#include "script/operators/MultiplicationOperator.h"

#include "script/IptExecutionContext.h"
#include "script/IptTokenStack.h"
#include "script/operators/IptOperands.h"
#include "script/operators/IptArithmetic.h"

void MultiplicationOperator::execute(IptExecutionContext& context) {
  const auto [left, right] = IptOperands::popIntegers(*context.stack);
  IptOperands::pushInteger(context, IptArithmetic::multiply(left, right));
}
