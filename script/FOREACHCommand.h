#pragma once
// The FOREACH keyword: { body } collection FOREACH. Each start puts a new
// loop frame on the call stack, which pushes one element (of an array) or
// one key and value (of a hash) per step and hands the body to the manager.
#include "script/IptCommand.h"

class FOREACHCommand final : public IptCommand {
 public:
  using IptCommand::IptCommand;
  void execute(IptExecutionContext& context) override;
  [[nodiscard]] const char* className() const override { return "FOREACHCommand"; }
};
