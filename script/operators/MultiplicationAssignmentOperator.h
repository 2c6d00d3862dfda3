#pragma once
// The "*=" operator: multiplies the variable's number, wrapping.
#include "script/IptCommand.h"

class MultiplicationAssignmentOperator final : public IptCommand {
 public:
  using IptCommand::IptCommand;
  void execute(IptExecutionContext& context) override;
  [[nodiscard]] const char* className() const override { return "MultiplicationAssignmentOperator"; }
};
