#include "script/valuecommands/ATOICommand.h"

#include "script/IntegerToken.h"
#include "script/IptExecutionContext.h"
#include "script/IptTokenStack.h"
#include "script/StringToken.h"

void ATOICommand::execute(IptExecutionContext& context) {
  const IptRef<IptToken> text = context.stack->popType(IptConstants::String);
  context.stack->Push(makeIpt<IntegerToken>(StringToken::leadingInteger(text->toString()), -1));
}
