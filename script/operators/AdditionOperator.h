#pragma once
// The "+" operator: adds two integers, or joins the operands as text when either is a text.
#include "script/IptCommand.h"

class AdditionOperator final : public IptCommand {
 public:
  using IptCommand::IptCommand;
  void execute(IptExecutionContext& context) override;
  [[nodiscard]] const char* className() const override { return "AdditionOperator"; }
};
