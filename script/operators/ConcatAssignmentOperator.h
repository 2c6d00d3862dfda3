#pragma once
// The "&=" operator: appends a text to the variable's value.
#include "script/IptCommand.h"

class ConcatAssignmentOperator final : public IptCommand {
 public:
  using IptCommand::IptCommand;
  void execute(IptExecutionContext& context) override;
  [[nodiscard]] const char* className() const override { return "ConcatAssignmentOperator"; }
};
