#pragma once
// SUBSTR: 1 when a non-empty part occurs in a text, letter case ignored; else 0.
#include "script/IptCommand.h"

class SUBSTRCommand final : public IptCommand {
 public:
  using IptCommand::IptCommand;
  void execute(IptExecutionContext& context) override;
  [[nodiscard]] const char* className() const override { return "SUBSTRCommand"; }
};
