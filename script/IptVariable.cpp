#include "script/IptVariable.h"

#include "script/IntegerToken.h"

IptVariable::IptVariable(QByteArray name, IptRef<IptToken> value)
    : IptToken(IptConstants::Variable, 0, -1), _name(std::move(name)) {
  setValue(std::move(value));
  trackAsContainer();
}

IptRef<IptToken> IptVariable::clone() const {
  auto copy = makeIpt<IptVariable>(_name, _value);
  copy->_globalized = _globalized;
  copy->_globalVariable = _globalVariable;
  copy->initialized = initialized;
  copy->isChatText = isChatText;
  return copy;
}

IptRef<IptToken> IptVariable::boundOrUnsetValue() const {
  if (_globalized && _globalVariable) return _globalVariable->value();
  if (_value) return _value;
  return makeIpt<IntegerToken>(std::int64_t(0), -1);
}

void IptVariable::globalize(IptRef<IptVariable> global) {
  _globalVariable = std::move(global);
  _globalized = true;
}

bool IptVariable::toBoolean() const { return value()->toBoolean(); }

QByteArray IptVariable::toString() const { return value()->toString(); }

void IptVariable::clearForTeardown() {
  _value.reset();
  _globalVariable.reset();
}

void IptVariable::visitReferences(IptReferenceVisitor& visitor) const {
  visitor.visit(_value.get());
  visitor.visit(_globalVariable.get());
}
