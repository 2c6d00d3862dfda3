#pragma once
// The "-=" operator: subtracts an integer from the variable's number.
#include "script/IptCommand.h"

class SubtractionAssignmentOperator final : public IptCommand {
 public:
  using IptCommand::IptCommand;
  void execute(IptExecutionContext& context) override;
  [[nodiscard]] const char* className() const override { return "SubtractionAssignmentOperator"; }
};
