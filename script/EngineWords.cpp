#include "script/EngineWords.h"

#include "script/IntegerToken.h"
#include "script/IptExecutionContext.h"
#include "script/IptManager.h"
#include "script/IptTokenStack.h"
#include "script/IptVariable.h"
#include "script/IptVariableStore.h"
#include "script/StringToken.h"

void GLOBALCommand::execute(IptExecutionContext& context) {
  IptRef<IptToken> token = context.stack->popType(IptConstants::Variable);
  auto* local = static_cast<IptVariable*>(token.get());
  IptRef<IptVariable> global = context.manager->globalVariableStore->getVariable(local->name());
  if (global.get() == local) return;  // a script run in the global store's own context
  if (local->initialized) global->setValue(local->value());
  local->globalize(global);
}

void TRACECommand::execute(IptExecutionContext& context) {
  const QByteArray text = context.stack->popType(IptConstants::String)->toString();
  context.chargeWork(0, text.size());
  context.manager->traceMessage(QString::fromUtf8(text));
}

void TRACESTACKCommand::execute(IptExecutionContext& context) {
  while (context.stack->depth() > 0) {
    const QByteArray text = context.stack->pop()->toString();
    context.chargeWork(1, text.size());
    context.manager->traceMessage(QString::fromUtf8(text));
  }
}

void BREAKPOINTCommand::execute(IptExecutionContext& context) { (void)context; }

namespace {
constexpr std::int64_t kLanguageVersion = 2;
}

void IPTVERSIONCommand::execute(IptExecutionContext& context) {
  context.stack->Push(makeIpt<IntegerToken>(kLanguageVersion, -1));
}

void PLATFORMCommand::execute(IptExecutionContext& context) {
  context.stack->Push(makeIpt<StringToken>(QByteArrayLiteral("WIN"), -1));
}

void BEEPCommand::execute(IptExecutionContext& context) {
  if (context.manager) context.manager->beep();
}
