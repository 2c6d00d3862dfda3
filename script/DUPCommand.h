#pragma once
// The DUP keyword: pushes the top token once more (the same object).
#include "script/IptCommand.h"

class DUPCommand final : public IptCommand {
 public:
  using IptCommand::IptCommand;
  void execute(IptExecutionContext& context) override;
  [[nodiscard]] const char* className() const override { return "DUPCommand"; }
};
