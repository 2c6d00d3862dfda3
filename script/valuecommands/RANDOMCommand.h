#pragma once
// RANDOM: a random integer from 0 up to, not including, n (down to n + 1 for a negative n).
#include "script/IptCommand.h"

class RANDOMCommand final : public IptCommand {
 public:
  using IptCommand::IptCommand;
  void execute(IptExecutionContext& context) override;
  [[nodiscard]] const char* className() const override { return "RANDOMCommand"; }
};
