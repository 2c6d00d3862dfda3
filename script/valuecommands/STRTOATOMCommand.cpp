#include "script/valuecommands/STRTOATOMCommand.h"

#include "script/IntegerToken.h"
#include "script/IptExecutionContext.h"
#include "script/IptTokenStack.h"
#include "script/StringToken.h"
#include "script/IptManager.h"
#include "script/IptParser.h"
#include "script/IptTokenList.h"

void STRTOATOMCommand::execute(IptExecutionContext& context) {
  const IptRef<IptToken> text = context.stack->popType(IptConstants::String);
  // A text from a literal lines up with the script: its tokens' positions
  // count from the literal's first character.
  const std::int64_t base = text->scriptCharacterOffset + 1;
  IptRef<IptTokenList> block = context.manager->parser->tokenize(text->toString(), nullptr, base, false);
  context.stack->Push(std::move(block));
}
