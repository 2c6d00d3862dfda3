#pragma once
// The DELAY keyword: takes an integer and does nothing with it; the
// script goes on at once.
#include "script/IptCommand.h"

class DELAYCommand final : public IptCommand {
 public:
  using IptCommand::IptCommand;
  void execute(IptExecutionContext& context) override;
  [[nodiscard]] const char* className() const override { return "DELAYCommand"; }
};
