#pragma once
// The WHILE keyword: { body } { condition } WHILE. Each start puts a new
// loop frame on the call stack, which makes one decision per interpreter
// step: start the condition block, or judge its result and start the body,
// or end.
#include "script/IptCommand.h"

class WHILECommand final : public IptCommand {
 public:
  using IptCommand::IptCommand;
  void execute(IptExecutionContext& context) override;
  [[nodiscard]] const char* className() const override { return "WHILECommand"; }
};
