#pragma once
// The state of one script run: its manager, operand stack, local variables
// and the flags through which BREAK, EXIT and RETURN end blocks and loops.
#include "script/IptTokenStack.h"
#include "script/IptVariableStore.h"

class IptManager;

class IptExecutionContext : public IptObject {
 public:
  // A missing stack or store is made new (the store bound to this context).
  explicit IptExecutionContext(IptManager* manager, IptRef<IptTokenStack> stack = {},
                               IptRef<IptVariableStore> variableStore = {});
  ~IptExecutionContext() override;

  // A plain context sharing this one's manager, stack and store, flags clear.
  [[nodiscard]] virtual IptRef<IptExecutionContext> clone() const;
  // Whether a pending alarm (or a sheltered run) of the manager still needs it.
  [[nodiscard]] virtual bool contextInUse() const;
  // Tears the store down and drops the manager; running it twice is harmless.
  virtual void Destructor();
  virtual void resetExecutionControls();

  // Work a command does within its step, charged to the running script's
  // step budget: a step for each element walked or made, and one for every
  // IptLimits::kBytesPerStep bytes read or written.
  void chargeWork(std::int64_t elements, std::int64_t bytes) const;
  // Whether the running script is past its time budget; long commands ask
  // as they work and stop early when it is.
  [[nodiscard]] bool overTimeBudget() const;

  // Its stack and store, which drop what they hold when a cycle through
  // them is freed; the context lets go of them as its destructor does.
  void visitReferences(IptReferenceVisitor& visitor) const override;

  IptManager* manager = nullptr;  // the manager outlives its contexts
  IptRef<IptTokenStack> stack;
  IptRef<IptVariableStore> variableStore;
  bool breakRequested = false;
  bool exitRequested = false;
  bool returnRequested = false;
};
