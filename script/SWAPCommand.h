#pragma once
// The SWAP keyword: exchanges the two top tokens.
#include "script/IptCommand.h"

class SWAPCommand final : public IptCommand {
 public:
  using IptCommand::IptCommand;
  void execute(IptExecutionContext& context) override;
  [[nodiscard]] const char* className() const override { return "SWAPCommand"; }
};
