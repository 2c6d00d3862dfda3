#pragma once
// The "+=" operator: adds to the variable's number, or joins texts when either is a text.
#include "script/IptCommand.h"

class AdditionAssignmentOperator final : public IptCommand {
 public:
  using IptCommand::IptCommand;
  void execute(IptExecutionContext& context) override;
  [[nodiscard]] const char* className() const override { return "AdditionAssignmentOperator"; }
};
