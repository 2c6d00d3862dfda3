#pragma once
// The stack words: keywords that copy, drop, reorder, count and inspect the
// tokens on the operand stack.
#include "script/IptCommand.h"

// The DUP keyword: pushes the top token once more (the same object).
class DUPCommand final : public IptCommand {
 public:
  using IptCommand::IptCommand;
  QH_IPT_CLASS_NAME(DUPCommand);
  void execute(IptExecutionContext& context) override;
};

// The OVER keyword: pushes the token under the top once more.
class OVERCommand final : public IptCommand {
 public:
  using IptCommand::IptCommand;
  QH_IPT_CLASS_NAME(OVERCommand);
  void execute(IptExecutionContext& context) override;
};

// The PICK keyword: pushes the token that the popped index names, counted
// from the top of what remains (0 is the top).
class PICKCommand final : public IptCommand {
 public:
  using IptCommand::IptCommand;
  QH_IPT_CLASS_NAME(PICKCommand);
  void execute(IptExecutionContext& context) override;
};

// The POP keyword: drops the top token (a variable unread).
class POPCommand final : public IptCommand {
 public:
  using IptCommand::IptCommand;
  QH_IPT_CLASS_NAME(POPCommand);
  void execute(IptExecutionContext& context) override;
};

// The SWAP keyword: exchanges the two top tokens.
class SWAPCommand final : public IptCommand {
 public:
  using IptCommand::IptCommand;
  QH_IPT_CLASS_NAME(SWAPCommand);
  void execute(IptExecutionContext& context) override;
};

// The STACKDEPTH keyword: pushes the number of tokens on the stack.
class STACKDEPTHCommand final : public IptCommand {
 public:
  using IptCommand::IptCommand;
  QH_IPT_CLASS_NAME(STACKDEPTHCommand);
  void execute(IptExecutionContext& context) override;
};

// The TOPTYPE keyword: pushes the type code of the top token (a variable
// gives 2 whatever it holds), or 0 on an empty stack.
class TOPTYPECommand final : public IptCommand {
 public:
  using IptCommand::IptCommand;
  QH_IPT_CLASS_NAME(TOPTYPECommand);
  void execute(IptExecutionContext& context) override;
};

// The VARTYPE keyword: pushes the type code of the top token's value (a
// variable answers for what it holds), or 0 on an empty stack.
class VARTYPECommand final : public IptCommand {
 public:
  using IptCommand::IptCommand;
  QH_IPT_CLASS_NAME(VARTYPECommand);
  void execute(IptExecutionContext& context) override;
};
