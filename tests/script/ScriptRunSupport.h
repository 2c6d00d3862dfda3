#pragma once
#include <gtest/gtest.h>
// Runs small scripts and describes what they leave behind: the operand stack
// with each token's kind visible (an integer bare, a text in quotes), the
// value of a variable, and the first error report split into its parts.
#include "script/HashToken.h"
#include "script/IptError.h"
#include "script/IptParser.h"
#include "script/IptVariable.h"
#include "script/IptVariableStore.h"
#include "tests/script/IptTestSupport.h"

#include <QRegularExpression>

// A token as a test compares it: 5, "5", [1 "a"], {...}, HASH, or the class;
// a variable as its value.
inline QString describe(const IptToken& token) {
  switch (token.tokenType()) {
    case IptConstants::Integer: return QString::number(token.toInteger());
    case IptConstants::String: return QLatin1Char('"') + QString::fromUtf8(token.toString()) + QLatin1Char('"');
    case IptConstants::Variable: return describe(*static_cast<const IptVariable&>(token).value());
    case IptConstants::Array: {
      QStringList parts;
      for (const auto& element : static_cast<const ArrayToken&>(token).items()) parts << describe(*element);
      return QLatin1Char('[') + parts.join(QLatin1Char(' ')) + QLatin1Char(']');
    }
    case IptConstants::TokenList:
      return QStringLiteral("{") + QString::fromUtf8(token.toString()) + QStringLiteral("}");
    case IptConstants::Hash: return QStringLiteral("HASH");
    default: return QString::fromLatin1(token.className());
  }
}

struct ValueScriptRun {
  QStringList stack;          // bottom first
  QString errorClass;         // the class named in the error report, or empty
  QString error;              // the error message, or empty
  std::int64_t errorAt = -2;  // the reported character, -2 without an error
  IptRef<IptExecutionContext> context;

  // The described value of a variable of the run's context.
  [[nodiscard]] QString variable(const char* name) const {
    return describe(*context->variableStore->getVariable(QByteArray(name))->value());
  }
};

// Test words: THASH pushes a new hash.
inline QMap<QByteArray, CommandMaker> testWords() {
  return {{"THASH", [] {
             return IptRef<IptToken>(
                 new CallbackCommand([](IptExecutionContext& c) { c.stack->Push(makeIpt<HashToken>(-1)); }));
           }}};
}

// Runs the script on the manager in a context of its own, with the test
// words in place.
inline ValueScriptRun runValueScript(TestIptManager& manager, const QByteArray& script) {
  const qsizetype tracesBefore = manager.traces.size();
  ValueScriptRun result;
  result.context = makeIpt<IptExecutionContext>(&manager);
  IptRef<IptTokenList> list;
  try {
    list = manager.parser->tokenize(script, nullptr, 0, false);
  } catch (const IptError& error) {
    result.errorAt = error.characterOffset;
    result.error = error.Message;
    return result;
  }
  substitute(*list, testWords());
  manager.currentScript = script;
  if (manager.executeTokenListWithContext(*list, *result.context)) manager.run();
  for (const auto& token : result.context->stack->stack) result.stack << describe(*token);
  if (manager.traces.size() > tracesBefore) {
    const QStringList lines = reportLines(manager.traces[tracesBefore]);
    static const QRegularExpression at(QStringLiteral("^At character (-?\\d+): $"));
    int i = 0;
    const auto m = at.match(lines.value(0));
    if (m.hasMatch()) {
      result.errorAt = m.captured(1).toLongLong();
      ++i;
    } else {
      result.errorAt = -1;
    }
    if (lines.value(i).startsWith(QStringLiteral("  ")) && lines.value(i).endsWith(QLatin1Char(':'))) {
      result.errorClass = lines.value(i).trimmed().chopped(1);
      ++i;
    }
    result.error = lines.value(i);
  }
  return result;
}

// A script and the stack it leaves (each token described as describe() does).
struct ValueCase {
  QByteArray script;
  QStringList stack;
};

// A script that stops with an error: its class line, message, position and
// what stays on the stack.
struct ValueErrorCase {
  QByteArray script;
  const char* errorClass;
  const char* error;
  std::int64_t at;
  QStringList stack;
};

// Runs tables of scripts against one manager.
class ValueScriptTest : public ::testing::Test {
 protected:
  void expectStacks(const std::vector<ValueCase>& cases) {
    for (const auto& c : cases) {
      const ValueScriptRun run = runValueScript(manager, c.script);
      EXPECT_EQ(run.stack, c.stack) << c.script.constData();
      EXPECT_EQ(run.error, QString()) << c.script.constData();
    }
  }
  void expectErrors(const std::vector<ValueErrorCase>& cases) {
    for (const auto& c : cases) {
      const ValueScriptRun run = runValueScript(manager, c.script);
      EXPECT_EQ(run.errorClass, c.errorClass) << c.script.constData();
      EXPECT_EQ(run.error, c.error) << c.script.constData();
      EXPECT_EQ(run.errorAt, c.at) << c.script.constData();
      EXPECT_EQ(run.stack, c.stack) << c.script.constData();
    }
  }

  TestIptManager manager;
};
