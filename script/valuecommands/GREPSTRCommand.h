#pragma once
// GREPSTR: whether a pattern occurs in a text (case regarded, "." matching line breaks; a bar and a question mark stand for themselves). The match is kept on the manager for GREPSUB.
#include "script/IptCommand.h"

class GREPSTRCommand final : public IptCommand {
 public:
  using IptCommand::IptCommand;
  void execute(IptExecutionContext& context) override;
  [[nodiscard]] const char* className() const override { return "GREPSTRCommand"; }
};
