#pragma once
// The "-" operator: the left integer minus the right one, wrapping.
#include "script/IptCommand.h"

class SubtractionOperator final : public IptCommand {
 public:
  using IptCommand::IptCommand;
  void execute(IptExecutionContext& context) override;
  [[nodiscard]] const char* className() const override { return "SubtractionOperator"; }
};
