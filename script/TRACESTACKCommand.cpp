#include "script/TRACESTACKCommand.h"

#include "script/IptExecutionContext.h"
#include "script/IptManager.h"
#include "script/IptTokenStack.h"

void TRACESTACKCommand::execute(IptExecutionContext& context) {
  while (context.stack->depth() > 0) {
    const QByteArray text = context.stack->pop()->toString();
    context.manager->traceMessage(QString::fromUtf8(text));
  }
}
