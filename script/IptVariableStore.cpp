#include "script/IptVariableStore.h"

#include "script/IptUtil.h"
#include "script/IptVariable.h"
#include "script/StringToken.h"

namespace {
std::uint64_t nextSerial = 1;
}

IptVariableStore::IptVariableStore(IptExecutionContext* owner) : context(owner), mSerial(nextSerial++) {
  trackAsContainer();
}

IptVariableStore::~IptVariableStore() {
  Destructor();
  forgetContainer();
}

void IptVariableStore::bump() {
  // A serial no store has had, so a token that cached a variable of this
  // store cannot mistake a later store at the same address for this one.
  mSerial = nextSerial++;
}

void IptVariableStore::Destructor() {
  context = nullptr;
  if (variables.isEmpty()) return;
  const auto all = std::move(variables);
  variables.clear();
  bump();
  for (const auto& variable : all) {
    if (!variable->_globalized) variable->value()->Destroy();
  }
  // Values may refer back to their own variable (an array holding it); drop
  // them so such cycles do not outlive the store.
  for (const auto& variable : all) variable->clearForTeardown();
}

IptRef<IptVariable> IptVariableStore::getVariable(const QByteArray& name) {
  const QByteArray key = IptUtil::upperName(name);
  auto it = variables.find(key);
  if (it == variables.end()) {
    auto variable = makeIpt<IptVariable>(key, IptRef<IptToken>());
    variable->isChatText = key == "CHATSTR";
    it = variables.insert(key, variable);
  }
  IptRef<IptVariable> variable = it.value();
  if (variable->isChatText) {
    IptRef<IptToken> value = variable->value();
    if (value->tokenType() != IptConstants::String) variable->setValue(makeIpt<StringToken>(value->toString(), -1));
  }
  return variable;
}

void IptVariableStore::removeVariable(const QByteArray& upperName) {
  if (variables.remove(upperName)) bump();
}

void IptVariableStore::visitReferences(IptReferenceVisitor& visitor) const {
  for (const auto& variable : variables) visitor.visit(variable.get());
}

void IptVariableStore::dropReferences() {
  if (variables.isEmpty()) return;
  const auto held = std::move(variables);
  variables.clear();
  bump();
}
