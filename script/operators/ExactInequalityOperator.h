#pragma once
// The "!==" operator: the opposite of "===".
#include "script/IptCommand.h"

class ExactInequalityOperator final : public IptCommand {
 public:
  using IptCommand::IptCommand;
  void execute(IptExecutionContext& context) override;
  [[nodiscard]] const char* className() const override { return "ExactInequalityOperator"; }
};
