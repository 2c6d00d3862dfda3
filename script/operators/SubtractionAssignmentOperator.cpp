#include "script/operators/SubtractionAssignmentOperator.h"

#include "script/IptExecutionContext.h"
#include "script/IptTokenStack.h"
#include "script/operators/IptOperands.h"
#include "script/IntegerToken.h"
#include "script/IptError.h"
#include "script/IptVariable.h"
#include "script/operators/IptArithmetic.h"

void SubtractionAssignmentOperator::execute(IptExecutionContext& context) {
  const IptRef<IptVariable> variable = IptOperands::popVariable(*context.stack);
  const IptRef<IptToken> current = variable->value();
  if (!current->isVariant()) {
    throw IptError(QStringLiteral("Variable '%1' does not contain a number.").arg(QString::fromUtf8(variable->name())), -1);
  }
  const IptRef<IptToken> operand = context.stack->popType(IptConstants::Integer);
  const std::int64_t a = current->toInteger();
  variable->setValue(makeIpt<IntegerToken>(IptArithmetic::subtract(a, operand->toInteger()), -1));
}
