#pragma once
// Operand handling shared by the operator classes: popping the two operands
// in the language's order (the right one, on top, first), the comparisons
// behind the equality and ordering operators, and pushing results (new
// tokens with no position in the source).
#include "script/IntegerToken.h"
#include "script/IptExecutionContext.h"
#include "script/IptObject.h"
#include "script/IptTokenStack.h"
#include "script/IptVariable.h"

#include <QByteArray>

class IptTextWriter;

#include <cstdint>
#include <optional>
#include <utility>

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
// The two integers on top of the stack (the right one on top), each held
// itself or by a variable, as popIntegers would read them, or nothing when
// either is another kind of value; the stack is unchanged. The operators'
// common case, read without making or holding tokens.
[[nodiscard]] inline std::optional<std::pair<std::int64_t, std::int64_t>> peekIntegers(const IptTokenStack& stack);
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

// A value's text as scripts see it (none for an empty entry); an array's is
// written out by the writer and the walk charged to the running script.
// Nothing when it ran out of time on the way.
[[nodiscard]] std::optional<QByteArray> chargedText(IptExecutionContext& context, IptTextWriter& writer,
                                                    const IptToken* value);

// The two texts joined (IptText::join), the bytes written charged to the
// running script.
[[nodiscard]] QByteArray joinTexts(IptExecutionContext& context, const QByteArray& left, const QByteArray& right);

inline void pushInteger(IptExecutionContext& context, std::int64_t value);
inline void pushTruth(IptExecutionContext& context, bool value);
void pushText(IptExecutionContext& context, QByteArray text);

}  // namespace IptOperands

// The integer case runs on every pass of a counting loop, so it is inline.
namespace IptOperands {

namespace detail {
// The integer a stack entry holds itself or through a variable; null for
// anything else.
inline const IntegerToken* heldInteger(const IptToken& token) {
  const IptToken* value = &token;
  if (token.tokenType() == IptConstants::Variable) value = static_cast<const IptVariable&>(token).peekValue();
  if (!value || value->tokenType() != IptConstants::Integer) return nullptr;
  return static_cast<const IntegerToken*>(value);
}
}  // namespace detail

inline std::optional<std::pair<std::int64_t, std::int64_t>> peekIntegers(const IptTokenStack& stack) {
  const std::size_t depth = stack.stack.size();
  if (depth < 2) return std::nullopt;
  const IntegerToken* right = detail::heldInteger(*stack.stack[depth - 1]);
  if (!right) return std::nullopt;
  const IntegerToken* left = detail::heldInteger(*stack.stack[depth - 2]);
  if (!left) return std::nullopt;
  return std::pair{left->data, right->data};
}

inline void pushInteger(IptExecutionContext& context, std::int64_t value) {
  context.stack->Push(makeIpt<IntegerToken>(value, -1));
}

inline void pushTruth(IptExecutionContext& context, bool value) {
  context.stack->Push(IptRef<IptToken>(IntegerToken::truth(value)));
}

}  // namespace IptOperands
