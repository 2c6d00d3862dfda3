#include "script/IFCommand.h"

#include "script/IptExecutionContext.h"
#include "script/IptTokenList.h"
#include "script/IptTokenStack.h"

void IFCommand::execute(IptExecutionContext& context) {
  const bool condition = context.stack->pop()->dereference()->toBoolean();
  // The block's type is checked whatever the condition says.
  IptRef<IptToken> block = context.stack->popType(IptConstants::TokenList);
  if (condition) static_cast<IptTokenList*>(block.get())->execute(context);
}
