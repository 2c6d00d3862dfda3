#pragma once
// The "%" operator: the remainder with the sign of the left operand; 0 for a divisor of 0.
#include "script/IptCommand.h"

class ModuloOperator final : public IptCommand {
 public:
  using IptCommand::IptCommand;
  void execute(IptExecutionContext& context) override;
  [[nodiscard]] const char* className() const override { return "ModuloOperator"; }
};
