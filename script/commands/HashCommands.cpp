#include "script/commands/HashCommands.h"

#include "script/HashToken.h"
#include "script/IptExecutionContext.h"
#include "script/IptTokenStack.h"
#include "script/commands/JSONipt.h"
#include "script/operators/IptOperands.h"

void NEWHASHCommand::execute(IptExecutionContext& context) { context.stack->Push(makeIpt<HashToken>(-1)); }

void JSONTOHASHCommand::execute(IptExecutionContext& context) {
  const QByteArray text = context.stack->popType(IptConstants::String)->toString();
  // Reading makes at most a token for every byte or two; the bytes are the
  // work.
  context.chargeWork(0, text.size());
  IptRef<HashToken> hash = JSONipt::parseIpt(text);
  // Text that holds no object gives an empty hash: the stack never holds an
  // empty entry.
  if (!hash) hash = makeIpt<HashToken>(-1);
  context.stack->Push(std::move(hash));
}

void HASHTOJSONCommand::execute(IptExecutionContext& context) {
  const IptRef<IptToken> hash = context.stack->popType(IptConstants::Hash);
  QByteArray json = JSONipt::serialise(hash.get());
  context.chargeWork(0, json.size());
  IptOperands::pushText(context, std::move(json));
}
