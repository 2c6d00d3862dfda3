#include "script/EXECCommand.h"

#include "script/IntegerToken.h"
#include "script/IptError.h"
#include "script/IptExecutionContext.h"
#include "script/IptTokenList.h"
#include "script/IptTokenStack.h"
#include "script/IptUtil.h"

void EXECCommand::execute(IptExecutionContext& context) {
  IptRef<IptToken> operand = context.stack->pop()->dereference();
  if (operand->tokenType() == IptConstants::Integer && static_cast<IntegerToken*>(operand.get())->data == 0) return;
  if (operand->tokenType() != IptConstants::TokenList) {
    throw IptError(QStringLiteral("Expected an IptTokenList object.  Got a ") + IptUtil::className(*operand), -1);
  }
  static_cast<IptTokenList*>(operand.get())->execute(context);
}
