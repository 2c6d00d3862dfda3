#pragma once
// The "&" operator: the left value's text followed by the right value's.
#include "script/IptCommand.h"

class ConcatOperator final : public IptCommand {
 public:
  using IptCommand::IptCommand;
  void execute(IptExecutionContext& context) override;
  [[nodiscard]] const char* className() const override { return "ConcatOperator"; }
};
