#include "script/IptExecutionContext.h"

#include "script/IptLimits.h"
#include "script/IptManager.h"
#include "script/IptTokenStack.h"
#include "script/IptVariableStore.h"

IptExecutionContext::IptExecutionContext(IptManager* owner, IptRef<IptTokenStack> givenStack,
                                         IptRef<IptVariableStore> givenStore)
    : manager(owner),
      stack(givenStack ? std::move(givenStack) : makeIpt<IptTokenStack>()),
      variableStore(givenStore ? std::move(givenStore) : makeIpt<IptVariableStore>(this)) {
  trackAsContainer();
}

IptExecutionContext::~IptExecutionContext() {
  // A clone going away must not empty the variables of the context it was
  // cloned from, which shares its store; the store's own context (or its
  // last holder) tears it down.
  if (!variableStore || variableStore->context == this || variableStore->refCount() == 1) Destructor();
  if (variableStore && variableStore->context == this) variableStore->context = nullptr;
  forgetContainer();
}

IptRef<IptExecutionContext> IptExecutionContext::clone() const {
  return makeIpt<IptExecutionContext>(manager, stack, variableStore);
}

bool IptExecutionContext::contextInUse() const { return manager && manager->holdsContext(this); }

void IptExecutionContext::Destructor() {
  if (variableStore) variableStore->Destructor();
  manager = nullptr;
}

void IptExecutionContext::resetExecutionControls() {
  breakRequested = false;
  exitRequested = false;
  returnRequested = false;
}

void IptExecutionContext::visitReferences(IptReferenceVisitor& visitor) const {
  visitor.visit(stack.get());
  visitor.visit(variableStore.get());
}

void IptExecutionContext::chargeWork(std::int64_t elements, std::int64_t bytes) const {
  if (manager) manager->chargeWork(elements + bytes / IptLimits::kBytesPerStep);
}

bool IptExecutionContext::overTimeBudget() const { return manager && manager->overTimeBudget(); }
