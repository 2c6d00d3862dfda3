#pragma once
// The "++" operator: the variable's value read as an integer, plus 1, stored back.
#include "script/IptCommand.h"

class UnaryIncrementOperator final : public IptCommand {
 public:
  using IptCommand::IptCommand;
  void execute(IptExecutionContext& context) override;
  [[nodiscard]] const char* className() const override { return "UnaryIncrementOperator"; }
};
