#include "script/operators/ArithmeticOperators.h"

#include "script/IptError.h"
#include "script/IptExecutionContext.h"
#include "script/IptTokenStack.h"
#include "script/operators/IptArithmetic.h"
#include "script/operators/IptOperands.h"

void AdditionOperator::execute(IptExecutionContext& context) {
  const IptOperands::Pair pair = IptOperands::popValues(*context.stack);
  if (!pair.left->isVariant() || !pair.right->isVariant()) {
    throw IptError(QStringLiteral("Argument type mismatch."), -1);
  }
  if (pair.left->tokenType() == IptConstants::String || pair.right->tokenType() == IptConstants::String) {
    const QByteArray left = pair.left->toString();
    IptOperands::pushText(context, IptOperands::joinTexts(context, left, pair.right->toString()));
    return;
  }
  const std::int64_t left = pair.left->toInteger();
  IptOperands::pushInteger(context, IptArithmetic::add(left, pair.right->toInteger()));
}

void SubtractionOperator::execute(IptExecutionContext& context) {
  const auto [left, right] = IptOperands::popIntegers(*context.stack);
  IptOperands::pushInteger(context, IptArithmetic::subtract(left, right));
}

void MultiplicationOperator::execute(IptExecutionContext& context) {
  const auto [left, right] = IptOperands::popIntegers(*context.stack);
  IptOperands::pushInteger(context, IptArithmetic::multiply(left, right));
}

void DivisionOperator::execute(IptExecutionContext& context) {
  const auto [left, right] = IptOperands::popIntegers(*context.stack);
  IptOperands::pushInteger(context, IptArithmetic::divide(left, right));
}

void ModuloOperator::execute(IptExecutionContext& context) {
  const auto [left, right] = IptOperands::popIntegers(*context.stack);
  IptOperands::pushInteger(context, IptArithmetic::modulo(left, right));
}

void ConcatOperator::execute(IptExecutionContext& context) {
  const IptOperands::Pair pair = IptOperands::popTyped(*context.stack, IptConstants::String);
  const QByteArray left = pair.left->toString();
  IptOperands::pushText(context, IptOperands::joinTexts(context, left, pair.right->toString()));
}
