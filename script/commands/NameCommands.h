#pragma once
// Commands about names: whether a word is a keyword, and variables shared
// by every later run of the same kind of script.
#include "script/IptCommand.h"

// ISFUNCTION: 1 when the text, in capitals, is a keyword of the language.
class ISFUNCTIONCommand final : public IptCommand {
 public:
  using IptCommand::IptCommand;
  QH_IPT_CLASS_NAME(ISFUNCTIONCommand);
  void execute(IptExecutionContext& context) override;
};

// SGLOBAL: binds a variable to the shared variable of its name in the
// manager's store for room scripts or for the user's own script.
class SGLOBALCommand final : public IptCommand {
 public:
  using IptCommand::IptCommand;
  QH_IPT_CLASS_NAME(SGLOBALCommand);
  void execute(IptExecutionContext& context) override;
};
