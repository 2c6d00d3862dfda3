#pragma once
// Runs small scripts for command tests: parses them, puts in stand-ins for
// the assignment and comparison operators where the script names them as
// words (SET, INC, DEC, ADDTO, EQ, LT), runs them in a context the test
// keeps, and reads the results back.
#include "script/IptParser.h"
#include "script/IptVariable.h"
#include "script/IptVariableStore.h"
#include "tests/script/IptTestSupport.h"

inline QMap<QByteArray, CommandMaker> operatorStandIns() {
  auto make = [](std::function<void(IptExecutionContext&)> action) -> CommandMaker {
    return [action] { return makeIpt<CallbackCommand>(action); };
  };
  auto variable = [](IptExecutionContext& c) {
    return IptRef<IptVariable>(static_cast<IptVariable*>(c.stack->popType(IptConstants::Variable).get()));
  };
  auto step = [variable](std::int64_t by) {
    return [variable, by](IptExecutionContext& c) {
      auto v = variable(c);
      v->setValue(integer(v->value()->toInteger() + by));
    };
  };
  auto compare = [](bool (*test)(std::int64_t, std::int64_t)) {
    return [test](IptExecutionContext& c) {
      const std::int64_t b = c.stack->popType(IptConstants::Integer)->toInteger();
      const std::int64_t a = c.stack->popType(IptConstants::Integer)->toInteger();
      c.stack->Push(integer(test(a, b) ? 1 : 0));
    };
  };
  return {
      {"SET", make([variable](IptExecutionContext& c) {
         auto v = variable(c);
         v->setValue(c.stack->pop()->dereference());
       })},
      {"INC", make(step(1))},
      {"DEC", make(step(-1))},
      {"ADDTO", make([variable](IptExecutionContext& c) {
         auto v = variable(c);
         const std::int64_t add = c.stack->popType(IptConstants::Integer)->toInteger();
         v->setValue(integer(v->value()->toInteger() + add));
       })},
      {"EQ", make(compare([](std::int64_t a, std::int64_t b) { return a == b; }))},
      {"LT", make(compare([](std::int64_t a, std::int64_t b) { return a < b; }))},
  };
}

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
inline ScriptRun runScript(TestIptManager& manager, const QByteArray& text,
                           IptRef<IptExecutionContext> context = {}) {
  const bool own = !context;
  ScriptRun result(own ? makeIpt<IptExecutionContext>(&manager) : std::move(context), own);
  auto list = manager.parser->tokenize(text, nullptr, 0, false);
  substitute(*list, operatorStandIns());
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
