#include "script/operators/ModuloOperator.h"

#include "script/IptExecutionContext.h"
#include "script/IptTokenStack.h"
#include "script/operators/IptOperands.h"
#include "script/operators/IptArithmetic.h"

void ModuloOperator::execute(IptExecutionContext& context) {
  const auto [left, right] = IptOperands::popIntegers(*context.stack);
  IptOperands::pushInteger(context, IptArithmetic::modulo(left, right));
}
