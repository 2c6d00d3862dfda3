#include "script/operators/UnaryIncrementOperator.h"

#include "script/IptExecutionContext.h"
#include "script/IptTokenStack.h"
#include "script/operators/IptOperands.h"
#include "script/IntegerToken.h"
#include "script/IptError.h"
#include "script/IptVariable.h"
#include "script/operators/IptArithmetic.h"

void UnaryIncrementOperator::execute(IptExecutionContext& context) {
  const IptRef<IptVariable> variable = IptOperands::popVariable(*context.stack);
  const IptRef<IptToken> value = variable->value();
  if (!value->isVariant()) {
    throw IptError(QStringLiteral("Variable '%1' does not contain a number.").arg(QString::fromUtf8(variable->name())), -1);
  }
  variable->setValue(makeIpt<IntegerToken>(IptArithmetic::add(value->toInteger(), 1), -1));
}
