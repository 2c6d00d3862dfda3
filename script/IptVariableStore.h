#pragma once
// Variables by upper-case name. Each context has one for its locals; the
// manager keeps more of them for global variables.
#include "script/IptVariable.h"

#include <QByteArray>
#include <QHash>

#include <cstdint>

class IptExecutionContext;

class IptVariableStore final : public IptObject {
 public:
  explicit IptVariableStore(IptExecutionContext* owner);
  ~IptVariableStore() override;

  // Releases the context, calls Destroy on the values of unbound variables
  // and empties the store.
  void Destructor();
  // The variable of that name (any letter case), made unset on first use.
  // CHATSTR is always handed out holding text.
  [[nodiscard]] IptRef<IptVariable> getVariable(const QByteArray& name);
  // Removes one entry (the manager's pruning of zero globals).
  void removeVariable(const QByteArray& upperName);

  void visitReferences(IptReferenceVisitor& visitor) const override;
  void dropReferences() override;

  IptExecutionContext* context = nullptr;  // back reference, not owned
  QHash<QByteArray, IptRef<IptVariable>> variables;

  // Changes whenever an entry goes away, so cached look-ups know to look
  // again; never the same for two stores or two states of one store.
  [[nodiscard]] std::uint64_t serial() const { return mSerial; }

 private:
  void bump();
  std::uint64_t mSerial;
};
