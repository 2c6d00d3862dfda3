#pragma once
// The hash commands: a new hash, and hashes read from and written as JSON.
#include "script/IptCommand.h"

// NEWHASH: a new, empty hash.
class NEWHASHCommand final : public IptCommand {
 public:
  using IptCommand::IptCommand;
  QH_IPT_CLASS_NAME(NEWHASHCommand);
  void execute(IptExecutionContext& context) override;
};

// JSONTOHASH: the hash of a JSON object's text; an empty hash when the text
// holds no object.
class JSONTOHASHCommand final : public IptCommand {
 public:
  using IptCommand::IptCommand;
  QH_IPT_CLASS_NAME(JSONTOHASHCommand);
  void execute(IptExecutionContext& context) override;
};

// HASHTOJSON: a hash written as compact JSON text.
class HASHTOJSONCommand final : public IptCommand {
 public:
  using IptCommand::IptCommand;
  QH_IPT_CLASS_NAME(HASHTOJSONCommand);
  void execute(IptExecutionContext& context) override;
};
