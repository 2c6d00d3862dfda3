#pragma once
// TICKS: the tick counter, in sixtieths of a second.
#include "script/IptCommand.h"

class TICKSCommand final : public IptCommand {
 public:
  using IptCommand::IptCommand;
  void execute(IptExecutionContext& context) override;
  [[nodiscard]] const char* className() const override { return "TICKSCommand"; }
};
