#pragma once
// The math and time commands: trigonometry in thousandths, square roots,
// random numbers, the tick counter and the time of day.
#include "script/IptCommand.h"

// SINE: 1000 times the sine of an angle in degrees, rounded.
class SINECommand final : public IptCommand {
 public:
  using IptCommand::IptCommand;
  QH_IPT_CLASS_NAME(SINECommand);
  void execute(IptExecutionContext& context) override;
};

// COSINE: 1000 times the cosine of an angle in degrees, rounded.
class COSINECommand final : public IptCommand {
 public:
  using IptCommand::IptCommand;
  QH_IPT_CLASS_NAME(COSINECommand);
  void execute(IptExecutionContext& context) override;
};

// TANGENT: 1000 times the tangent of an angle in degrees, rounded (INT64_MIN where it does not fit).
class TANGENTCommand final : public IptCommand {
 public:
  using IptCommand::IptCommand;
  QH_IPT_CLASS_NAME(TANGENTCommand);
  void execute(IptExecutionContext& context) override;
};

// SQUAREROOT: the square root of an integer, truncated (INT64_MIN for a negative one).
class SQUAREROOTCommand final : public IptCommand {
 public:
  using IptCommand::IptCommand;
  QH_IPT_CLASS_NAME(SQUAREROOTCommand);
  void execute(IptExecutionContext& context) override;
};

// RANDOM: a random integer from 0 up to, not including, n (down to n + 1 for a negative n).
class RANDOMCommand final : public IptCommand {
 public:
  using IptCommand::IptCommand;
  QH_IPT_CLASS_NAME(RANDOMCommand);
  void execute(IptExecutionContext& context) override;
};

// TICKS: the tick counter, in sixtieths of a second.
class TICKSCommand final : public IptCommand {
 public:
  using IptCommand::IptCommand;
  QH_IPT_CLASS_NAME(TICKSCommand);
  void execute(IptExecutionContext& context) override;
};

// DATETIME: the current time in seconds since 1970-01-01 00:00:00 UTC, whatever the zone.
class DATETIMECommand final : public IptCommand {
 public:
  using IptCommand::IptCommand;
  QH_IPT_CLASS_NAME(DATETIMECommand);
  void execute(IptExecutionContext& context) override;
};

// UNIXTIME: the same as DATETIME.
class UNIXTIMECommand final : public IptCommand {
 public:
  using IptCommand::IptCommand;
  QH_IPT_CLASS_NAME(UNIXTIMECommand);
  void execute(IptExecutionContext& context) override;
};
