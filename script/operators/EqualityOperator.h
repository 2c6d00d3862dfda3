#pragma once
// The "==" operator: numeric when either side is an integer, else text without regard to letter case.
#include "script/IptCommand.h"

class EqualityOperator final : public IptCommand {
 public:
  using IptCommand::IptCommand;
  void execute(IptExecutionContext& context) override;
  [[nodiscard]] const char* className() const override { return "EqualityOperator"; }
};
