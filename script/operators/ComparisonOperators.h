#pragma once
// The comparison operators: equality (==, !=, <>, ===, !==) and ordering
// (<, <=, >, >=).
#include "script/IptCommand.h"

// The "==" operator: numeric when either side is an integer, else text without regard to letter case.
class EqualityOperator final : public IptCommand {
 public:
  using IptCommand::IptCommand;
  QH_IPT_CLASS_NAME(EqualityOperator);
  void execute(IptExecutionContext& context) override;
};

// The "!=" and "<>" operators: the opposite of "==".
class InequalityOperator final : public IptCommand {
 public:
  using IptCommand::IptCommand;
  QH_IPT_CLASS_NAME(InequalityOperator);
  void execute(IptExecutionContext& context) override;
};

// The "===" operator: 1 when both values have one type and equal data.
class ExactEqualityOperator final : public IptCommand {
 public:
  using IptCommand::IptCommand;
  QH_IPT_CLASS_NAME(ExactEqualityOperator);
  void execute(IptExecutionContext& context) override;
};

// The "!==" operator: the opposite of "===".
class ExactInequalityOperator final : public IptCommand {
 public:
  using IptCommand::IptCommand;
  QH_IPT_CLASS_NAME(ExactInequalityOperator);
  void execute(IptExecutionContext& context) override;
};

// The "<" operator: integers by value, texts ignoring letter case.
class LessThanOperator final : public IptCommand {
 public:
  using IptCommand::IptCommand;
  QH_IPT_CLASS_NAME(LessThanOperator);
  void execute(IptExecutionContext& context) override;
};

// The "<=" operator: integers by value, texts ignoring letter case.
class LessThanOrEqualToOperator final : public IptCommand {
 public:
  using IptCommand::IptCommand;
  QH_IPT_CLASS_NAME(LessThanOrEqualToOperator);
  void execute(IptExecutionContext& context) override;
};

// The ">" operator: integers by value, texts ignoring letter case.
class GreaterThanOperator final : public IptCommand {
 public:
  using IptCommand::IptCommand;
  QH_IPT_CLASS_NAME(GreaterThanOperator);
  void execute(IptExecutionContext& context) override;
};

// The ">=" operator: integers by value, texts ignoring letter case.
class GreaterThanOrEqualToOperator final : public IptCommand {
 public:
  using IptCommand::IptCommand;
  QH_IPT_CLASS_NAME(GreaterThanOrEqualToOperator);
  void execute(IptExecutionContext& context) override;
};
