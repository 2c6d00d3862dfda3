#include "script/IFELSECommand.h"

#include "script/IptExecutionContext.h"
#include "script/IptTokenList.h"
#include "script/IptTokenStack.h"

void IFELSECommand::execute(IptExecutionContext& context) {
  const bool condition = context.stack->pop()->dereference()->toBoolean();
  IptRef<IptToken> whenFalse = context.stack->popType(IptConstants::TokenList);
  IptRef<IptToken> whenTrue = context.stack->popType(IptConstants::TokenList);
  static_cast<IptTokenList*>((condition ? whenTrue : whenFalse).get())->execute(context);
}
