#include "script/IPTVERSIONCommand.h"

#include "script/IntegerToken.h"
#include "script/IptExecutionContext.h"
#include "script/IptTokenStack.h"

namespace {
constexpr std::int64_t kLanguageVersion = 2;
}

void IPTVERSIONCommand::execute(IptExecutionContext& context) {
  context.stack->Push(makeIpt<IntegerToken>(kLanguageVersion, -1));
}
