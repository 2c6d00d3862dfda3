#pragma once
// The closing bracket of an array literal: gathers the tokens pushed since
// the nearest array mark into one array.
#include "script/IptCommand.h"

class ArrayParseToken final : public IptCommand {
 public:
  using IptCommand::IptCommand;
  void execute(IptExecutionContext& context) override;
  QH_IPT_CLASS_NAME(ArrayParseToken);
};
