#pragma once
// Runs small scripts for command tests: parses them, runs them in a context
// the test keeps, and reads the results back.
#include "script/IptParser.h"
#include "script/IptVariable.h"
#include "script/IptVariableStore.h"
#include "tests/script/IptTestSupport.h"

struct ScriptRun {
  // A context made for the run is torn down afterwards, as the script host
  // does: a block left on a cleared call stack still refers to its context,
  // and through its variables back to itself.
  ScriptRun(IptRef<IptExecutionContext> given, bool own) : context(std::move(given)), owned(own) {}
  ScriptRun(ScriptRun&&) = default;
  ScriptRun(const ScriptRun&) = delete;
  ScriptRun& operator=(const ScriptRun&) = delete;
  ~ScriptRun() {
    if (owned && context) context->Destructor();
  }

  IptRef<IptExecutionContext> context;
  bool owned = false;
  bool started = false;

  [[nodiscard]] QStringList stack() const { return stackTexts(*context); }
  [[nodiscard]] QString variable(const char* name) const {
    return QString::fromUtf8(context->variableStore->getVariable(name)->value()->toString());
  }
};

// Parses and runs `text` to its end in a new context of `manager`.
inline ScriptRun runScript(TestIptManager& manager, const QByteArray& text, IptRef<IptExecutionContext> context = {}) {
  const bool own = !context;
  ScriptRun result(own ? makeIpt<IptExecutionContext>(&manager) : std::move(context), own);
  auto list = manager.parser->tokenize(text, nullptr, 0, false);
  result.started = manager.executeTokenListWithContext(*list, *result.context);
  if (result.started) manager.run();
  return result;
}

// The class line and the message of the one error a script reports (only
// the message when the error names no position).
inline QStringList reportedError(const QByteArray& script) {
  TestIptManager manager;
  (void)runScript(manager, script);
  if (manager.traces.size() != 1) return {QStringLiteral("<%1 reports>").arg(manager.traces.size())};
  const QStringList lines = reportLines(manager.traces.value(0));
  if (lines.value(0).startsWith(QStringLiteral("At character "))) return {lines.value(1), lines.value(2)};
  return {lines.value(0)};
}
