#pragma once
// The "=" operator and the DEF keyword: stores the operand itself (no copy) in the variable.
#include "script/IptCommand.h"

class AssignOperator final : public IptCommand {
 public:
  using IptCommand::IptCommand;
  void execute(IptExecutionContext& context) override;
  [[nodiscard]] const char* className() const override { return "AssignOperator"; }
};
