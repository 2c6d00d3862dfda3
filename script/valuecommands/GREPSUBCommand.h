#pragma once
// GREPSUB: a template with "$0" to "$9" replaced by the kept match and its groups.
#include "script/IptCommand.h"

class GREPSUBCommand final : public IptCommand {
 public:
  using IptCommand::IptCommand;
  void execute(IptExecutionContext& context) override;
  [[nodiscard]] const char* className() const override { return "GREPSUBCommand"; }
};
