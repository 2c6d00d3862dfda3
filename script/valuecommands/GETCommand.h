#pragma once
// GET: an element of an array by index, or an entry of a hash by key (0 when absent); a hash handed out is a copy.
#include "script/IptCommand.h"

class GETCommand final : public IptCommand {
 public:
  using IptCommand::IptCommand;
  void execute(IptExecutionContext& context) override;
  [[nodiscard]] const char* className() const override { return "GETCommand"; }
};
