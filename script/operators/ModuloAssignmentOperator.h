#pragma once
// The "%=" operator: the remainder of the variable's number; a divisor of 0 stores 0.
#include "script/IptCommand.h"

class ModuloAssignmentOperator final : public IptCommand {
 public:
  using IptCommand::IptCommand;
  void execute(IptExecutionContext& context) override;
  [[nodiscard]] const char* className() const override { return "ModuloAssignmentOperator"; }
};
