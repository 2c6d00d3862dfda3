#pragma once
// ARRAY: a new array of n integer zeros (the integer 0 for a negative n).
#include "script/IptCommand.h"

class ARRAYCommand final : public IptCommand {
 public:
  using IptCommand::IptCommand;
  void execute(IptExecutionContext& context) override;
  [[nodiscard]] const char* className() const override { return "ARRAYCommand"; }
};
