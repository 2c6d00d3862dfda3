#pragma once
// The IFELSE keyword: runs one of two blocks by a condition.
#include "script/IptCommand.h"

class IFELSECommand final : public IptCommand {
 public:
  using IptCommand::IptCommand;
  void execute(IptExecutionContext& context) override;
  [[nodiscard]] const char* className() const override { return "IFELSECommand"; }
};
