#include "script/valuecommands/MathTimeCommands.h"

#include "common/Clock.h"
#include "script/IntegerToken.h"
#include "script/IptExecutionContext.h"
#include "script/IptTokenStack.h"
#include "script/operators/IptArithmetic.h"
#include "script/valuecommands/IptRandom.h"

#include <cmath>

namespace {

// Pops an angle in degrees and pushes 1000 times the function's value for
// it, rounded.
template <class Function>
void pushThousandths(IptExecutionContext& context, Function function) {
  const double degrees = double(context.stack->popType(IptConstants::Integer)->toInteger());
  const double radians = (degrees * 3.141592653589793) / 180;
  context.stack->Push(makeIpt<IntegerToken>(IptArithmetic::fromDouble(std::round(function(radians) * 1000)), -1));
}

}  // namespace

void SINECommand::execute(IptExecutionContext& context) {
  pushThousandths(context, [](double radians) { return std::sin(radians); });
}

void COSINECommand::execute(IptExecutionContext& context) {
  pushThousandths(context, [](double radians) { return std::cos(radians); });
}

void TANGENTCommand::execute(IptExecutionContext& context) {
  pushThousandths(context, [](double radians) { return std::tan(radians); });
}

void SQUAREROOTCommand::execute(IptExecutionContext& context) {
  const double n = double(context.stack->popType(IptConstants::Integer)->toInteger());
  context.stack->Push(makeIpt<IntegerToken>(IptArithmetic::fromDouble(std::sqrt(n)), -1));
}

void RANDOMCommand::execute(IptExecutionContext& context) {
  const double n = double(context.stack->popType(IptConstants::Integer)->toInteger());
  context.stack->Push(makeIpt<IntegerToken>(IptArithmetic::fromDouble(n * IptRandom::fraction()), -1));
}

void TICKSCommand::execute(IptExecutionContext& context) {
  context.stack->Push(makeIpt<IntegerToken>(Clock::Ticks(), -1));
}

void DATETIMECommand::execute(IptExecutionContext& context) {
  // Read as Unix seconds directly, so zones with a part-hour offset are not
  // off by the fraction of their offset.
  context.stack->Push(makeIpt<IntegerToken>(IptArithmetic::fromDouble(Clock::EpochSeconds()), -1));
}

void UNIXTIMECommand::execute(IptExecutionContext& context) { DATETIMECommand(-1).execute(context); }
