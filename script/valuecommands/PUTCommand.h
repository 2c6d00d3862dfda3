#pragma once
// PUT: overwrites an element of an array in place, or sets an entry of a hash (the integer 0 removes a present key).
#include "script/IptCommand.h"

class PUTCommand final : public IptCommand {
 public:
  using IptCommand::IptCommand;
  void execute(IptExecutionContext& context) override;
  [[nodiscard]] const char* className() const override { return "PUTCommand"; }
};
