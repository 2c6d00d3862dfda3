#pragma once
// The bit commands: AND, OR and XOR over all 64 bits of two integers, and
// shifts within a 32-bit field.
#include "script/IptCommand.h"

// BITAND: a AND b.
class BITANDCommand final : public IptCommand {
 public:
  using IptCommand::IptCommand;
  QH_IPT_CLASS_NAME(BITANDCommand);
  void execute(IptExecutionContext& context) override;
};

// BITOR: a OR b.
class BITORCommand final : public IptCommand {
 public:
  using IptCommand::IptCommand;
  QH_IPT_CLASS_NAME(BITORCommand);
  void execute(IptExecutionContext& context) override;
};

// BITXOR: a XOR b.
class BITXORCommand final : public IptCommand {
 public:
  using IptCommand::IptCommand;
  QH_IPT_CLASS_NAME(BITXORCommand);
  void execute(IptExecutionContext& context) override;
};

// BITSHIFTLEFT: the value's low 32 bits shifted left by 0 to 31 places, kept
// to 32 bits; a count outside 0 to 31 gives 0.
class BITSHIFTLEFTCommand final : public IptCommand {
 public:
  using IptCommand::IptCommand;
  QH_IPT_CLASS_NAME(BITSHIFTLEFTCommand);
  void execute(IptExecutionContext& context) override;
};

// BITSHIFTRIGHT: the value's low 32 bits shifted right (zeros enter) by 0 to
// 31 places; a count outside 0 to 31 gives 0.
class BITSHIFTRIGHTCommand final : public IptCommand {
 public:
  using IptCommand::IptCommand;
  QH_IPT_CLASS_NAME(BITSHIFTRIGHTCommand);
  void execute(IptExecutionContext& context) override;
};
