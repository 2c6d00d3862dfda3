#pragma once
// The TRACESTACK keyword: traces every token of the operand stack from the
// top down, leaving the stack empty.
#include "script/IptCommand.h"

class TRACESTACKCommand final : public IptCommand {
 public:
  using IptCommand::IptCommand;
  void execute(IptExecutionContext& context) override;
  [[nodiscard]] const char* className() const override { return "TRACESTACKCommand"; }
};
