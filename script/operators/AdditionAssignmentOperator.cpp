#include "script/operators/AdditionAssignmentOperator.h"

#include "script/IptExecutionContext.h"
#include "script/IptTokenStack.h"
#include "script/operators/IptOperands.h"
#include "script/IntegerToken.h"
#include "script/IptError.h"
#include "script/IptText.h"
#include "script/IptUtil.h"
#include "script/IptVariable.h"
#include "script/StringToken.h"
#include "script/operators/IptArithmetic.h"

void AdditionAssignmentOperator::execute(IptExecutionContext& context) {
  const IptRef<IptVariable> variable = IptOperands::popVariable(*context.stack);
  const IptRef<IptToken> operand = context.stack->popType(IptConstants::AnyToken);
  const IptRef<IptToken> current = variable->value();
  if (!current->isVariant() || !operand->isVariant()) {
    throw IptError(QStringLiteral("Variable type mismatch or incompatible data type.   Variable '%1' contains type %2, "
                                  "and the supplied argument is type %3.")
                       .arg(QString::fromUtf8(variable->name()), IptUtil::className(*current),
                            IptUtil::className(*operand)),
                   -1);
  }
  if (current->tokenType() == IptConstants::String || operand->tokenType() == IptConstants::String) {
    const QByteArray left = current->toString();
    variable->setValue(makeIpt<StringToken>(IptText::join(left, operand->toString()), -1));
    return;
  }
  const std::int64_t left = current->toInteger();
  variable->setValue(makeIpt<IntegerToken>(IptArithmetic::add(left, operand->toInteger()), -1));
}
