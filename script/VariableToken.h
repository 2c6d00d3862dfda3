#pragma once
// A word of the script that is not a keyword: pushes the named variable
// itself (not its value) from the running context's store.
#include "script/IptCommand.h"

class IptVariableStore;
class IptVariable;

class VariableToken final : public IptCommand {
 public:
  VariableToken(QByteArray name, std::int64_t offset) : IptCommand(offset), name(std::move(name)) {}
  ~VariableToken() override;

  void execute(IptExecutionContext& context) override;
  [[nodiscard]] QByteArray toString() const override { return name; }
  QH_IPT_CLASS_NAME(VariableToken);

  QByteArray name;

 private:
  // The variable found last, valid while the same store keeps its generation:
  // a loop reading one name does not look it up again on every pass.
  std::uint64_t mCachedSerial = 0;
  std::uint64_t mCachedGeneration = 0;
  // Not owned: the store holds it while serial and generation match, and a
  // reference here would tie a block to the variable that holds the block.
  IptVariable* mCached = nullptr;
};
