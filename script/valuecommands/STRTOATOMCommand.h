#pragma once
// STRTOATOM: a text parsed into a block of tokens, not run.
#include "script/IptCommand.h"

class STRTOATOMCommand final : public IptCommand {
 public:
  using IptCommand::IptCommand;
  void execute(IptExecutionContext& context) override;
  [[nodiscard]] const char* className() const override { return "STRTOATOMCommand"; }
};
