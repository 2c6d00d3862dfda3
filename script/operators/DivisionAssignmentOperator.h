#pragma once
// The "/=" operator: divides the variable's number; a divisor of 0 stores 0.
#include "script/IptCommand.h"

class DivisionAssignmentOperator final : public IptCommand {
 public:
  using IptCommand::IptCommand;
  void execute(IptExecutionContext& context) override;
  [[nodiscard]] const char* className() const override { return "DivisionAssignmentOperator"; }
};
