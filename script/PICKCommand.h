#pragma once
// The PICK keyword: pushes the token that the popped index names, counted
// from the top of what remains (0 is the top).
#include "script/IptCommand.h"

class PICKCommand final : public IptCommand {
 public:
  using IptCommand::IptCommand;
  void execute(IptExecutionContext& context) override;
  [[nodiscard]] const char* className() const override { return "PICKCommand"; }
};
