#pragma once
// The "/" operator: the quotient truncated toward zero; 0 for a divisor of 0.
#include "script/IptCommand.h"

class DivisionOperator final : public IptCommand {
 public:
  using IptCommand::IptCommand;
  void execute(IptExecutionContext& context) override;
  [[nodiscard]] const char* className() const override { return "DivisionOperator"; }
};
