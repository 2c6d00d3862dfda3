#pragma once
// ITOA: the decimal text of an integer.
#include "script/IptCommand.h"

class ITOACommand final : public IptCommand {
 public:
  using IptCommand::IptCommand;
  void execute(IptExecutionContext& context) override;
  [[nodiscard]] const char* className() const override { return "ITOACommand"; }
};
