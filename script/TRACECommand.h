#pragma once
// The _TRACE keyword: hands a text to the manager's trace channel.
#include "script/IptCommand.h"

class TRACECommand final : public IptCommand {
 public:
  using IptCommand::IptCommand;
  void execute(IptExecutionContext& context) override;
  [[nodiscard]] const char* className() const override { return "TRACECommand"; }
};
