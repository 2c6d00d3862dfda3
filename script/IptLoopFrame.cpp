#include "script/IptLoopFrame.h"

#include "script/IptError.h"
#include "script/IptManager.h"

void IptLoopFrame::start(IptExecutionContext& runContext) {
  IptManager* manager = runContext.manager;
  if (!manager) throw IptError(QStringLiteral("The script's context has no manager."), -1);
  context = IptRef<IptExecutionContext>(&runContext);
  _running = true;
  manager->pushCallStack(IptRef<IptToken>(this));
}

void IptLoopFrame::_end() {
  _running = false;
  context.reset();
}
