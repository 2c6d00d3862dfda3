#include "script/valuecommands/LOWERCASECommand.h"

#include "script/IntegerToken.h"
#include "script/IptExecutionContext.h"
#include "script/IptTokenStack.h"
#include "script/StringToken.h"
#include "script/IptText.h"

void LOWERCASECommand::execute(IptExecutionContext& context) {
  const IptRef<IptToken> text = context.stack->popType(IptConstants::String);
  context.stack->Push(makeIpt<StringToken>(IptText::toLower(text->toString()), -1));
}
