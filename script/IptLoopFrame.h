#pragma once
// The state of one running loop (WHILE, FOREACH) on the manager's call stack.
// A loop keyword makes a new frame each time it starts, so a loop started
// again from inside its own body (through a block held in a variable) runs
// beside the outer one, which resumes when the inner one ends. A frame that
// an error drops from the call stack is freed with everything it held.
#include "script/IptBlockPool.h"
#include "script/IptExecutionContext.h"
#include "script/IptToken.h"
#include "script/Runnable.h"

class IptLoopFrame : public IptToken, public Runnable {
 public:
  IptLoopFrame() : IptToken(IptConstants::AnyToken, kLoopFrame, -1) {}

  [[nodiscard]] Runnable* asRunnable() override { return this; }
  [[nodiscard]] QByteArray toString() const override { return {}; }
  // Frames are started by their keyword through start(), never by execute.
  void execute(IptExecutionContext& context) override { (void)context; }
  [[nodiscard]] bool isOverFlowEvent() const final { return false; }
  [[nodiscard]] bool running() const final { return _running; }
  void _end() override;
  [[nodiscard]] IptExecutionContext* runContext() const override { return context.get(); }

  // Binds the frame to the run's context and puts it on top of the manager's
  // call stack, running. Loops are not counted against the call depth.
  void start(IptExecutionContext& runContext);

  // Loops start and end once per activation, often thousands of times in
  // one script, so their memory is kept for reuse.
  QH_IPT_POOLED

  IptRef<IptExecutionContext> context;
  bool _running = false;
};
