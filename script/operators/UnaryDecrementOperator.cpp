#include "script/operators/UnaryDecrementOperator.h"

#include "script/IptExecutionContext.h"
#include "script/IptTokenStack.h"
#include "script/operators/IptOperands.h"
#include "script/IntegerToken.h"
#include "script/IptError.h"
#include "script/IptVariable.h"
#include "script/operators/IptArithmetic.h"

void UnaryDecrementOperator::execute(IptExecutionContext& context) {
  const IptRef<IptVariable> variable = IptOperands::popVariable(*context.stack);
  const IptRef<IptToken> value = variable->value();
  if (!value->isVariant()) {
    throw IptError(QStringLiteral("Variable '%1' does not contain a number.").arg(QString::fromUtf8(variable->name())), -1);
  }
  variable->setValue(makeIpt<IntegerToken>(IptArithmetic::subtract(value->toInteger(), 1), -1));
}
