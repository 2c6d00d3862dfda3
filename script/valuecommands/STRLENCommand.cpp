#include "script/valuecommands/STRLENCommand.h"

#include "script/IntegerToken.h"
#include "script/IptExecutionContext.h"
#include "script/IptTokenStack.h"
#include "script/StringToken.h"
#include "script/IptText.h"

void STRLENCommand::execute(IptExecutionContext& context) {
  const IptRef<IptToken> text = context.stack->popType(IptConstants::String);
  context.stack->Push(makeIpt<IntegerToken>(IptText::characterCount(text->toString()), -1));
}
