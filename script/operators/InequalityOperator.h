#pragma once
// The "!=" and "<>" operators: the opposite of "==".
#include "script/IptCommand.h"

class InequalityOperator final : public IptCommand {
 public:
  using IptCommand::IptCommand;
  void execute(IptExecutionContext& context) override;
  [[nodiscard]] const char* className() const override { return "InequalityOperator"; }
};
