#pragma once
// LENGTH: the number of elements of an array or entries of a hash.
#include "script/IptCommand.h"

class LENGTHCommand final : public IptCommand {
 public:
  using IptCommand::IptCommand;
  void execute(IptExecutionContext& context) override;
  [[nodiscard]] const char* className() const override { return "LENGTHCommand"; }
};
