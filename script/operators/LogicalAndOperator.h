#pragma once
// The AND keyword: 1 when both values are true, else 0.
#include "script/IptCommand.h"

class LogicalAndOperator final : public IptCommand {
 public:
  using IptCommand::IptCommand;
  void execute(IptExecutionContext& context) override;
  [[nodiscard]] const char* className() const override { return "LogicalAndOperator"; }
};
