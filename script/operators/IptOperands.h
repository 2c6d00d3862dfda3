#pragma once
// Operand handling shared by the operator classes: popping the two operands
// in the language's order (the right one, on top, first), the comparisons
// behind the equality and ordering operators, and pushing results (new
// tokens with no position in the source).
#include "script/IptObject.h"

#include <QByteArray>

#include <cstdint>
#include <optional>
#include <utility>

class IptExecutionContext;
class IptToken;
class IptTokenStack;
class IptVariable;

namespace IptOperands {

struct Pair {
  IptRef<IptToken> left;
  IptRef<IptToken> right;
};

// Pops right then left, each as the given type (IptTokenStack::popType).
[[nodiscard]] Pair popTyped(IptTokenStack& stack, std::int64_t type);
// Pops right then left, each read through a variable (dereference).
[[nodiscard]] Pair popValues(IptTokenStack& stack);
// Pops right then left as integers and gives their values.
[[nodiscard]] std::pair<std::int64_t, std::int64_t> popIntegers(IptTokenStack& stack);
// Pops the variable on top; raises the type error for anything else.
[[nodiscard]] IptRef<IptVariable> popVariable(IptTokenStack& stack);

// "==": numeric when either side is an integer (both must read as numbers),
// else the texts compared ignoring letter case. Making and reading the texts
// is charged to the running script; nothing when it ran out of time on the
// way.
[[nodiscard]] std::optional<bool> plainEqual(IptExecutionContext& context, const IptToken& left, const IptToken& right);
// "!=": the opposite of plainEqual, asking the operands in its own order.
[[nodiscard]] std::optional<bool> plainUnequal(IptExecutionContext& context, const IptToken& left,
                                               const IptToken& right);
// "===": the same type and the same data: integers by value, texts byte for
// byte, arrays, hashes, files and sounds by identity; blocks, array marks
// and commands carry no data and are equal.
[[nodiscard]] bool exactEqual(const IptToken& left, const IptToken& right);
// The ordering of two plain values: negative, 0 or positive; nothing when an
// integer meets a value that does not read as a number. Raises the type
// mismatch naming both operands when either is not a plain value. Reading
// the texts is charged to the running script.
[[nodiscard]] std::optional<int> order(IptExecutionContext& context, const IptToken& left, const IptToken& right);

// The arithmetic assignments ("-=", "*=", "/=", "%="): pops the variable,
// then an integer operand, and stores `combine(current value, operand)`.
// A variable that does not hold a number raises the error that names it.
void assignArithmetic(IptExecutionContext& context, std::int64_t (*combine)(std::int64_t, std::int64_t));

// The two texts joined (IptText::join), the bytes written charged to the
// running script.
[[nodiscard]] QByteArray joinTexts(IptExecutionContext& context, const QByteArray& left, const QByteArray& right);

void pushInteger(IptExecutionContext& context, std::int64_t value);
void pushTruth(IptExecutionContext& context, bool value);
void pushText(IptExecutionContext& context, QByteArray text);

}  // namespace IptOperands
