#pragma once
// UNIXTIME: the same as DATETIME.
#include "script/IptCommand.h"

class UNIXTIMECommand final : public IptCommand {
 public:
  using IptCommand::IptCommand;
  void execute(IptExecutionContext& context) override;
  [[nodiscard]] const char* className() const override { return "UNIXTIMECommand"; }
};
