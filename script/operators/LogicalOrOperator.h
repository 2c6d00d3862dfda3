#pragma once
// The OR keyword: 1 when either value is true, else 0.
#include "script/IptCommand.h"

class LogicalOrOperator final : public IptCommand {
 public:
  using IptCommand::IptCommand;
  void execute(IptExecutionContext& context) override;
  [[nodiscard]] const char* className() const override { return "LogicalOrOperator"; }
};
