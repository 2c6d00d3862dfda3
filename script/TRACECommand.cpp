#include "script/TRACECommand.h"

#include "script/IptExecutionContext.h"
#include "script/IptManager.h"
#include "script/IptTokenStack.h"

void TRACECommand::execute(IptExecutionContext& context) {
  const QByteArray text = context.stack->popType(IptConstants::String)->toString();
  context.manager->traceMessage(QString::fromUtf8(text));
}
