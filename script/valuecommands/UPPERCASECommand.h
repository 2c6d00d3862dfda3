#pragma once
// UPPERCASE: the text in upper case, whatever the user's language.
#include "script/IptCommand.h"

class UPPERCASECommand final : public IptCommand {
 public:
  using IptCommand::IptCommand;
  void execute(IptExecutionContext& context) override;
  [[nodiscard]] const char* className() const override { return "UPPERCASECommand"; }
};
