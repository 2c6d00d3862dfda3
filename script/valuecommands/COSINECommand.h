#pragma once
// COSINE: 1000 times the cosine of an angle in degrees, rounded.
#include "script/IptCommand.h"

class COSINECommand final : public IptCommand {
 public:
  using IptCommand::IptCommand;
  void execute(IptExecutionContext& context) override;
  [[nodiscard]] const char* className() const override { return "COSINECommand"; }
};
