#pragma once
// ATOI: the number a text spells, truncated toward zero.
#include "script/IptCommand.h"

class ATOICommand final : public IptCommand {
 public:
  using IptCommand::IptCommand;
  void execute(IptExecutionContext& context) override;
  [[nodiscard]] const char* className() const override { return "ATOICommand"; }
};
