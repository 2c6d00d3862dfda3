#pragma once
// The assignment operators: =, DEF, the combined assignments (+=, -=, *=, /=,
// %=, &=) and the counters ++ and --.
#include "script/IptCommand.h"

// The "=" operator and the DEF keyword: stores the operand itself (no copy) in the variable.
class AssignOperator final : public IptCommand {
 public:
  using IptCommand::IptCommand;
  QH_IPT_CLASS_NAME(AssignOperator);
  void execute(IptExecutionContext& context) override;
};

// The "+=" operator: adds to the variable's number, or joins texts when either is a text.
class AdditionAssignmentOperator final : public IptCommand {
 public:
  using IptCommand::IptCommand;
  QH_IPT_CLASS_NAME(AdditionAssignmentOperator);
  void execute(IptExecutionContext& context) override;
};

// The "-=" operator: subtracts an integer from the variable's number.
class SubtractionAssignmentOperator final : public IptCommand {
 public:
  using IptCommand::IptCommand;
  QH_IPT_CLASS_NAME(SubtractionAssignmentOperator);
  void execute(IptExecutionContext& context) override;
};

// The "*=" operator: multiplies the variable's number, wrapping.
class MultiplicationAssignmentOperator final : public IptCommand {
 public:
  using IptCommand::IptCommand;
  QH_IPT_CLASS_NAME(MultiplicationAssignmentOperator);
  void execute(IptExecutionContext& context) override;
};

// The "/=" operator: divides the variable's number; a divisor of 0 stores 0.
class DivisionAssignmentOperator final : public IptCommand {
 public:
  using IptCommand::IptCommand;
  QH_IPT_CLASS_NAME(DivisionAssignmentOperator);
  void execute(IptExecutionContext& context) override;
};

// The "%=" operator: the remainder of the variable's number; a divisor of 0 stores 0.
class ModuloAssignmentOperator final : public IptCommand {
 public:
  using IptCommand::IptCommand;
  QH_IPT_CLASS_NAME(ModuloAssignmentOperator);
  void execute(IptExecutionContext& context) override;
};

// The "&=" operator: appends a text to the variable's value.
class ConcatAssignmentOperator final : public IptCommand {
 public:
  using IptCommand::IptCommand;
  QH_IPT_CLASS_NAME(ConcatAssignmentOperator);
  void execute(IptExecutionContext& context) override;
};

// The "++" operator: the variable's value read as an integer, plus 1, stored back.
class UnaryIncrementOperator final : public IptCommand {
 public:
  using IptCommand::IptCommand;
  QH_IPT_CLASS_NAME(UnaryIncrementOperator);
  void execute(IptExecutionContext& context) override;
};

// The "--" operator: the variable's value read as an integer, minus 1, stored back.
class UnaryDecrementOperator final : public IptCommand {
 public:
  using IptCommand::IptCommand;
  QH_IPT_CLASS_NAME(UnaryDecrementOperator);
  void execute(IptExecutionContext& context) override;
};
