#pragma once
// The RETURN keyword: asks the running blocks and loops of its context to stop.
#include "script/IptCommand.h"

class RETURNCommand final : public IptCommand {
 public:
  using IptCommand::IptCommand;
  void execute(IptExecutionContext& context) override;
  [[nodiscard]] const char* className() const override { return "RETURNCommand"; }
};
