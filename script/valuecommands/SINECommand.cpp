#include "script/valuecommands/SINECommand.h"

#include "script/IntegerToken.h"
#include "script/IptExecutionContext.h"
#include "script/IptTokenStack.h"
#include "script/operators/IptArithmetic.h"

#include <cmath>

void SINECommand::execute(IptExecutionContext& context) {
  const double degrees = double(context.stack->popType(IptConstants::Integer)->toInteger());
  const double radians = (degrees * 3.141592653589793) / 180;
  context.stack->Push(makeIpt<IntegerToken>(IptArithmetic::fromDouble(std::round(std::sin(radians) * 1000)), -1));
}
