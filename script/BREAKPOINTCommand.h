#pragma once
// The _BREAKPOINT keyword: a marker in a script; running it does nothing.
#include "script/IptCommand.h"

class BREAKPOINTCommand final : public IptCommand {
 public:
  using IptCommand::IptCommand;
  void execute(IptExecutionContext& context) override;
  [[nodiscard]] const char* className() const override { return "BREAKPOINTCommand"; }
};
