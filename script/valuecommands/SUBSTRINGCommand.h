#pragma once
// SUBSTRING: the characters from an offset on, as many as the length asks (a negative length: the whole text).
#include "script/IptCommand.h"

class SUBSTRINGCommand final : public IptCommand {
 public:
  using IptCommand::IptCommand;
  void execute(IptExecutionContext& context) override;
  [[nodiscard]] const char* className() const override { return "SUBSTRINGCommand"; }
};
