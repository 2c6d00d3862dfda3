#include "script/operators/ComparisonOperators.h"

#include "script/IptExecutionContext.h"
#include "script/IptTokenStack.h"
#include "script/operators/IptOperands.h"

void EqualityOperator::execute(IptExecutionContext& context) {
  const IptOperands::Pair pair = IptOperands::popValues(*context.stack);
  if (const std::optional<bool> equal = IptOperands::plainEqual(context, *pair.left, *pair.right)) {
    IptOperands::pushTruth(context, *equal);
  }
}

void InequalityOperator::execute(IptExecutionContext& context) {
  const IptOperands::Pair pair = IptOperands::popValues(*context.stack);
  if (const std::optional<bool> unequal = IptOperands::plainUnequal(context, *pair.left, *pair.right)) {
    IptOperands::pushTruth(context, *unequal);
  }
}

void ExactEqualityOperator::execute(IptExecutionContext& context) {
  const IptOperands::Pair pair = IptOperands::popValues(*context.stack);
  IptOperands::pushTruth(context, IptOperands::exactEqual(*pair.left, *pair.right));
}

void ExactInequalityOperator::execute(IptExecutionContext& context) {
  const IptOperands::Pair pair = IptOperands::popValues(*context.stack);
  IptOperands::pushTruth(context, !IptOperands::exactEqual(*pair.left, *pair.right));
}

namespace {

// The general case of pushOrdered, out of line so that the integer case
// needs no frame.
[[gnu::noinline]] void pushOrderedAside(IptExecutionContext& context, bool (*holds)(int)) {
  const IptOperands::Pair pair = IptOperands::popValues(*context.stack);
  const std::optional<int> c = IptOperands::order(context, *pair.left, *pair.right);
  IptOperands::pushTruth(context, c && holds(*c));
}

// Pops the two operands and pushes whether their order is one `holds`
// accepts; false for an integer against a value that is not a number.
void pushOrdered(IptExecutionContext& context, bool (*holds)(int)) {
  if (const auto integers = IptOperands::peekIntegers(*context.stack)) {
    // The result takes the left operand's place.
    const auto [a, b] = *integers;
    auto& stack = context.stack->stack;
    stack.pop_back();
    stack.back() = IptRef<IptToken>(IntegerToken::truth(holds(a < b ? -1 : (a > b ? 1 : 0))));
    return;
  }
  pushOrderedAside(context, holds);
}

}  // namespace

void LessThanOperator::execute(IptExecutionContext& context) {
  pushOrdered(context, [](int c) { return c < 0; });
}

void LessThanOrEqualToOperator::execute(IptExecutionContext& context) {
  pushOrdered(context, [](int c) { return c <= 0; });
}

void GreaterThanOperator::execute(IptExecutionContext& context) {
  pushOrdered(context, [](int c) { return c > 0; });
}

void GreaterThanOrEqualToOperator::execute(IptExecutionContext& context) {
  pushOrdered(context, [](int c) { return c >= 0; });
}
