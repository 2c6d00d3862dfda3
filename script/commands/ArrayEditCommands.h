#pragma once
// The commands that edit an array in place (every holder of the array sees
// the change) and search it.
#include "script/IptCommand.h"

// ARRAYAPPEND: value array -> the value (as it lay on the stack, a variable
// as the variable) becomes the last element.
class ARRAYAPPENDCommand final : public IptCommand {
 public:
  using IptCommand::IptCommand;
  QH_IPT_CLASS_NAME(ARRAYAPPENDCommand);
  void execute(IptExecutionContext& context) override;
};

// ARRAYINSERT: value array index -> the integer value is put at the index
// (0 to the element count).
class ARRAYINSERTCommand final : public IptCommand {
 public:
  using IptCommand::IptCommand;
  QH_IPT_CLASS_NAME(ARRAYINSERTCommand);
  void execute(IptExecutionContext& context) override;
};

// ARRAYREMOVE: index array -> the element at the index is taken out.
class ARRAYREMOVECommand final : public IptCommand {
 public:
  using IptCommand::IptCommand;
  QH_IPT_CLASS_NAME(ARRAYREMOVECommand);
  void execute(IptExecutionContext& context) override;
};

// ARRAYSEARCH: value array -> the 1-based position of the first element
// whose text equals the value's text exactly, or 0.
class ARRAYSEARCHCommand final : public IptCommand {
 public:
  using IptCommand::IptCommand;
  QH_IPT_CLASS_NAME(ARRAYSEARCHCommand);
  void execute(IptExecutionContext& context) override;
};
