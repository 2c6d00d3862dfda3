#pragma once
// The IF keyword: runs a block when a condition is true.
#include "script/IptCommand.h"

class IFCommand final : public IptCommand {
 public:
  using IptCommand::IptCommand;
  void execute(IptExecutionContext& context) override;
  [[nodiscard]] const char* className() const override { return "IFCommand"; }
};
