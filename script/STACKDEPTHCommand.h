#pragma once
// The STACKDEPTH keyword: pushes the number of tokens on the stack.
#include "script/IptCommand.h"

class STACKDEPTHCommand final : public IptCommand {
 public:
  using IptCommand::IptCommand;
  void execute(IptExecutionContext& context) override;
  [[nodiscard]] const char* className() const override { return "STACKDEPTHCommand"; }
};
