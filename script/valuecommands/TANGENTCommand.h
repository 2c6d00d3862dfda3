#pragma once
// TANGENT: 1000 times the tangent of an angle in degrees, rounded (INT64_MIN where it does not fit).
#include "script/IptCommand.h"

class TANGENTCommand final : public IptCommand {
 public:
  using IptCommand::IptCommand;
  void execute(IptExecutionContext& context) override;
  [[nodiscard]] const char* className() const override { return "TANGENTCommand"; }
};
