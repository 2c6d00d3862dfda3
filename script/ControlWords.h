#pragma once
// The control words: keywords that choose, repeat, call and stop blocks.
#include "script/IptCommand.h"

// The IF keyword: runs a block when a condition is true.
class IFCommand final : public IptCommand {
 public:
  using IptCommand::IptCommand;
  QH_IPT_CLASS_NAME(IFCommand);
  void execute(IptExecutionContext& context) override;
};

// The IFELSE keyword: runs one of two blocks by a condition.
class IFELSECommand final : public IptCommand {
 public:
  using IptCommand::IptCommand;
  QH_IPT_CLASS_NAME(IFELSECommand);
  void execute(IptExecutionContext& context) override;
};

// The WHILE keyword: { body } { condition } WHILE. Each start puts a new
// loop frame on the call stack, which makes one decision per interpreter
// step: start the condition block, or judge its result and start the body,
// or end.
class WHILECommand final : public IptCommand {
 public:
  using IptCommand::IptCommand;
  QH_IPT_CLASS_NAME(WHILECommand);
  void execute(IptExecutionContext& context) override;
};

// The FOREACH keyword: { body } collection FOREACH. Each start puts a new
// loop frame on the call stack, which pushes one element (of an array) or
// one key and value (of a hash) per step and hands the body to the manager.
class FOREACHCommand final : public IptCommand {
 public:
  using IptCommand::IptCommand;
  QH_IPT_CLASS_NAME(FOREACHCommand);
  void execute(IptExecutionContext& context) override;
};

// The EXEC keyword: runs a block as a subroutine; the integer 0 (an
// unset variable, say) runs nothing.
class EXECCommand final : public IptCommand {
 public:
  using IptCommand::IptCommand;
  QH_IPT_CLASS_NAME(EXECCommand);
  void execute(IptExecutionContext& context) override;
};

// The EXIT keyword: asks the running blocks and loops of its context to stop.
class EXITCommand final : public IptCommand {
 public:
  using IptCommand::IptCommand;
  QH_IPT_CLASS_NAME(EXITCommand);
  void execute(IptExecutionContext& context) override;
};

// The RETURN keyword: asks the running blocks and loops of its context to stop.
class RETURNCommand final : public IptCommand {
 public:
  using IptCommand::IptCommand;
  QH_IPT_CLASS_NAME(RETURNCommand);
  void execute(IptExecutionContext& context) override;
};

// The BREAK keyword: asks the running blocks and loops of its context to stop.
class BREAKCommand final : public IptCommand {
 public:
  using IptCommand::IptCommand;
  QH_IPT_CLASS_NAME(BREAKCommand);
  void execute(IptExecutionContext& context) override;
};

// The DELAY keyword: takes an integer and does nothing with it; the
// script goes on at once.
class DELAYCommand final : public IptCommand {
 public:
  using IptCommand::IptCommand;
  QH_IPT_CLASS_NAME(DELAYCommand);
  void execute(IptExecutionContext& context) override;
};
