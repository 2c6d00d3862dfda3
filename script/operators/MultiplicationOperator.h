#pragma once
// The "*" operator: the low 64 bits of the product of two integers.
#include "script/IptCommand.h"

class MultiplicationOperator final : public IptCommand {
 public:
  using IptCommand::IptCommand;
  void execute(IptExecutionContext& context) override;
  [[nodiscard]] const char* className() const override { return "MultiplicationOperator"; }
};
