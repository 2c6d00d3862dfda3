#pragma once
// The "===" operator: 1 when both values have one type and equal data.
#include "script/IptCommand.h"

class ExactEqualityOperator final : public IptCommand {
 public:
  using IptCommand::IptCommand;
  void execute(IptExecutionContext& context) override;
  [[nodiscard]] const char* className() const override { return "ExactEqualityOperator"; }
};
