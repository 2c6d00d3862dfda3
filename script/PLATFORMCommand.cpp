#include "script/PLATFORMCommand.h"

#include "script/IptExecutionContext.h"
#include "script/IptTokenStack.h"
#include "script/StringToken.h"

void PLATFORMCommand::execute(IptExecutionContext& context) {
  context.stack->Push(makeIpt<StringToken>(QByteArrayLiteral("WIN"), -1));
}
