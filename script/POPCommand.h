#pragma once
// The POP keyword: drops the top token (a variable unread).
#include "script/IptCommand.h"

class POPCommand final : public IptCommand {
 public:
  using IptCommand::IptCommand;
  void execute(IptExecutionContext& context) override;
  [[nodiscard]] const char* className() const override { return "POPCommand"; }
};
