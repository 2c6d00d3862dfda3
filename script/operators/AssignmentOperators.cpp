#include "script/operators/AssignmentOperators.h"

#include "script/IntegerToken.h"
#include "script/IptError.h"
#include "script/IptExecutionContext.h"
#include "script/IptTokenStack.h"
#include "script/IptUtil.h"
#include "script/IptVariable.h"
#include "script/StringToken.h"
#include "script/operators/IptArithmetic.h"
#include "script/operators/IptOperands.h"

void AssignOperator::execute(IptExecutionContext& context) {
  const IptRef<IptVariable> variable = IptOperands::popVariable(*context.stack);
  IptRef<IptToken> value = context.stack->pop()->dereference();
  variable->setValue(std::move(value));
}

void AdditionAssignmentOperator::execute(IptExecutionContext& context) {
  const IptRef<IptVariable> variable = IptOperands::popVariable(*context.stack);
  const IptRef<IptToken> operand = context.stack->popType(IptConstants::AnyToken);
  const IptRef<IptToken> current = variable->value();
  if (!current->isVariant() || !operand->isVariant()) {
    throw IptError(
        QStringLiteral("Variable type mismatch or incompatible data type.   Variable '%1' contains type %2, "
                       "and the supplied argument is type %3.")
            .arg(QString::fromUtf8(variable->name()), IptUtil::className(*current), IptUtil::className(*operand)),
        -1);
  }
  if (current->tokenType() == IptConstants::String || operand->tokenType() == IptConstants::String) {
    const QByteArray left = current->toString();
    variable->setValue(makeIpt<StringToken>(IptOperands::joinTexts(context, left, operand->toString()), -1));
    return;
  }
  const std::int64_t left = current->toInteger();
  variable->setValue(makeIpt<IntegerToken>(IptArithmetic::add(left, operand->toInteger()), -1));
}

void SubtractionAssignmentOperator::execute(IptExecutionContext& context) {
  IptOperands::assignArithmetic(context, IptArithmetic::subtract);
}

void MultiplicationAssignmentOperator::execute(IptExecutionContext& context) {
  IptOperands::assignArithmetic(context, IptArithmetic::multiply);
}

void DivisionAssignmentOperator::execute(IptExecutionContext& context) {
  IptOperands::assignArithmetic(context, IptArithmetic::divide);
}

void ModuloAssignmentOperator::execute(IptExecutionContext& context) {
  IptOperands::assignArithmetic(context, IptArithmetic::modulo);
}

void ConcatAssignmentOperator::execute(IptExecutionContext& context) {
  const IptRef<IptVariable> variable = IptOperands::popVariable(*context.stack);
  const IptRef<IptToken> current = variable->value();
  if (!current->isVariant()) {
    throw IptError(QStringLiteral("Variable '%1' does not contain a string.").arg(QString::fromUtf8(variable->name())),
                   -1);
  }
  const IptRef<IptToken> operand = context.stack->popType(IptConstants::String);
  const QByteArray left = current->toString();
  variable->setValue(makeIpt<StringToken>(IptOperands::joinTexts(context, left, operand->toString()), -1));
}

namespace {

// The rest of count: a new integer for the variable, or the error.
[[gnu::noinline]] void countAside(IptExecutionContext& context, std::int64_t (*combine)(std::int64_t, std::int64_t)) {
  const IptRef<IptVariable> variable = IptOperands::popVariable(*context.stack);
  const IptRef<IptToken> value = variable->value();
  if (!value->isVariant()) {
    throw IptError(QStringLiteral("Variable '%1' does not contain a number.").arg(QString::fromUtf8(variable->name())),
                   -1);
  }
  variable->setValue(makeIpt<IntegerToken>(combine(value->toInteger(), 1), -1));
}

// "++" and "--": the variable's value read as an integer, combined with 1,
// stored back. The combination is a template argument, so it is inlined;
// the common case, an integer that only its variable holds, changes in
// place and goes without a call.
template <std::int64_t (*combine)(std::int64_t, std::int64_t)>
void count(IptExecutionContext& context) {
  // The common case, a variable holding an integer, read without a hold.
  if (const auto& stack = context.stack->stack; !stack.empty() && stack.back()->tokenType() == IptConstants::Variable) {
    auto* variable = static_cast<IptVariable*>(stack.back().get());
    if (const IptToken* value = variable->peekValue(); value && value->tokenType() == IptConstants::Integer) {
      const std::int64_t result = combine(static_cast<const IntegerToken*>(value)->data, 1);
      if (value->refCount() == 1) {
        // Only the variable holds its integer, so no one can tell the new
        // value from a new token: it is written in place.
        auto* integer = const_cast<IntegerToken*>(static_cast<const IntegerToken*>(value));
        integer->data = result;
        integer->scriptCharacterOffset = -1;
        context.stack->stack.pop_back();
        return;
      }
    }
  }
  countAside(context, combine);
}

}  // namespace

void UnaryIncrementOperator::execute(IptExecutionContext& context) { count<IptArithmetic::add>(context); }

void UnaryDecrementOperator::execute(IptExecutionContext& context) { count<IptArithmetic::subtract>(context); }
