#include "script/operators/ConcatAssignmentOperator.h"

#include "script/IptExecutionContext.h"
#include "script/IptTokenStack.h"
#include "script/operators/IptOperands.h"
#include "script/IptError.h"
#include "script/IptText.h"
#include "script/IptVariable.h"
#include "script/StringToken.h"

void ConcatAssignmentOperator::execute(IptExecutionContext& context) {
  const IptRef<IptVariable> variable = IptOperands::popVariable(*context.stack);
  const IptRef<IptToken> current = variable->value();
  if (!current->isVariant()) {
    throw IptError(QStringLiteral("Variable '%1' does not contain a string.").arg(QString::fromUtf8(variable->name())), -1);
  }
  const IptRef<IptToken> operand = context.stack->popType(IptConstants::String);
  const QByteArray left = current->toString();
  variable->setValue(makeIpt<StringToken>(IptText::join(left, operand->toString()), -1));
}
