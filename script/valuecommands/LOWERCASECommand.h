#pragma once
// LOWERCASE: the text in lower case, whatever the user's language.
#include "script/IptCommand.h"

class LOWERCASECommand final : public IptCommand {
 public:
  using IptCommand::IptCommand;
  void execute(IptExecutionContext& context) override;
  [[nodiscard]] const char* className() const override { return "LOWERCASECommand"; }
};
