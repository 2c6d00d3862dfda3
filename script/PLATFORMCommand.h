#pragma once
// The PLATFORM keyword: pushes the platform name that scripts written for
// this chat system test for; it is the same on every system.
#include "script/IptCommand.h"

class PLATFORMCommand final : public IptCommand {
 public:
  using IptCommand::IptCommand;
  void execute(IptExecutionContext& context) override;
  [[nodiscard]] const char* className() const override { return "PLATFORMCommand"; }
};
