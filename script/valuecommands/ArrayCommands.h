#pragma once
// The array commands: making arrays, and reading, writing and counting the
// elements of arrays and the entries of hashes.
#include "script/IptCommand.h"

// ARRAY: a new array of n integer zeros (the integer 0 for a negative n).
class ARRAYCommand final : public IptCommand {
 public:
  using IptCommand::IptCommand;
  QH_IPT_CLASS_NAME(ARRAYCommand);
  void execute(IptExecutionContext& context) override;
};

// GET: an element of an array by index, or an entry of a hash by key (0 when absent); a hash handed out is a copy.
class GETCommand final : public IptCommand {
 public:
  using IptCommand::IptCommand;
  QH_IPT_CLASS_NAME(GETCommand);
  void execute(IptExecutionContext& context) override;
};

// PUT: overwrites an element of an array in place, or sets an entry of a hash (the integer 0 removes a present key).
class PUTCommand final : public IptCommand {
 public:
  using IptCommand::IptCommand;
  QH_IPT_CLASS_NAME(PUTCommand);
  void execute(IptExecutionContext& context) override;
};

// LENGTH: the number of elements of an array or entries of a hash.
class LENGTHCommand final : public IptCommand {
 public:
  using IptCommand::IptCommand;
  QH_IPT_CLASS_NAME(LENGTHCommand);
  void execute(IptExecutionContext& context) override;
};
