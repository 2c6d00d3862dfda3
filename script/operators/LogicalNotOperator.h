#pragma once
// The "!" operator and the NOT keyword: 1 for a false value, else 0.
#include "script/IptCommand.h"

class LogicalNotOperator final : public IptCommand {
 public:
  using IptCommand::IptCommand;
  void execute(IptExecutionContext& context) override;
  [[nodiscard]] const char* className() const override { return "LogicalNotOperator"; }
};
