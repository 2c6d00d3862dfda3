#pragma once
// The TOPTYPE keyword: pushes the type code of the top token (a variable
// gives 2 whatever it holds), or 0 on an empty stack.
#include "script/IptCommand.h"

class TOPTYPECommand final : public IptCommand {
 public:
  using IptCommand::IptCommand;
  void execute(IptExecutionContext& context) override;
  [[nodiscard]] const char* className() const override { return "TOPTYPECommand"; }
};
