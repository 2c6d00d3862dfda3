#pragma once
// What the manager runs step by step from its call stack: blocks and the
// commands that take several steps (the loops). `execute` starts the item,
// `_step` does one unit of work while `running` is true, `_end` stops it and
// releases what the run held.
#include <QByteArray>

class IptExecutionContext;

class Runnable {
 public:
  virtual ~Runnable() = default;
  virtual void execute(IptExecutionContext& context) = 0;
  [[nodiscard]] virtual bool isOverFlowEvent() const = 0;
  [[nodiscard]] virtual bool running() const = 0;
  [[nodiscard]] virtual QByteArray toString() const = 0;
  virtual void _end() = 0;
  virtual void _step() = 0;
  // The context the item runs in while it runs, so a sheltered call stack
  // keeps its contexts in use.
  [[nodiscard]] virtual IptExecutionContext* runContext() const { return nullptr; }
};
