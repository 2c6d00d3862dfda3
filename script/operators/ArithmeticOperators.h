#pragma once
// The arithmetic operators and the text joins: +, -, *, /, % and &.
#include "script/IptCommand.h"

// The "+" operator: adds two integers, or joins the operands as text when either is a text.
class AdditionOperator final : public IptCommand {
 public:
  using IptCommand::IptCommand;
  QH_IPT_CLASS_NAME(AdditionOperator);
  void execute(IptExecutionContext& context) override;
};

// The "-" operator: the left integer minus the right one, wrapping.
class SubtractionOperator final : public IptCommand {
 public:
  using IptCommand::IptCommand;
  QH_IPT_CLASS_NAME(SubtractionOperator);
  void execute(IptExecutionContext& context) override;
};

// The "*" operator: the low 64 bits of the product of two integers.
class MultiplicationOperator final : public IptCommand {
 public:
  using IptCommand::IptCommand;
  QH_IPT_CLASS_NAME(MultiplicationOperator);
  void execute(IptExecutionContext& context) override;
};

// The "/" operator: the quotient truncated toward zero; 0 for a divisor of 0.
class DivisionOperator final : public IptCommand {
 public:
  using IptCommand::IptCommand;
  QH_IPT_CLASS_NAME(DivisionOperator);
  void execute(IptExecutionContext& context) override;
};

// The "%" operator: the remainder with the sign of the left operand; 0 for a divisor of 0.
class ModuloOperator final : public IptCommand {
 public:
  using IptCommand::IptCommand;
  QH_IPT_CLASS_NAME(ModuloOperator);
  void execute(IptExecutionContext& context) override;
};

// The "&" operator: the left value's text followed by the right value's.
class ConcatOperator final : public IptCommand {
 public:
  using IptCommand::IptCommand;
  QH_IPT_CLASS_NAME(ConcatOperator);
  void execute(IptExecutionContext& context) override;
};
