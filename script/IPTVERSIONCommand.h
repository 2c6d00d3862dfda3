#pragma once
// The IPTVERSION keyword: pushes the version of the script language.
#include "script/IptCommand.h"

class IPTVERSIONCommand final : public IptCommand {
 public:
  using IptCommand::IptCommand;
  void execute(IptExecutionContext& context) override;
  [[nodiscard]] const char* className() const override { return "IPTVERSIONCommand"; }
};
