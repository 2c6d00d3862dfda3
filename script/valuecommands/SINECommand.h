#pragma once
// SINE: 1000 times the sine of an angle in degrees, rounded.
#include "script/IptCommand.h"

class SINECommand final : public IptCommand {
 public:
  using IptCommand::IptCommand;
  void execute(IptExecutionContext& context) override;
  [[nodiscard]] const char* className() const override { return "SINECommand"; }
};
