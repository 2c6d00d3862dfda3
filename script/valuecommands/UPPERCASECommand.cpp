#include "script/valuecommands/UPPERCASECommand.h"

#include "script/IntegerToken.h"
#include "script/IptExecutionContext.h"
#include "script/IptTokenStack.h"
#include "script/StringToken.h"
#include "script/IptText.h"

void UPPERCASECommand::execute(IptExecutionContext& context) {
  const IptRef<IptToken> text = context.stack->popType(IptConstants::String);
  context.stack->Push(makeIpt<StringToken>(IptText::toUpper(text->toString()), -1));
}
