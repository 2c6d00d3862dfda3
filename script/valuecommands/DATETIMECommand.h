#pragma once
// DATETIME: the current time in seconds since 1970-01-01 00:00:00 UTC, whatever the zone.
#include "script/IptCommand.h"

class DATETIMECommand final : public IptCommand {
 public:
  using IptCommand::IptCommand;
  void execute(IptExecutionContext& context) override;
  [[nodiscard]] const char* className() const override { return "DATETIMECommand"; }
};
