#pragma once
// A word of the script that is not a keyword: pushes the named variable
// itself (not its value) from the running context's store.
#include "script/IptCommand.h"
#include "script/IptExecutionContext.h"

class IptVariableStore;
class IptVariable;

class VariableToken final : public IptCommand {
 public:
  VariableToken(QByteArray name, std::int64_t offset) : IptCommand(kVariableName, offset), name(std::move(name)) {}
  ~VariableToken() override;

  void execute(IptExecutionContext& context) override { pushVariable(context); }
  // What execute does; blocks call it directly, as names are the most
  // common words of a script.
  void pushVariable(IptExecutionContext& context) {
    if (mCached && mCachedSerial == context.variableStore->serial() && !mCached->isChatText) {
      context.stack->Push(IptRef<IptToken>(mCached));
      return;
    }
    lookUp(context);
  }
  [[nodiscard]] QByteArray toString() const override { return name; }
  QH_IPT_CLASS_NAME(VariableToken);

  QByteArray name;

 private:
  // Finds the variable in the context's store, remembers it and pushes it.
  void lookUp(IptExecutionContext& context);

  // The variable found last, valid while the store keeps its serial, which
  // changes whenever an entry goes away and is never given to another store
  // or state: a loop reading one name does not look it up again on every
  // pass.
  std::uint64_t mCachedSerial = 0;
  // Not owned: the store holds it while the serial matches, and a reference
  // here would tie a block to the variable that holds the block.
  IptVariable* mCached = nullptr;
};
