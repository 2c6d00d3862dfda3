#pragma once
// SQUAREROOT: the square root of an integer, truncated (INT64_MIN for a negative one).
#include "script/IptCommand.h"

class SQUAREROOTCommand final : public IptCommand {
 public:
  using IptCommand::IptCommand;
  void execute(IptExecutionContext& context) override;
  [[nodiscard]] const char* className() const override { return "SQUAREROOTCommand"; }
};
