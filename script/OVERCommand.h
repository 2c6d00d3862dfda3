#pragma once
// The OVER keyword: pushes the token under the top once more.
#include "script/IptCommand.h"

class OVERCommand final : public IptCommand {
 public:
  using IptCommand::IptCommand;
  void execute(IptExecutionContext& context) override;
  [[nodiscard]] const char* className() const override { return "OVERCommand"; }
};
