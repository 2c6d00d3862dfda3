#pragma once
// The GLOBAL keyword: binds a local variable to the manager's global variable
// of the same name, first handing its value over when it has one.
#include "script/IptCommand.h"

class GLOBALCommand final : public IptCommand {
 public:
  using IptCommand::IptCommand;
  void execute(IptExecutionContext& context) override;
  [[nodiscard]] const char* className() const override { return "GLOBALCommand"; }
};
