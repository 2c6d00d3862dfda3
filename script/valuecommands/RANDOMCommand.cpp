#include "script/valuecommands/RANDOMCommand.h"

#include "script/IntegerToken.h"
#include "script/IptExecutionContext.h"
#include "script/IptTokenStack.h"
#include "script/operators/IptArithmetic.h"
#include "script/valuecommands/IptRandom.h"

void RANDOMCommand::execute(IptExecutionContext& context) {
  const double n = double(context.stack->popType(IptConstants::Integer)->toInteger());
  context.stack->Push(makeIpt<IntegerToken>(IptArithmetic::fromDouble(n * IptRandom::fraction()), -1));
}
