#include "script/valuecommands/SQUAREROOTCommand.h"

#include "script/IntegerToken.h"
#include "script/IptExecutionContext.h"
#include "script/IptTokenStack.h"
#include "script/operators/IptArithmetic.h"

#include <cmath>

void SQUAREROOTCommand::execute(IptExecutionContext& context) {
  const double n = double(context.stack->popType(IptConstants::Integer)->toInteger());
  context.stack->Push(makeIpt<IntegerToken>(IptArithmetic::fromDouble(std::sqrt(n)), -1));
}
