#pragma once
// STRINDEX: the character position of a part in a text, letter case ignored; -1 when absent.
#include "script/IptCommand.h"

class STRINDEXCommand final : public IptCommand {
 public:
  using IptCommand::IptCommand;
  void execute(IptExecutionContext& context) override;
  [[nodiscard]] const char* className() const override { return "STRINDEXCommand"; }
};
