#pragma once
// Base of every command and operator, and of the executable tokens that the
// parser makes for variable names and closing brackets.
#include "script/IptToken.h"
#include "script/Runnable.h"

class IptCommand : public IptToken, public Runnable {
 public:
  explicit IptCommand(std::int64_t offset = -1) : IptToken(IptConstants::AnyToken, kCommand, offset) {}

  // Commands are never copied: raises "You cannot clone a command token.".
  [[nodiscard]] IptRef<IptToken> clone() const override;
  [[nodiscard]] QByteArray toString() const override { return {}; }
  QH_IPT_CLASS_NAME(IptCommand);
  [[nodiscard]] Runnable* asRunnable() override { return this; }

  void execute(IptExecutionContext&) override {}
  [[nodiscard]] bool isOverFlowEvent() const override { return false; }
  [[nodiscard]] bool running() const override { return false; }
  void _end() override {}
  void _step() override {}

 protected:
  IptCommand(std::uint8_t traits, std::int64_t offset) : IptToken(IptConstants::AnyToken, kCommand | traits, offset) {}
};
