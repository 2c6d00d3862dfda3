#pragma once
// The engine words: keywords that reach the interpreter manager and its host
// (global variables, the trace channel, the beep) or tell a script what runs it.
#include "script/IptCommand.h"

// The GLOBAL keyword: binds a local variable to the manager's global variable
// of the same name, first handing its value over when it has one.
class GLOBALCommand final : public IptCommand {
 public:
  using IptCommand::IptCommand;
  QH_IPT_CLASS_NAME(GLOBALCommand);
  void execute(IptExecutionContext& context) override;
};

// The _TRACE keyword: hands a text to the manager's trace channel.
class TRACECommand final : public IptCommand {
 public:
  using IptCommand::IptCommand;
  QH_IPT_CLASS_NAME(TRACECommand);
  void execute(IptExecutionContext& context) override;
};

// The TRACESTACK keyword: traces every token of the operand stack from the
// top down, leaving the stack empty.
class TRACESTACKCommand final : public IptCommand {
 public:
  using IptCommand::IptCommand;
  QH_IPT_CLASS_NAME(TRACESTACKCommand);
  void execute(IptExecutionContext& context) override;
};

// The _BREAKPOINT keyword: a marker in a script; running it does nothing.
class BREAKPOINTCommand final : public IptCommand {
 public:
  using IptCommand::IptCommand;
  QH_IPT_CLASS_NAME(BREAKPOINTCommand);
  void execute(IptExecutionContext& context) override;
};

// The IPTVERSION keyword: pushes the version of the script language.
class IPTVERSIONCommand final : public IptCommand {
 public:
  using IptCommand::IptCommand;
  QH_IPT_CLASS_NAME(IPTVERSIONCommand);
  void execute(IptExecutionContext& context) override;
};

// The PLATFORM keyword: pushes the platform name that scripts written for
// this chat system test for; it is the same on every system.
class PLATFORMCommand final : public IptCommand {
 public:
  using IptCommand::IptCommand;
  QH_IPT_CLASS_NAME(PLATFORMCommand);
  void execute(IptExecutionContext& context) override;
};

// The BEEP keyword: asks the host for one alert beep.
class BEEPCommand final : public IptCommand {
 public:
  using IptCommand::IptCommand;
  QH_IPT_CLASS_NAME(BEEPCommand);
  void execute(IptExecutionContext& context) override;
};
