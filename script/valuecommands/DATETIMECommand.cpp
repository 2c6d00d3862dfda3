#include "script/valuecommands/DATETIMECommand.h"

#include "common/Clock.h"
#include "script/IntegerToken.h"
#include "script/IptExecutionContext.h"
#include "script/IptTokenStack.h"
#include "script/operators/IptArithmetic.h"

void DATETIMECommand::execute(IptExecutionContext& context) {
  // Read as Unix seconds directly, so zones with a part-hour offset are not
  // off by the fraction of their offset.
  context.stack->Push(makeIpt<IntegerToken>(IptArithmetic::fromDouble(Clock::EpochSeconds()), -1));
}
