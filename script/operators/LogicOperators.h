#pragma once
// The logic operators: AND, OR and NOT (also "!").
#include "script/IptCommand.h"

// The AND keyword: 1 when both values are true, else 0.
class LogicalAndOperator final : public IptCommand {
 public:
  using IptCommand::IptCommand;
  QH_IPT_CLASS_NAME(LogicalAndOperator);
  void execute(IptExecutionContext& context) override;
};

// The OR keyword: 1 when either value is true, else 0.
class LogicalOrOperator final : public IptCommand {
 public:
  using IptCommand::IptCommand;
  QH_IPT_CLASS_NAME(LogicalOrOperator);
  void execute(IptExecutionContext& context) override;
};

// The "!" operator and the NOT keyword: 1 for a false value, else 0.
class LogicalNotOperator final : public IptCommand {
 public:
  using IptCommand::IptCommand;
  QH_IPT_CLASS_NAME(LogicalNotOperator);
  void execute(IptExecutionContext& context) override;
};
