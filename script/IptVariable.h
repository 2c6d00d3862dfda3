#pragma once
// A named variable. Scripts push the variable itself; commands read or write
// its value when they use it. A variable bound to a global one reads and
// writes the global instead.
#include "script/IptToken.h"

class IptVariable final : public IptToken {
 public:
  IptVariable(QByteArray name, IptRef<IptToken> value);
  ~IptVariable() override { forgetContainer(); }

  [[nodiscard]] IptRef<IptToken> clone() const override;
  [[nodiscard]] IptRef<IptToken> dereference() override { return value(); }
  [[nodiscard]] bool toBoolean() const override;
  [[nodiscard]] QByteArray toString() const override;
  QH_IPT_CLASS_NAME(IptVariable);

  void globalize(IptRef<IptVariable> global);
  [[nodiscard]] const QByteArray& name() const { return _name; }
  // The held value; a never-assigned variable gives a new integer 0 each time.
  [[nodiscard]] IptRef<IptToken> value() const {
    if (_value && !_globalized) return _value;
    return boundOrUnsetValue();
  }
  // The held value as it stands (the global's for a bound variable), without
  // making one: null for a variable never assigned.
  [[nodiscard]] const IptToken* peekValue() const {
    if (_globalized && _globalVariable) return _globalVariable->peekValue();
    return _value.get();
  }
  // Stores the very token (an empty one is ignored), or writes through to the global.
  void setValue(IptRef<IptToken> token) {
    if (_globalized && _globalVariable) {
      _globalVariable->setValue(std::move(token));
      return;
    }
    if (!token) return;
    _value = std::move(token);
    initialized = true;
  }

  // Drops the held value and the binding, so values that refer back to this
  // variable (an array holding it) are freed.
  void clearForTeardown();
  void visitReferences(IptReferenceVisitor& visitor) const override;
  void dropReferences() override { clearForTeardown(); }

  bool initialized = false;
  bool _globalized = false;
  IptRef<IptVariable> _globalVariable;
  // Set by the store for CHATSTR, whose value it keeps as text.
  bool isChatText = false;

 private:
  [[nodiscard]] IptRef<IptToken> boundOrUnsetValue() const;

  QByteArray _name;
  IptRef<IptToken> _value;
};
