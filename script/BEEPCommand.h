#pragma once
// The BEEP keyword: asks the host for one alert beep.
#include "script/IptCommand.h"

class BEEPCommand final : public IptCommand {
 public:
  using IptCommand::IptCommand;
  void execute(IptExecutionContext& context) override;
  [[nodiscard]] const char* className() const override { return "BEEPCommand"; }
};
