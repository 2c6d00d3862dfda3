#pragma once
// The ">=" operator: integers by value, texts ignoring letter case.
#include "script/IptCommand.h"

class GreaterThanOrEqualToOperator final : public IptCommand {
 public:
  using IptCommand::IptCommand;
  void execute(IptExecutionContext& context) override;
  [[nodiscard]] const char* className() const override { return "GreaterThanOrEqualToOperator"; }
};
