#pragma once
// The EXEC keyword: runs a block as a subroutine; the integer 0 (an
// unset variable, say) runs nothing.
#include "script/IptCommand.h"

class EXECCommand final : public IptCommand {
 public:
  using IptCommand::IptCommand;
  void execute(IptExecutionContext& context) override;
  [[nodiscard]] const char* className() const override { return "EXECCommand"; }
};
