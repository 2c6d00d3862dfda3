#pragma once
// STRLEN: the number of characters of a text.
#include "script/IptCommand.h"

class STRLENCommand final : public IptCommand {
 public:
  using IptCommand::IptCommand;
  void execute(IptExecutionContext& context) override;
  [[nodiscard]] const char* className() const override { return "STRLENCommand"; }
};
