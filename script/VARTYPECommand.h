#pragma once
// The VARTYPE keyword: pushes the type code of the top token's value (a
// variable answers for what it holds), or 0 on an empty stack.
#include "script/IptCommand.h"

class VARTYPECommand final : public IptCommand {
 public:
  using IptCommand::IptCommand;
  void execute(IptExecutionContext& context) override;
  [[nodiscard]] const char* className() const override { return "VARTYPECommand"; }
};
