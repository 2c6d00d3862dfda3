#pragma once
// The regular-expression commands. They share the manager's last match with
// GREPSTR and GREPSUB, so either family may read what the other found.
#include "script/IptCommand.h"

// REGEXP: whether a pattern, used as written (case regarded, "." matching
// line breaks), matches somewhere in a text. Keeps the match, or clears it.
class REGEXPCommand final : public IptCommand {
 public:
  using IptCommand::IptCommand;
  QH_IPT_CLASS_NAME(REGEXPCommand);
  void execute(IptExecutionContext& context) override;
};

// REGEXPREPLACE: a template with "$n" replaced by group n of the last match
// (the empty text for a group it does not have) and "$$" by "$"; the
// template unchanged when there is no last match.
class REGEXPREPLACECommand final : public IptCommand {
 public:
  using IptCommand::IptCommand;
  QH_IPT_CLASS_NAME(REGEXPREPLACECommand);
  void execute(IptExecutionContext& context) override;
};
